#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zarvel {

class Clock;
class FileChooser;
class FileSystem;
class MessageService;
class Settings;

// What a session's rooms are started with where tests want other values
// than the program's: main.cpp leaves every one as it is. Unset values are
// the rooms' own.
struct SessionTuning {
    // How long a save (at exit, of the options) waits for another
    // program's lock before the user is asked.
    int lockWaitMs = 30000;
    // How many names go to MAME in one call of the ROM check, and how many
    // calls run at once (one per processor).
    std::optional<int> romCheckBatch;
    std::optional<int> romCheckParallel;
    // Where a first start looks for MAME (the usual places it is installed).
    std::optional<QStringList> mamePlaces;
    // How long MAME must run a game for it to count as played.
    std::optional<qint64> minimumPlaySeconds;
};

// What the windows need from outside: the settings file, the platform, and
// the message-box and file-chooser services that tests replace.
struct AppServices {
    Settings& settings;
    FileSystem& fs;
    MessageService& messages;
    FileChooser& chooser;
    Clock& clock;
    // The folder of the files in which MAME's answers are kept
    // (KeptFilesFolder): the user's cache folder, or the settings file's.
    QString keptFolder;
    SessionTuning tuning = {};
};

} // namespace zarvel
