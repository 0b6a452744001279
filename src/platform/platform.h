#pragma once

#include "file_system.h"

#include <QMap>
#include <QString>
#include <memory>

namespace zarvel {

// The file system of the platform the program runs on. The drive map is
// used only where drives are not real (everywhere but Windows).
std::unique_ptr<FileSystem> CreatePlatformFileSystem(const QMap<QChar, QString>& drives);

// The running program's file, with "/" separators, as the system tells it
// before QCoreApplication exists (applicationFilePath needs one); empty when
// it cannot tell.
QString RunningProgramPath();

} // namespace zarvel
