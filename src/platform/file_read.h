#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

namespace zarvel {

// The whole of a file that may be read as a document: a regular file, or a
// link to one. Anything else (a folder, a device, a pipe, a socket) is
// refused before a byte is read, so that a link to /dev/zero cannot fill
// the memory and a pipe cannot hang the program. A file that may not be
// read (another user's) is refused with the system's reason.
struct FileRead {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
    Result result; // the reason when refused
};

// No bound on the size: the file is the user's own document (the settings
// file), whatever its size.
inline constexpr qint64 kAnyFileSize = -1;

// With a sizeLimit, a file larger than that many bytes is refused: by its
// size before anything is read or held, and, should it grow while it is
// read (or be a file whose size the system does not tell, as in /proc),
// as soon as more than sizeLimit bytes came. No more than sizeLimit + 1
// bytes are ever held. For files that Zarvel writes itself, which a
// damaged disk or a hostile hand may have made huge.
FileRead ReadRegularFile(const QString& path, qint64 sizeLimit = kAnyFileSize);

} // namespace zarvel
