#pragma once

#include <QRect>

class QWidget;

namespace zarvel {

// Places and sizes are designed in twips (1/1440 inch); these turn them into
// pixels with the logical DPI of the widget's screen.
int TwipsToPixels(const QWidget* widget, int twips);
QRect TwipsRect(const QWidget* widget, int left, int top, int width, int height);
void PlaceInTwips(QWidget* widget, int left, int top, int width, int height);

// Fixes a window's inner area to a size in twips (a fixed border).
void FixInnerSizeInTwips(QWidget* window, int width, int height);

// Places a window with CenterFormPosition on its screen.
void CenterForm(QWidget* window);

} // namespace zarvel
