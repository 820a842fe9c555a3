#pragma once

// Data > Gasifier estimate: what the calculated fuel gives in a gasifier, in a window of its own
// beside the main window. The feeds (oxygen of a purity, air, steam, slurry water and their
// temperatures), the pressure, the approach temperatures and the temperature (or adiabatic with
// a heat loss) go in; Calculate shows the results as a table, the dry syngas as a bar chart and,
// over 30 points of the oxygen ratio, the steam or the temperature, the dry composition and the
// cold gas efficiency as curves with the current case marked. Copy puts the table on the
// clipboard as tab-separated text. A change of the fuel in the main window marks the results as
// stale until the next Calculate. The engine computes here; the charts are drawn by the desktop
// module, loaded when the window is first built.

#include "app/desktop/desktop_module.h"
#include <tervalo/gasify/gasifier.h>

#include <QDoubleSpinBox>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tervalo {

// A spin box that reads and shows numbers as the grid does and tells when it refuses a typed
// value (out of its range or not a number) instead of silently going back to the value it had:
// `refused` gets the typed text. Every keystroke stays in the box; the text is judged when the
// box is left, on Enter, or when a command takes it.
class CheckedSpinBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    std::function<void(const QString& typed)> refused;
    // Shown with at least this many decimals and up to decimals(), the zeros beyond dropped (a
    // box that holds 1.01325 bar shows 30 bar as 30.000); -1: always decimals().
    int leastDecimals = -1;

    // Takes the typed text as the value; false, after `refused`, when it is refused.
    bool TakeTyped();

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
    void fixup(QString& text) const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class FuelWindow;

class GasifierWindow : public QWidget {
public:
    // The estimate of the fuel `fuelWindow` shows, in a window beside it.
    explicit GasifierWindow(FuelWindow& fuelWindow);
    ~GasifierWindow() override;

    // Runs the estimate and the sweep for the entered conditions; a fuel that is not calculated
    // gets a message.
    void Calculate();
    // The fuel changed: the results shown are not for it any more.
    void MarkStale();
    bool Stale() const { return stale_; }
    // The result table as tab-separated lines, as Copy puts it on the clipboard.
    QString TableText() const;
    GasifierInput Input() const;
    // The swept variable and its range.
    SweepVariable SweepChoice() const;
    static void SweepRange(SweepVariable variable, double& from, double& to);
    // Beside the main window on its screen, the first time it is shown.
    void PlaceBesideParent();

    CheckedSpinBox* oxygen = nullptr;
    CheckedSpinBox* oxygenPurity = nullptr;
    CheckedSpinBox* air = nullptr;
    CheckedSpinBox* steam = nullptr;
    CheckedSpinBox* water = nullptr;
    CheckedSpinBox* fuelT = nullptr;
    CheckedSpinBox* agentT = nullptr;
    QCheckBox* steamTDefault = nullptr; // steam at the agent's or the saturation temperature
    CheckedSpinBox* steamT = nullptr;
    CheckedSpinBox* pressure = nullptr;
    CheckedSpinBox* carbonConversion = nullptr;
    CheckedSpinBox* shiftApproach = nullptr;
    CheckedSpinBox* methaneApproach = nullptr;
    QRadioButton* adiabatic = nullptr;
    CheckedSpinBox* heatLoss = nullptr;
    QRadioButton* givenTemperature = nullptr;
    CheckedSpinBox* temperature = nullptr;
    QComboBox* sweepVariable = nullptr;
    QPushButton* calculate = nullptr;
    QPushButton* copy = nullptr;
    QTableWidget* table = nullptr;
    QLabel* inputNote = nullptr; // a value a spin box refused
    QLabel* notes = nullptr;     // stale results, the refusal or the warnings
    // The module's charts (QChartView), or placeholders that say why it could not be loaded.
    QWidget* composition = nullptr;
    QWidget* sweep = nullptr;

    static constexpr int kSweepPoints = 30;

private:
    QWidget* BuildInputs();
    void CreateCharts();
    void ShowResult(const GasifierResult& result);
    void ShowComposition(const GasifierResult& result);
    void ShowSweep(const std::vector<SweepPoint>& points, double current);
    void CopyTable();
    CheckedSpinBox* SpinBox(const QString& name, double low, double high, double value,
                            int decimals, double step, const QString& tip);

    FuelWindow& fuelWindow_;
    const desktop::Module* charts_ = nullptr;
    std::vector<CheckedSpinBox*> boxes_;
    bool stale_ = false;
    bool placed_ = false;
};

// Shows the window's gasifier window, creating it on first use.
void ShowGasifierWindow(FuelWindow& window);

// Marks the parent's gasifier window stale, if it has one.
void MarkGasifierWindowStale(QWidget* parent);

} // namespace tervalo
