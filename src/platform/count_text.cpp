/*
 * Turns counts into localized text for display.
 */
#include "count_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace zarvel {

QString CountText(qint64 n) {
    return QLocale().toString(n);
}

QString GamesText(qint64 n) {
    // %Ln lets a loaded translation choose the plural form.
    return QCoreApplication::translate("Counts", "%Ln game(s)", nullptr, int(n));
}

} // namespace zarvel
