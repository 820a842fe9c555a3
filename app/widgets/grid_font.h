#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QStringList>

namespace tervalo {

// The grids' fields and captions are narrow (they were laid out for a small bitmap font): a small,
// narrow sans-serif face keeps their texts inside them.
inline QFont GridFont(QFont font) {
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), font.family()});
    font.setPointSizeF(8.25);
    return font;
}

// A value never touches its cell's border: a text wider than the cell's inside is drawn in a
// smaller size of the grid's font, down to 5 points. (The blanks that right-align a value may
// run out of the cell: they show nothing.)
inline void FitTextToCell(QLabel& cell) {
    QFont font = cell.parentWidget() ? cell.parentWidget()->font() : cell.font();
    const QString text = cell.text().trimmed();
    const qreal room = cell.contentsRect().width();
    while (QFontMetricsF(font).horizontalAdvance(text) > room && font.pointSizeF() > 5)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    if (font != cell.font())
        cell.setFont(font);
}

} // namespace tervalo
