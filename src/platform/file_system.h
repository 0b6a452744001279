#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zarvel {

// File attribute bits, as the program tests them.
enum FileAttribute : int {
    AttrReadOnly = 1,
    AttrHidden = 2,
    AttrSystem = 4,
    AttrDirectory = 16,
    AttrArchive = 32,
};

// One entry of a folder listing. Whether it is a folder comes with the
// listing, as FindFirstFile gives it; nothing when it could not be told (a
// link that leads nowhere).
struct FolderEntry {
    QString name;
    std::optional<bool> folder;
    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

class GroupedProcess;
class ProgramRun;

struct StartResult {
    bool ok = true;
    QString reason;
    // The start failed for a reason of Zarvel's own, before the program
    // could be started: the reason is the whole message.
    bool ours = false;
    // The started program, watched until it ends, where the platform
    // watches it (nullptr where it does not: Windows shows MAME's own
    // console instead).
    ProgramRun* run = nullptr;
    explicit operator bool() const { return ok; }
};

// The file system as the program sees it: DOS paths with drive letters,
// a current drive and a current folder on each drive, and the start of a
// program in the current folder. On Windows this is the real thing; on Linux
// drive letters are mapped to host folders.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Makes the drive named by the first letter of the text current; false
    // when the drive does not exist.
    virtual bool ChangeDrive(const QString& drive) = 0;
    // Makes a folder current on its drive (the current drive when the path
    // names none); false when it does not exist.
    virtual bool ChangeDirectory(const QString& path) = 0;
    // The current drive and folder, as a DOS path such as C:\MAME.
    virtual QString CurrentDirectory() const = 0;

    // The bare name, as stored on disk, of the plain file that the path names
    // (not a folder, not hidden); empty text when there is none.
    virtual QString FindFileName(const QString& path) = 0;
    // The names in a folder: plain files, and sub-folders when directories is
    // set; hidden entries left out; "." and ".." except in a drive's root.
    // Nothing when the folder cannot be listed.
    virtual std::optional<QList<FolderEntry>> ListFolder(const QString& folder,
                                                         bool directories) = 0;
    // The attribute bits of a path, nothing when it cannot be read.
    virtual std::optional<int> Attributes(const QString& path) = 0;

    // Starts a command line without waiting for it, in the current folder.
    // The program outlives the caller.
    virtual StartResult StartProgram(const QString& commandLine) = 0;
    // The same in the folder given (a host path): the program named
    // without folder is looked for there first, and runs there, whatever
    // folder is current.
    virtual StartResult StartProgramIn(const QString& commandLine, const QString& folder) = 0;

    // Starts a command line in the current folder, as StartProgram finds the
    // program, as a child whose output the caller reads while it runs (the
    // front end shows its progress, with a Stop button). Unlike a program
    // StartProgram starts, it does not outlive its owner: it runs with every
    // process it starts in a group that ends with it (GroupedProcess). The
    // caller owns the started process; nullptr and the reason when the
    // program cannot be found. A found program that fails to start reports
    // it through the process's errorOccurred signal.
    virtual GroupedProcess* StartReadingProgram(const QString& commandLine, QString* reason) = 0;

    // The host path that a DOS path names (empty when it names no drive),
    // and the DOS path of a host path, for pictures and file choosers.
    virtual QString ToHostPath(const QString& dosPath) const = 0;
    virtual QString ToDosPath(const QString& hostPath) const = 0;
};

} // namespace zarvel
