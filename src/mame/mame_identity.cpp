#include "mame_identity.h"

#include "platform/file_stamp.h"

namespace zarvel {

MameIdentity MameIdentity::Of(const QString& programPath) {
    MameIdentity identity;
    identity.program = programPath;
    if (programPath.isEmpty())
        return identity;
    // The exact stamp: on Windows the file index and the time to 100 ns,
    // so that a mame.exe put over the old one within a millisecond, or
    // renamed into its place, is told apart.
    const FileStamp stamp = ReadExactFileStamp(programPath);
    identity.exists = stamp.exists;
    identity.size = stamp.size;
    identity.modifiedNs = stamp.modifiedNs;
    identity.fileIndex = stamp.inode;
    return identity;
}

QByteArray MameIdentity::Line() const {
    return program.toUtf8() + '\t' + QByteArray::number(size) + '\t' +
           QByteArray::number(modifiedNs) + '\t' + QByteArray::number(fileIndex);
}

} // namespace zarvel
