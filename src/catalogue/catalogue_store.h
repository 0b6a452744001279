#pragma once

#include "settings/ini_file.h"

#include <QString>

namespace zarvel {

class Catalogue;
class Settings;

// Fills the catalogue from section "ITEM0", ITEM1, ... up to the first key
// that is missing or holds "END". The fields are taken exactly as stored.
void LoadGames(Catalogue& catalogue, const Settings& settings, const QString& section);

// Writes the catalogue to section "Games" in the order it is shown, then the
// terminator "END". Keys above the terminator stay as they were. Inside a
// write group of the caller's the result comes from the group's commit.
WriteResult SaveGames(const Catalogue& catalogue, Settings& settings);

} // namespace zarvel
