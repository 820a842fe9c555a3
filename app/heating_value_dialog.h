#pragma once

#include "calc/heating_value.h"

#include <QDialog>

#include <optional>

class QAction;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace tervalo {

class frmCoal;

// Data > "Heating value…": a measured heating value, higher or lower, on any basis and in any of
// the usual units, turned into the MAF lower heating value in kJ/kg from the window's last
// calculation. OK stores it as the entered heating value, as typing it into its cell would.
class HeatingValueDialog : public QDialog {
public:
    explicit HeatingValueDialog(frmCoal& window);

    // The MAF lower heating value of what is typed and chosen, when it can be worked out.
    std::optional<double> Result() const { return result_; }

    QLineEdit* txtValue = nullptr;
    QComboBox* cboKind = nullptr;  // higher, lower
    QComboBox* cboBasis = nullptr; // MAF, AF, MF, AR
    QComboBox* cboUnit = nullptr;  // kJ/kg, MJ/kg, Btu/lb, kcal/kg
    QLabel* lblResult = nullptr;   // the result, or what it needs
    QLabel* lblFormula = nullptr;  // the formula used, with its numbers
    QDialogButtonBox* buttons = nullptr;

private:
    void Refresh();
    void Store();
    MeasuredHeatingValue Chosen(double value) const;

    frmCoal& window_;
    std::optional<double> result_;
};

// Adds the dialog's command to the window's Data menu.
QAction* AddHeatingValueAction(frmCoal& window, QMenu* dataMenu);

} // namespace tervalo
