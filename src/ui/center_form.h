#pragma once

#include <QPoint>

namespace zarvel {

// Where a window goes, in twips: centred across the screen, its middle at
// 42.5 % of the screen's height. Each operand is rounded (a half to even)
// and halved on its own, and nothing is clamped, so a window taller than
// 85 % of the screen gets a negative top.
QPoint CenterFormPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

} // namespace zarvel
