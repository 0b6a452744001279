/*
 * Works out a window's top left corner in whole twips: screen height 15360 and window height 4800
 * give 13056 / 2 - 2400 = 4128.
 */
#include "center_form.h"

#include "settings/numbers.h"

namespace zarvel {

QPoint CenterFormPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    const double scaled = 0.85 * double(float(screenHeight));
    const qint64 top = qint64(RoundHalfEven(scaled)) / 2 - qint64(windowHeight) / 2;
    const qint64 left = qint64(screenWidth) / 2 - qint64(windowWidth) / 2;
    return QPoint(int(left), int(top));
}

} // namespace zarvel
