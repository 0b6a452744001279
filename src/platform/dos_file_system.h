#pragma once

#include <functional>

#include "file_system.h"

#include <QMap>

namespace zarvel {

// DOS drives and paths over a host file system that has neither. Each drive
// letter maps to a host folder (Z: is the root / unless mapped otherwise);
// a path's components are found with the exact case first and then without
// regard to case, as Windows finds them.
class DosFileSystem : public FileSystem {
public:
    // hostWorkingFolder decides the current drive and its current folder.
    explicit DosFileSystem(const QMap<QChar, QString>& drives = {},
                           const QString& hostWorkingFolder = {});

    bool ChangeDrive(const QString& drive) override;
    bool ChangeDirectory(const QString& path) override;
    QString CurrentDirectory() const override;
    QString FindFileName(const QString& path) override;
    std::optional<QList<FolderEntry>> ListFolder(const QString& folder, bool directories) override;
    std::optional<int> Attributes(const QString& path) override;
    StartResult StartProgram(const QString& commandLine) override;
    StartResult StartProgramIn(const QString& commandLine, const QString& folder) override;
    GroupedProcess* StartReadingProgram(const QString& commandLine, QString* reason) override;
    QString ToHostPath(const QString& dosPath) const override;
    QString ToDosPath(const QString& hostPath) const override;

    QString CurrentHostFolder() const;

private:
    struct Resolved {
        QChar drive;
        QStringList components; // as stored on disk where they exist
        QString host;
    };
    std::optional<Resolved> Resolve(const QString& dosPath) const;
    QString HostFor(QChar drive, const QStringList& components) const;
    // The host program that the first word of a command names, found as
    // StartProgram finds it in the host folder given; empty text and the
    // reason when there is none.
    QString FindProgram(const QString& name, const QString& folder, QString* reason) const;

    QMap<QChar, QString> m_roots;       // drive letter -> host folder
    QMap<QChar, QStringList> m_folders; // drive letter -> current folder
    QChar m_current = u'Z';
};

// Splits a command line at runs of blanks and tabs; blanks between double
// quotes belong to the word, and the quotes themselves are dropped (as
// Windows programs read their command lines).
QStringList SplitCommandLine(const QString& commandLine);
// A word as SplitCommandLine gives it back: in quotes when it holds a blank.
QString QuotedWord(const QString& word);

// The program a command's first word names, as the platform looks for it;
// empty text and the reason when there is none.
using ProgramFinder = std::function<QString(const QString& name, QString* reason)>;
// A command line started in folder as every platform starts one: split at
// blanks, its program found by find, watched through ProgramRun (or, for
// StartReadingFoundProgram, a GroupedProcess whose output the caller reads).
StartResult StartFoundProgram(const QString& commandLine, const QString& folder,
                              const ProgramFinder& find);
GroupedProcess* StartReadingFoundProgram(const QString& commandLine, const QString& folder,
                                         const ProgramFinder& find, QString* reason);

} // namespace zarvel
