#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

namespace zarvel {

// The whole of a file that may be read as a document: a regular file, or a
// link to one. Anything else (a folder, a device, a pipe, a socket) is
// refused before a byte is read, so that a link to /dev/zero cannot fill
// the memory and a pipe cannot hang the program.
struct FileRead {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
    Result result; // the reason when refused
};

FileRead ReadRegularFile(const QString& path);

} // namespace zarvel
