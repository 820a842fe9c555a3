#pragma once

#include <QFont>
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

} // namespace tervalo
