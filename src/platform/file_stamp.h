#pragma once

#include <QString>
#include <QtGlobal>

namespace zarvel {

// What identifies one version of a file on disk: a file whose stamp is
// unchanged has not been written since the stamp was taken.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp ReadFileStamp(const QString& path);

} // namespace zarvel
