#pragma once

#include <QString>

namespace zarvel {

class Clock;
class FileChooser;
class FileSystem;
class MessageService;
class Settings;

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
};

} // namespace zarvel
