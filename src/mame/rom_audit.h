#pragma once

#include "mame_identity.h"

#include "platform/result.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace zarvel {

class FolderFiles;

// MAME's verdict on a game's ROMs (mame -verifyroms).
enum class RomState {
    Unchecked,     // not asked yet, or its files changed since
    Good,          // every file right
    BestAvailable, // runs, with dumps MAME knows to be imperfect
    NoRoms,        // a machine that needs no ROMs
    Bad,           // files missing or wrong
    NotAMachine,   // no machine MAME knows
};

struct RomVerdict {
    RomState state = RomState::Unchecked;
    QString details;   // MAME's own words: its verdict and the files it named
    quint64 stamp = 0; // the game's files as they were when checked (RomFilesStamp)
};

// Whether MAME will start a game in this state.
bool WillPlay(RomState state);
// "good", "best available", ... for tooltips and screen readers.
QString RomStateText(RomState state);

// How many verdicts there are of each kind, as the end of a check tells
// them. Bad sets of which MAME found no file at all count as not found.
struct RomCounts {
    qint64 good = 0, bestAvailable = 0, noRoms = 0, bad = 0, notFound = 0, notAMachine = 0,
           unchecked = 0;
    void Add(const RomVerdict& verdict);
    // "20 good, 2 best available, 2 bad, 1 not found": the kinds with none
    // left out; empty for no verdicts.
    QString Text() const;
};

// One of MAME's lines on a set ("romset pacman [puckman] is good",
// "romset \"pong\" has no roms!"), read whatever blanks, tabs or line ends
// come between and around its words; nothing for any other line.
struct RomsetLine {
    QString machine; // lower case
    RomState state = RomState::Unchecked;
};
std::optional<RomsetLine> ReadRomsetLine(QStringView line);

// Reads what mame -verifyroms said (its standard output and error) of the
// machines asked (lower case), and of any other it named. A
// machine asked in a call of several that MAME leaves out found none of its
// files (MAME names only the sets it found something of).
QHash<QString, RomVerdict> ParseVerifyRoms(const QByteArray& output, const QStringList& asked);

// What identifies the files of machine as they are now: a 64-bit digest of
// the first of NAME.zip, NAME.7z or the folder NAME in each ROM folder, with
// its size and time. A game whose stamp changed is checked again.
quint64 RomFilesStamp(const QString& machine, const QStringList& romFolders);
// The same stamps for many machines: each ROM folder is listed once, and
// only the files that are there are looked at.
class RomFolderFiles {
public:
    explicit RomFolderFiles(const QStringList& romFolders);
    ~RomFolderFiles();
    quint64 Stamp(const QString& machine) const;

private:
    std::vector<std::unique_ptr<FolderFiles>> m_folders;
};

// The verdicts are derived data, kept ("zarvel.romaudit" in the kept files'
// folder) for the MAME program that gave them; the file may be deleted at
// any time.
QString RomAuditCachePath(const QString& keptFolder);
QHash<QString, RomVerdict> LoadRomAudit(const QString& cachePath, const MameIdentity& program);
Result SaveRomAudit(const QString& cachePath, const MameIdentity& program,
                    const QHash<QString, RomVerdict>& verdicts);

} // namespace zarvel
