#pragma once

#include <QWidget>

namespace tervalo {

// Layouts are given in twips (1440 per inch); the screen is measured in logical pixels. The
// resolution is read once, from the window being built: every control of a window is on the
// window's screen, and each read of it looks the screen up again.
class Twips {
public:
    explicit Twips(const QWidget* window)
        : dpiX_(window->logicalDpiX()), dpiY_(window->logicalDpiY()) {}

    int ToPixelsX(int twips) const { return twips * dpiX_ / 1440; }
    int ToPixelsY(int twips) const { return twips * dpiY_ / 1440; }

    // Places a control at left, top with width, height, all in twips.
    void Place(QWidget* widget, int left, int top, int width, int height) const {
        widget->setGeometry(ToPixelsX(left), ToPixelsY(top), ToPixelsX(width), ToPixelsY(height));
    }

    // The same for a layout given in pixels of a 96 dots-per-inch screen.
    void PlacePixels96(QWidget* widget, int left, int top, int width, int height) const {
        Place(widget, left * 15, top * 15, width * 15, height * 15);
    }

private:
    int dpiX_;
    int dpiY_;
};

} // namespace tervalo
