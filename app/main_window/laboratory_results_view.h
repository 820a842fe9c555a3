#pragma once

// The laboratory part of the results panel: the heating values on every basis in a unit the user
// chooses, the rank of a coal by ASTM D388 and the notes of the last calculation.

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;

namespace tervalo {

class ResultCell;

class LaboratoryResultsView : public QWidget {
public:
    explicit LaboratoryResultsView(QWidget* parent);
    // Height in twips.
    static constexpr int kHeight = 1560;

    // Shows the feed's last calculation while its results are valid, else empties every cell.
    void Show(bool valid);

    QComboBox* unitList = nullptr;    // kJ/kg, MJ/kg, Btu/lb, kcal/kg
    std::array<ResultCell*, 4> hhv{}; // MAF, AF, MF, AR
    std::array<ResultCell*, 4> lhv{}; // MAF, AF, MF, AR
    ResultCell* rank = nullptr;       // the class, FC dmmf and HHV mmmf
    QLabel* notesLabel = nullptr;     // one note a line

private:
    void Refresh();
    bool valid_ = false;
};

} // namespace tervalo
