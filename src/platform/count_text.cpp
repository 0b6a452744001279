#include "count_text.h"

#include <QLocale>

namespace zarvel {

QString CountText(qint64 n) {
    return QLocale(QLocale::English).toString(n);
}

QString CountedText(qint64 n, const QString& one, const QString& many) {
    return n == 1 ? one : many.arg(CountText(n));
}

QString GamesText(qint64 n) {
    return CountedText(n, QStringLiteral("1 game"), QStringLiteral("%1 games"));
}

} // namespace zarvel
