#include "count_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace zarvel {

QString CountText(qint64 n) {
    return QLocale().toString(n);
}

QString CountedText(qint64 n, const QString& one, const QString& many) {
    return n == 1 ? one : many.arg(CountText(n));
}

QString GamesText(qint64 n) {
    return QCoreApplication::translate("Counts", "%Ln game(s)", nullptr, int(n));
}

} // namespace zarvel
