#pragma once

// Simple charts for the program's other windows (the gasifier estimate): a bar chart and curves,
// drawn from plain data.

#include "app/desktop/desktop_module.h"

namespace tervalo::desktop {

QWidget* CreateChart(QWidget* parent);
void ShowBars(QWidget* chart, const BarChartInput& input);
void ShowLines(QWidget* chart, const LineChartInput& input);

} // namespace tervalo::desktop
