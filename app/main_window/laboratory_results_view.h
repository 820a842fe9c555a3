#pragma once

// The laboratory part of the results panel: the heating values on every basis in a unit the user
// chooses, the rank of a coal by ASTM D388 and the notes of the last calculation.

#include <tervalo/calc/laboratory_results.h>

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QLabel;

namespace tervalo {

class ResultCell;

class LaboratoryResultsView : public QWidget {
public:
    explicit LaboratoryResultsView(QWidget* parent);
    // Height in twips.
    static constexpr int kHeight = 1560;

    // Shows the results of a calculation (copied), or empties every cell with none.
    void Show(const LaboratoryResults* lab);

    QComboBox* unitList = nullptr;    // kJ/kg, MJ/kg, Btu/lb, kcal/kg
    std::array<ResultCell*, 4> hhv{}; // MAF, AF, MF, AR
    std::array<ResultCell*, 4> lhv{}; // MAF, AF, MF, AR
    ResultCell* rank = nullptr;       // the class, FC dmmf and HHV mmmf
    QLabel* notesLabel = nullptr;     // one note a line

private:
    void Refresh();
    std::optional<LaboratoryResults> lab_;
};

} // namespace tervalo
