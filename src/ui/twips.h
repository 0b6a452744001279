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

// Gives the program the largest font, up to its normal size, at which the
// caption of every label, button and check box of this window fits the size
// it was given, so that no caption is clipped whatever the screen's scale
// and the desktop's font. The font is the application's, so every window
// has the same: it only ever gets smaller.
// A label with this property set true lives in a layout and grows with its
// text: its caption always fits.
inline constexpr char kGrowsWithText[] = "zarvelGrowsWithText";
// Gives a window the largest font, up to 9 points, in which its captions
// fit their controls; other windows keep theirs.
void FitFontToControls(QWidget* window);

// Places a window with CenterFormPosition on its screen.
void CenterForm(QWidget* window);

} // namespace zarvel
