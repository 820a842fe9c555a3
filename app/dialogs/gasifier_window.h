#pragma once

// Data > Gasifier estimate: what the calculated fuel gives in a gasifier. The agents, pressure
// and temperature (or adiabatic with a heat loss) go in; Calculate shows the results as a table,
// the dry syngas as a bar chart and, over 30 oxygen ratios, the dry composition and the cold gas
// efficiency as curves. Copy puts the table on the clipboard as tab-separated text. The engine
// computes here; the charts are drawn by the desktop module, loaded when the window is first built.

#include "app/desktop/desktop_module.h"
#include "gasify/gasifier.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tervalo {

class GasifierWindow : public QDialog {
public:
    explicit GasifierWindow(QWidget* parent = nullptr);

    // Runs the estimate and the sweep for the entered conditions; a fuel that is not calculated
    // gets a message.
    void Calculate();
    // The result table as tab-separated lines, as Copy puts it on the clipboard.
    QString TableText() const;
    GasifierInput Input() const;

    QDoubleSpinBox* oxygen = nullptr;
    QDoubleSpinBox* air = nullptr;
    QDoubleSpinBox* steam = nullptr;
    QDoubleSpinBox* pressure = nullptr;
    QDoubleSpinBox* carbonConversion = nullptr;
    QRadioButton* adiabatic = nullptr;
    QDoubleSpinBox* heatLoss = nullptr;
    QRadioButton* givenTemperature = nullptr;
    QDoubleSpinBox* temperature = nullptr;
    QPushButton* calculate = nullptr;
    QPushButton* copy = nullptr;
    QTableWidget* table = nullptr;
    QLabel* notes = nullptr; // the refusal or the warnings
    // The module's charts (QChartView), or placeholders that say why it could not be loaded.
    QWidget* composition = nullptr;
    QWidget* sweep = nullptr;

    // The oxygen ratios of the sweep.
    static constexpr double kSweepFrom = 0.15;
    static constexpr double kSweepTo = 0.6;
    static constexpr int kSweepPoints = 30;

private:
    void CreateCharts();
    void ShowResult(const GasifierResult& result);
    void ShowComposition(const GasifierResult& result);
    void ShowSweep(const std::vector<SweepPoint>& points);
    void CopyTable();

    const desktop::Module* charts_ = nullptr;
};

// Shows the parent's gasifier window, creating it on first use.
void ShowGasifierWindow(QWidget* parent);

} // namespace tervalo
