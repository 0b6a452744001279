#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace zarvel {

// The one answer to "is this the same MAME?": the host path of MAME's
// program and the stamp of that file (size, modification time, inode or
// Windows file index). MAME upgraded in place (a package update, a new
// mame.exe unzipped over the old) keeps its path but not its stamp, so it
// is another MAME: what the old one said holds no longer. Every answer
// Zarvel keeps of MAME (its configuration, machines, facts and ROM
// verdicts, in memory and in the kept files) remembers the identity it was
// given under, and is used only while MAME's identity is that one.
struct MameIdentity {
    QString program; // the program's host path; empty when no MAME is set
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 fileIndex = 0; // the inode on Linux, the file index on Windows

    // The program at this host path as it is on disk now.
    static MameIdentity Of(const QString& programPath);

    bool IsSet() const { return !program.isEmpty(); }
    // The identity as the kept files write it after their heading: the path
    // and the stamp, one line (without its line end).
    QByteArray Line() const;

    friend bool operator==(const MameIdentity&, const MameIdentity&) = default;
};

} // namespace zarvel
