#pragma once

#include "app/desktop/desktop_module.h"

#include <QChartView>
#include <QWidget>

class QGraphicsLineItem;
class QLabel;
class QListWidget;
class QTabWidget;

namespace tervalo::desktop {

// A chart that follows the mouse with a crosshair and tells the values under it: the cursor's
// x and, at that x, the value of every curve.
class ReadingChartView : public QChartView {
public:
    ReadingChartView(QChart* chart, QLabel* readout, QString xName, QString xUnit, QString yUnit);
    // The text the readout shows for a point of the plot area, in values of the axes.
    QString Reading(const QPointF& value) const;
    // The crosshair belongs to the screen, never to a saved picture.
    void ShowCrosshair(bool shown);
    bool CrosshairShown() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel* readout_;
    QString xName_, xUnit_, yUnit_;
    QGraphicsLineItem* vertical_ = nullptr;
    QGraphicsLineItem* horizontal_ = nullptr;
};

// Saves what the chart shows as PNG or SVG (by the name's extension), without the crosshair and
// with the fuel's name under the title; false when it cannot.
bool SaveChartPicture(QChartView& view, const QString& path, const QString& fuelName = {});

// The plots window: one tab per plot, each with its chart, its readout and Save buttons.
class PlotsWindow : public QWidget {
public:
    PlotsWindow(QWidget* parent, const PlotsInput& input);
    void SetInput(const PlotsInput& input);

    QTabWidget* tabs = nullptr;
    QListWidget* components = nullptr; // the Cp curves offered for comparison, checkable

private:
    QWidget* Pane(QChartView*& view, QChart* chart, const QString& xName, const QString& xUnit,
                  const QString& yUnit);
    void DrawHeatCapacity();
    void DrawReactions();
    void DrawWater();

    PlotsInput input_;
    QChart* cpChart_ = nullptr;
    QChart* kpChart_ = nullptr;
    QChart* dewPChart_ = nullptr;
    QChart* dewTChart_ = nullptr;
};

} // namespace tervalo::desktop
