#pragma once

#include <QString>
#include <QStringList>

namespace zarvel {

class Catalogue;
class FileSystem;
class GameOptionSets;
class MessageService;
struct MameLocation;
class OptionSchema;
class ProgramRun;
struct OwnOptions;

// The command that starts MAME for a game directory; program is the name
// MAME's program is started by in MAME's folder.
QString MameCommandLine(const QString& directory, const QString& options,
                        const QString& program = QStringLiteral("mame"));

// The default options as a game start and the ROM check give them to MAME:
// the command line's text, and the -rompath value in it (empty for none).
struct GameOptions {
    QString text;
    QString rompath;
};
// With a game's own options (own), those take the place of the defaults'
// (see GameOptionArgs); what of them cannot be used is added to problems.
GameOptions GameOptionsFor(OptionSchema& schema, const QStringList& mameRomFolders,
                           const OwnOptions* own = nullptr, QStringList* problems = nullptr);

// What a game start came to: whether MAME was started, and the watch of it
// where the platform watches it (it emits ended() once and goes away).
struct LaunchResult {
    bool started = false;
    ProgramRun* run = nullptr;
};

// Starts MAME for the selected game with the default options, in MAME's
// folder (from MAME's location), without waiting for it. Reports every
// failure in a message box. romFolders are MAME's own ROM folders where
// MAME told them: the option "Game folders" adds them to its own, and a
// failed start's explanation names them. games: the games' own options,
// which take the place of the defaults the game sets (none: the defaults).
LaunchResult RunSelectedGame(const MameLocation& mame, FileSystem& fs, MessageService& messages,
                             const Catalogue& catalogue, OptionSchema& schema,
                             const QStringList& romFolders = {},
                             const GameOptionSets* games = nullptr);
// The same for MAME's path as Setup names it, located for this start.
LaunchResult RunSelectedGame(const QString& mamePath, FileSystem& fs, MessageService& messages,
                             const Catalogue& catalogue, OptionSchema& schema,
                             const QStringList& romFolders = {});

} // namespace zarvel
