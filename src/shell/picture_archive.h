#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace zarvel {

// Artwork packs are archives named like their folder (flyers.zip holding
// pacman.png). Read with libarchive where the build has it (zip and 7z);
// the Windows build reads none, and finds pictures in folders only.
bool CanReadPictureArchives();

// The archive extensions looked for beside a folder, in order.
QStringList PictureArchiveExtensions();

// The largest picture taken from an archive: a picture in an artwork pack is
// a few hundred kilobytes; a bigger entry, or one that says it is small and
// is not, is refused without holding more than this.
inline constexpr qint64 kLargestArchivedPicture = 32 << 20;

// The bytes of the first entry of the archive whose name is one of names
// (without regard to case; an entry in a folder named like the archive is
// found too: flyers.zip holding flyers/pacman.png), at most limit bytes.
// Nothing when the archive cannot be read, holds none of them, or the
// entry is larger than limit.
std::optional<QByteArray> ReadArchivedPicture(const QString& archive, const QStringList& names,
                                              qint64 limit = kLargestArchivedPicture);

// Whether the archive holds an entry of one of names, found as above,
// without reading any entry's data.
bool ArchiveHolds(const QString& archive, const QStringList& names);

} // namespace zarvel
