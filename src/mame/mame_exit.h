#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zarvel {

struct ProgramEnd;

// MAME's documented exit codes.
enum MameExitCode : int {
    kMameExitOk = 0,
    kMameExitFailedValidity = 1,
    kMameExitMissingFiles = 2,
    kMameExitFatalError = 3,
    kMameExitDeviceError = 4,
    kMameExitNoSuchSystem = 5,
    kMameExitInvalidConfig = 6,
};

// Whether MAME's -verifyroms did its job: it ends with kMameExitMissingFiles
// when a set is bad and kMameExitNoSuchSystem when a name is no machine;
// anything else but success is a failure of MAME itself.
bool VerifyRomsEndedWell(const ProgramEnd& end);

// What the launcher knows of one game start, to explain how MAME ended.
struct GameStart {
    QString description;       // the game as the list shows it
    QString machine;           // the name handed to MAME (the directory in lower case)
    QString folder;            // MAME's folder, as a DOS path
    QString commandLine;       // exactly as started
    QStringList optionRecords; // the records of section "Default" the options came from
    QStringList romFolders;    // MAME's own ROM folders (its rompath), when MAME told them
};

// A message for the user: one plain sentence per cause, and the details.
struct MameExitReport {
    QString text;
    QString details;
};

// Explains how MAME ended from its documented exit codes and its own
// report; nothing when it ended well (exit code 0).
std::optional<MameExitReport> ExplainMameExit(const ProgramEnd& end, const GameStart& start);

} // namespace zarvel
