#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace zarvel {

// Replaces the file at path with bytes, atomically and durably: the bytes go
// to a temporary file in the same folder, every write and the final flush
// are checked, the data is synced, the temporary file is renamed over the
// old one and the folder is synced. On any failure the old file stays as it
// was, the temporary file is removed, and the system's reason is given back
// ("No space left on device"); empty text means the new bytes are in place.
//
// path must name a regular file or nothing (the caller resolves links). The
// replaced file keeps its permissions, and its owner and group where the
// process may set them. Temporary files that an earlier, killed save left
// behind are removed first; the caller holds the file's write lock, so no
// other save can be using them.
Result ReplaceFileAtomically(const QString& path, const QByteArray& bytes);

// The same, with the new bytes made as they are written: produce calls
// write with each piece in turn and gives false as soon as a write did;
// the file is replaced only when produce gave true. A large file is then
// never held whole in memory.
using ByteSink = std::function<bool(const char* data, qsizetype size)>;
Result ReplaceFileAtomically(const QString& path,
                             const std::function<bool(const ByteSink&)>& produce);

// The name prefix of this program's temporary files beside a file.
QString TemporaryFilePrefix(const QString& path);

} // namespace zarvel
