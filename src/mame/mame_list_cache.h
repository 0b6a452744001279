#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace zarvel {

// MAME's list of machines (short name -> description) is kept in a file of
// Zarvel's own beside the settings file ("zarvel.mamelist" beside
// "zarvel.INI"), so that it is asked of MAME (1.5 s) only once for each
// MAME program. It may be deleted at any time: the list is asked again.
QString MameListCachePath(const QString& iniFilePath);

// The identity of a MAME program as the files Zarvel keeps of its answers
// record it: its path and its stamp (size, time, inode), one line. A kept
// answer whose line differs is of another program and is asked again.
QByteArray ProgramLine(const QString& programPath);

// The kept list, if it was made by the MAME program at programPath as it is
// now (same size, times and inode); nothing otherwise.
std::optional<QHash<QString, QString>> LoadMameList(const QString& cachePath,
                                                    const QString& programPath);
Result SaveMameList(const QString& cachePath, const QString& programPath,
                    const QHash<QString, QString>& machines);

} // namespace zarvel
