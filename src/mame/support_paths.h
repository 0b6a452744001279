#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace zarvel {

struct MameConfig;
struct MameLocation;

// The kinds of picture MAME's own menus show of a machine, each from a
// folder MAME's user-interface options (ui.ini) name.
enum class ArtworkKind {
    Snapshot,
    Title,
    Flyer,
    Cabinet,
    Marquee,
    ControlPanel,
    Pcb,
    Ends,
    Bosses,
    HowTo,
    Scores,
    Select,
    Versus,
    GameOver,
    Logo,
    Cover,
    ArtworkPreview,
};

// Where MAME's support files are, as MAME's own menus find them: the
// folders its ui.ini names (found along MAME's inipath), or MAME's own
// defaults where no ui.ini names them. Every folder is a host path, in
// MAME's order; folders that are not there are kept (a later look may find
// them), the readers pass them over.
struct SupportPaths {
    QStringList historyFolders;  // history.xml / history.dat, mameinfo.dat, command.dat
    QStringList categoryFolders; // catver.ini and other category files
    QHash<ArtworkKind, QStringList> artworkFolders;
    bool known = false; // MAME told its configuration
};

// The support folders for the MAME at location that told config; environment
// gives the variables ($HOME, %APPDATA%).
SupportPaths FindSupportPaths(const MameConfig& config, const MameLocation& location,
                              const QHash<QString, QString>& environment);

} // namespace zarvel
