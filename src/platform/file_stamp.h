#pragma once

#include <QSet>
#include <QString>
#include <QtGlobal>

#ifndef _WIN32
struct stat;
#endif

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

#ifndef _WIN32
// The stamp of what the system said of a file (stat or fstat), for a file
// already open: the stamp is then that of the file read.
FileStamp StampOf(const struct stat& st);
#endif

// The files of one folder, listed once, for the stamps of many files in it:
// a name that is not in the folder costs no look at the disk. Stamp(name)
// gives what ReadFileStamp gives for the folder's path joined with name (a
// link is followed); where the folder cannot be listed, or names match
// without regard to case (Windows), each name is looked up as before.
class FolderFiles {
public:
    explicit FolderFiles(const QString& folder);
    ~FolderFiles();
    FolderFiles(const FolderFiles&) = delete;
    FolderFiles& operator=(const FolderFiles&) = delete;
    FileStamp Stamp(const QString& name) const;

private:
    QString m_folder;
    QSet<QString> m_names;
    bool m_listed = false;
    int m_fd = -1; // the folder, open while listed: each stamp is read beside it
};

// The same, as exact as the system tells it, for telling one version of a
// file from the next: on Windows the times in 100 ns steps and the file's
// index on its volume (a file put in place by a rename is another file),
// where ReadFileStamp's times stop at milliseconds, so that two saves of the
// same size within one millisecond look alike. Its figures are compared
// only with its own.
FileStamp ReadExactFileStamp(const QString& path);

} // namespace zarvel
