#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "mame/mame_list_cache.h"

namespace zarvel {

class Catalogue;

// What became of every game of the catalogue: the four counts add up to
// the number of games.
struct NamingResult {
    int named = 0;      // games that got MAME's description
    int unknown = 0;    // games in question whose folder names no machine MAME knows
    int kept = 0;       // games with a description of their own, left alone
    int unstorable = 0; // MAME's description could not be stored with the game
};

// The summary shown after Names from MAME.
QString NamingSummary(const NamingResult& result);

// The character that takes the place of ";" in a description from MAME: the
// settings file keeps ";" as its field separator.
inline constexpr char16_t kSeparatorStandIn = u',';

// Gives every game whose description is its directory in upper case (what
// Auto Scan gives; a description someone typed is never touched) the
// description MAME has for the machine of that name.
NamingResult NameGamesFromMame(Catalogue& catalogue, const QHash<QString, QString>& descriptions);

} // namespace zarvel
