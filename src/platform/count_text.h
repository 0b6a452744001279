#pragma once

#include <QString>

namespace zarvel {

// A count as the program shows it, in the user's language: "45,294" in
// English, "45.294" in German.
QString CountText(qint64 n);
// The text that says a count: `one` for 1, otherwise `many` with the count
// at its %1 ("%1 BIOS sets and devices passed over").
QString CountedText(qint64 n, const QString& one, const QString& many);
// "1 game", "45,294 games", in the user's language.
QString GamesText(qint64 n);

} // namespace zarvel
