#pragma once

#include "calc/laboratory_input.h"

#include <QDialog>

#include <array>
#include <optional>

class QAction;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace tervalo {

class frmCoal;

// Data > "Laboratory analysis…": an air-dried (AD) proximate analysis with the total moisture and,
// if given, an AD ultimate analysis (its hydrogen and oxygen with the water's), turned into the AR
// proximate and the MF ultimate analysis the calculation takes. The dialog shows the conversion
// and its numbers; OK puts the converted values into the given cells with their bases, as typing
// them would.
class LaboratoryDialog : public QDialog {
public:
    explicit LaboratoryDialog(frmCoal& window);

    std::array<QLineEdit*, 4> txtProximate{}; // FC, VM, moisture, ash on AD
    QLineEdit* txtTotalMoisture = nullptr;
    std::array<QLineEdit*, 6> txtUltimate{}; // C, O, H, N, S, ash on AD
    QLabel* lblConversion = nullptr;         // the conversion used and its result, or what it needs
    QDialogButtonBox* buttons = nullptr;

private:
    void Refresh();
    void Store();

    frmCoal& window_;
    std::optional<ProximateConversion> proximate_;
    std::optional<UltimateConversion> ultimate_; // nothing while the ultimate cells are empty
};

// Adds the dialog's command to the window's Data menu.
QAction* AddLaboratoryAction(frmCoal& window, QMenu* dataMenu);

} // namespace tervalo
