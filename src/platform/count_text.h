#pragma once

#include <QString>

namespace zarvel {

// A count as the program shows it: the number in English form, its
// thousands separated ("45,294"), whatever the user's language; every count
// the program shows is written so until its texts follow the language.
QString CountText(qint64 n);
// The text that says a count: `one` for 1, otherwise `many` with the count
// at its %1 ("%1 BIOS sets and devices passed over").
QString CountedText(qint64 n, const QString& one, const QString& many);
// "1 game", "45,294 games".
QString GamesText(qint64 n);

} // namespace zarvel
