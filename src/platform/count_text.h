#pragma once

#include <QString>

namespace zarvel {

// A count as the program shows it, in the user's language: "45,294" in
// English, "45.294" in German.
QString CountText(qint64 n);
// "1 game", "45,294 games", in the user's language.
QString GamesText(qint64 n);

} // namespace zarvel
