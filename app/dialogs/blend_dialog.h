#pragma once

// The mass fractions of a blend: one row per fuel with its fraction as received, typed or
// dragged, and their sum; OK only while they sum to 1.

#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace tervalo {

// Asks the fractions of the named fuels (equal parts to start with); nothing when cancelled.
std::optional<std::vector<double>> AskBlendFractions(QWidget* parent, const QStringList& names);

} // namespace tervalo
