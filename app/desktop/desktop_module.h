#pragma once

// The interface of the desktop module (libtervalo-desktop.so): the plots window, the gasifier
// window's charts, printing and the PDF export. It carries Qt Charts, Qt Print Support and Qt SVG,
// which the program loads only when the user first asks for one of them, so that they cost nothing
// at start-up. The program computes everything with the engine and hands the module plain data; the
// module only draws.

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace tervalo::desktop {

struct PlotCurve {
    QString name;
    std::vector<double> x;
    std::vector<double> y;
};

struct PlotsInput {
    // The fuel molecule's Cp(T) (no points before a calculation) and where it stops being a heat
    // capacity: its maximum and the temperature at which it reaches zero.
    PlotCurve fuelCp;
    std::optional<double> cpMaximumAt;
    std::optional<double> cpZeroAt;
    double cpFrom = 298;
    double cpTo = 2500;
    // Cp(T) of the table's other components, offered for comparison.
    std::vector<PlotCurve> componentCp;
    // ln Kp(T) of the reactions, from the table and from the correlations.
    std::vector<PlotCurve> lnKp;
    // The vapour pressure of water over temperature, and the saturation temperature over pressure.
    PlotCurve dewP;
    PlotCurve dewT;
    // The fuel's name (its file's), which saved pictures carry.
    QString fuelName;
    // Tells the user about a failure (a picture that cannot be written).
    std::function<void(const std::string&)> showMessage;
};

// A bar chart: one bar per category on a value axis from valueFrom to valueTo.
struct BarChartInput {
    QString title;
    std::vector<QString> categories;
    std::vector<double> values;
    double valueFrom = 0;
    double valueTo = 100;
};

// Curves with a legend over shared axes.
struct LineChartInput {
    QString title;
    QString xTitle;
    double xFrom = 0;
    double xTo = 1;
    double yFrom = 0;
    double yTo = 100;
    std::vector<PlotCurve> curves;
};

struct ReportInput {
    QString fileName; // the fuel property file's name, or empty
    QString date;
    std::vector<QString> lines;
};

struct Module {
    int version;
    // A new plots window (a top-level window, deleted when closed).
    QWidget* (*createPlots)(QWidget* parent, const PlotsInput& input);
    // Shows new data in an open plots window.
    void (*updatePlots)(QWidget* plots, const PlotsInput& input);
    // An empty chart, a child widget of parent, that shows what showBars or showLines hand it.
    QWidget* (*createChart)(QWidget* parent);
    // Replace what a chart from createChart shows.
    void (*showBars)(QWidget* chart, const BarChartInput& input);
    void (*showLines)(QWidget* chart, const LineChartInput& input);
    // Opens the print preview of the report (non-blocking, deleted when closed); its print button
    // leads to the system print dialog.
    QDialog* (*openPrintPreview)(QWidget* parent, const ReportInput& report);
    // Writes the report as a PDF file; the number of pages, 0 when the file could not be written.
    int (*writePdf)(const ReportInput& report, const QString& path);
};

inline constexpr int kModuleVersion = 2;

} // namespace tervalo::desktop

extern "C" const tervalo::desktop::Module* tervalo_desktop_module();
