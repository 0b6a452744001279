#pragma once

#include <QString>
#include <functional>

namespace zarvel {

class Catalogue;
class FileSystem;
class MessageService;

// The game an archive file of MAME's folder holds: NAME for NAME.zip or
// NAME.7z (the extension in any case), empty text for any other file.
QString ArchiveGameName(const QString& fileName);

// Walks MAME's folder (MamePath less its last eight characters) and hands
// every game that test() does not know to take(), in upper case, once: every
// sub-folder, and every archive NAME.zip or NAME.7z as NAME.
// Shows "MAME path not found. Check Setup." or "Incorrect MAME
// installation." and ends when MAME's folder or MAME.EXE cannot be found;
// false then.
bool ScanMameFolder(const QString& mamePath, FileSystem& fs, MessageService& messages,
                    const std::function<bool(QString& name)>& test,
                    const std::function<void(const QString& name)>& take);

// Adds every new game folder of MAME's folder to the catalogue, with the
// folder's name in upper case as description and directory. Gives how many
// were added, or -1 when MAME's folder could not be walked (the message has
// been shown).
qsizetype AutoScan(const QString& mamePath, FileSystem& fs, MessageService& messages,
                   Catalogue& catalogue);

} // namespace zarvel
