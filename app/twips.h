#pragma once

#include <QRect>
#include <QWidget>

namespace tervalo {

// Layouts are given in twips (1440 per inch); the screen is measured in logical pixels.
inline int TwipsToPixelsX(const QWidget* widget, int twips) {
    return twips * widget->logicalDpiX() / 1440;
}
inline int TwipsToPixelsY(const QWidget* widget, int twips) {
    return twips * widget->logicalDpiY() / 1440;
}

// Places a child at left, top with width, height, all in twips.
inline void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsToPixelsX(widget, left), TwipsToPixelsY(widget, top),
                        TwipsToPixelsX(widget, width), TwipsToPixelsY(widget, height));
}

// The same for a layout given in pixels of a 96 dots-per-inch screen.
inline void PlacePixels96(QWidget* widget, int left, int top, int width, int height) {
    PlaceTwips(widget, left * 15, top * 15, width * 15, height * 15);
}

} // namespace tervalo
