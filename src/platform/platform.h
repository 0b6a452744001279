#pragma once

#include "file_system.h"

#include <QMap>
#include <memory>

namespace zarvel {

// The file system of the platform the program runs on. The drive map is
// used only where drives are not real (everywhere but Windows).
std::unique_ptr<FileSystem> CreatePlatformFileSystem(const QMap<QChar, QString>& drives);

} // namespace zarvel
