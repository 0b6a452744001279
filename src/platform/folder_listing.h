#pragma once

#include "file_system.h"

#include <QList>
#include <QString>
#include <optional>

namespace zarvel {

// The entries of a host folder, as FileSystem::ListFolder gives them: plain
// files, and sub-folders when directories is set; hidden entries left out
// (a name beginning with "." on Linux, the hidden or system attribute on
// Windows, where "." and ".." come as Windows lists them). Nothing when the
// folder cannot be listed. It reads the disk and nothing else, so it may run
// on any thread (the folder walks of Auto Scan run on the work pool).
std::optional<QList<FolderEntry>> ListHostFolder(const QString& hostFolder, bool directories);

} // namespace zarvel
