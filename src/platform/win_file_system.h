#pragma once

#ifdef _WIN32

#include "file_system.h"

#include <QMap>

namespace zarvel {

// The file system of Windows itself: real drives, the process's current
// drive and folder, FindFirstFile, GetFileAttributes and CreateProcess
// (watched through ProgramRun, as on Linux).
class WinFileSystem final : public FileSystem {
public:
    bool ChangeDrive(const QString& drive) override;
    bool ChangeDirectory(const QString& path) override;
    QString CurrentDirectory() const override;
    QString FindFileName(const QString& path) override;
    std::optional<QList<FolderEntry>> ListFolder(const QString& folder, bool directories) override;
    std::optional<int> Attributes(const QString& path) override;
    StartResult StartProgram(const QString& commandLine) override;
    StartResult StartProgramIn(const QString& commandLine, const QString& folder) override;
    GroupedProcess* StartReadingProgram(const QString& commandLine, QString* reason) override;
    QString ToHostPath(const QString& dosPath) const override { return dosPath; }
    QString ToDosPath(const QString& hostPath) const override;

    // The program that the first word of a command names: in folder (with
    // .exe added when the name has no extension), else on the search path;
    // empty text and the reason when there is none.
    QString FindProgram(const QString& name, const QString& folder, QString* reason) const;

private:
    // Each drive's current folder, as DOS kept it: the system keeps only
    // the process's one current folder.
    QMap<QChar, QString> m_folders;
};

} // namespace zarvel

#endif
