#pragma once

#include <QDir>
#include <QString>

namespace zarvel {

// A path as a message shows it: with the system's separators, and its blanks
// made non-breaking, so that a message never splits a path over two lines.
inline QString PathForMessage(const QString& path) {
    return QDir::toNativeSeparators(path).replace(u' ', QChar(0x00A0));
}

} // namespace zarvel
