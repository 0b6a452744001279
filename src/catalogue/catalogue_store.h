#pragma once

#include "settings/ini_file.h"

#include <QString>
#include <memory>
#include <thread>

namespace zarvel {

class Catalogue;
class Clock;
class Settings;

// Fills the catalogue from section "ITEM0", ITEM1, ... up to the first key
// that is missing or holds "END". The fields are taken exactly as stored.
void LoadGames(Catalogue& catalogue, const Settings& settings, const QString& section);

// The games of a section read as LoadGames reads them, on a thread of their
// own from the file's parse as it is when this is made, while the program
// goes on (the window is made meanwhile). Until TakeInto, nothing else
// draws a game key from the clock.
class GamesReadAhead {
public:
    GamesReadAhead(const Settings& settings, Clock& clock, const QString& section);
    ~GamesReadAhead();
    GamesReadAhead(const GamesReadAhead&) = delete;
    GamesReadAhead& operator=(const GamesReadAhead&) = delete;

    // Waits for the reading, then gives catalogue the games (true) when the
    // file's parse is still the one they were read from, and lets that
    // parse go as LoadGames does; false leaves catalogue alone, for
    // LoadGames to read the file as it is now.
    bool TakeInto(Catalogue& catalogue, const Settings& settings);

private:
    std::shared_ptr<const IniDocument> m_parse;
    std::unique_ptr<Catalogue> m_games;
    std::thread m_thread;
};

// Writes the catalogue to section "Games" in the order it is shown, then the
// terminator "END". Keys above the terminator stay as they were. Inside a
// write group of the caller's the result comes from the group's commit.
WriteResult SaveGames(const Catalogue& catalogue, Settings& settings);

} // namespace zarvel
