/*
 * Converts sizes and positions given in twips (1440 to the inch) to pixels, using the logical DPI
 * of the widget's screen. Placing, sizing and centring all go through the same DPI lookup, so they
 * agree on the scale.
 */
#include "twips.h"

#include "center_form.h"

#include <QScreen>
#include <QWidget>
#include <cmath>

namespace zarvel {

namespace {
// Without a widget, a screen or a positive DPI it falls back to 96, so callers can divide by the
// result.
double Dpi(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

int TwipsToPixels(const QWidget* widget, int twips) {
    // At 96 DPI, 300 twips give 300 * 96 / 1440 = 20 pixels.
    return int(std::lround(twips * Dpi(widget) / 1440.0));
}

QRect TwipsRect(const QWidget* widget, int left, int top, int width, int height) {
    return QRect(TwipsToPixels(widget, left), TwipsToPixels(widget, top),
                 TwipsToPixels(widget, width), TwipsToPixels(widget, height));
}

void PlaceInTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsRect(widget, left, top, width, height));
}

void FixInnerSizeInTwips(QWidget* window, int width, int height) {
    window->setFixedSize(TwipsToPixels(window, width), TwipsToPixels(window, height));
}

void CenterForm(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // CenterFormPosition works in twips: at 96 DPI a pixel is 15, so a 1920 pixel wide screen goes
    // in as 28800.
    const double perPixel = 1440.0 / Dpi(window);
    const QSize screenSize = screen->size();
    const QSize outer = window->frameGeometry().size();
    const QPoint twips = CenterFormPosition(
        int(std::lround(screenSize.width() * perPixel)),
        int(std::lround(screenSize.height() * perPixel)), int(std::lround(outer.width() * perPixel)),
        int(std::lround(outer.height() * perPixel)));
    // The position is relative to the screen; its origin puts the window on the right monitor.
    const QPoint origin = screen->geometry().topLeft();
    window->move(origin + QPoint(int(std::lround(twips.x() / perPixel)),
                                 int(std::lround(twips.y() / perPixel))));
}

} // namespace zarvel
