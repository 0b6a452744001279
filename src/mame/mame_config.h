#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace zarvel {

// What MAME says of where it keeps things (`mame -showconfig`), with the
// variables expanded and relative entries made absolute against the folder
// MAME runs in, as MAME itself does.
struct MameConfig {
    QStringList romPaths;      // host folders, in MAME's order
    QString snapshotDirectory; // host folder
    QStringList iniPaths;      // host folders MAME reads its ini files from, in its order
    bool known = false;        // MAME answered
};

// Reads the output of -showconfig. environment gives the variables ($HOME,
// ${XDG_DATA_HOME}); folder is the host folder MAME ran in.
MameConfig ParseShowConfig(const QByteArray& output, const QString& folder,
                           const QHash<QString, QString>& environment);

// One folder of a MAME path list as MAME takes it: $NAME, ${NAME} (and
// %NAME% on Windows) replaced from environment, a leading "~" as $HOME, and
// a relative folder taken from folder (where MAME runs). Empty for an empty
// entry.
QString MameHostFolder(const QString& entry, const QString& folder,
                       const QHash<QString, QString>& environment);

// The process's environment as a map, for ParseShowConfig.
QHash<QString, QString> ProcessEnvironment();

// The snapshot MAME keeps of a machine in its snapshot folder: NAME.png, or
// the newest picture in the folder NAME/ (MAME saves NAME/0000.png,
// NAME/0001.png, ...). Empty text when there is none.
QString FindSnapshot(const QString& snapshotDirectory, const QString& machine);

// The -rompath value a game start and the ROM check give MAME under the
// option "Game folders": the option's own value (MAME's folder, "."),
// followed by MAME's own ROM folders where MAME told them, so that the
// option adds the game folders beside MAME to MAME's search instead of
// hiding MAME's folders. Without MAME's folders (the DOS layout) it is the
// option's value alone, as MAME has always been given it.
QString SearchPath(const QString& optionValue, const QStringList& mameRomFolders);

// The host folders a -rompath value names, relative entries taken from
// MAME's folder (where MAME runs).
QStringList SearchedFolders(const QString& searchPath, const QString& mameFolder);

// The entries of a -rompath value whose folders hold anything (relative
// entries taken from MAME's folder), or the value as it is when none does.
// MAME looks for every file of every machine in each folder it is given,
// and a folder that is empty or not there costs it about as much as one
// that holds the sets: Debian's MAME searches three folders, two of which
// are empty or missing for most users, and a check of every machine took
// twice as long with them. Nothing is found in such a folder, so MAME's
// verdicts are the same without it.
QString FilledSearchPath(const QString& searchPath, const QString& mameFolder);

} // namespace zarvel
