/*
 * Finds one picture inside a zip or 7z pack and returns its bytes, using libarchive as a
 * forward-only stream. Both lookups share one walk over the entry headers, which stops at the
 * first match; a read then takes that entry's data from where the walk stopped. Without libarchive
 * the same functions find nothing, so callers need no conditional code.
 */
#include "picture_archive.h"

#include <QFile>
#include <QFileInfo>

#ifdef ZARVEL_HAVE_LIBARCHIVE
#include <archive.h>
#include <archive_entry.h>
#include <memory>
#endif

namespace zarvel {

#ifdef ZARVEL_HAVE_LIBARCHIVE

namespace {

using ArchiveHandle = std::unique_ptr<archive, decltype(&archive_read_free)>;

// Whether an entry's path is one of names, alone or in the folder named
// like the archive.
bool IsWanted(const QString& entryPath, const QString& stem, const QStringList& names) {
    QString name = entryPath;
    if (const qsizetype slash = name.lastIndexOf(u'/'); slash >= 0) {
        // Everything before the last slash must equal the stem: for flyers.zip, flyers/pacman.png
        // passes but old/flyers/pacman.png does not.
        if (name.left(slash).compare(stem, Qt::CaseInsensitive) != 0)
            return false;
        name = name.mid(slash + 1);
    }
    return names.contains(name, Qt::CaseInsensitive);
}

// The current entry's data, at most limit bytes; nothing past it.
std::optional<QByteArray> ReadEntry(archive* a, archive_entry* entry, qint64 limit) {
    // A declared size over the limit is refused before any data is read; an entry may declare
    // none, so the loop counts as well.
    if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > limit)
        return std::nullopt;
    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const la_ssize_t got = archive_read_data(a, chunk, sizeof chunk);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        // Checked before appending, so the buffer never holds more than limit bytes; exactly limit
        // is still accepted.
        if (bytes.size() + got > limit)
            return std::nullopt; // it says less than it holds
        bytes.append(chunk, got);
    }
}

// The archive opened and moved to the first entry of names; nullptr when
// it cannot be read or holds none of them.
ArchiveHandle OpenAtEntry(const QString& path, const QStringList& names, archive_entry** entry) {
    ArchiveHandle none(nullptr, &archive_read_free);
    if (!QFileInfo(path).isFile())
        return none;
    ArchiveHandle a(archive_read_new(), &archive_read_free);
    archive_read_support_format_zip(a.get());
    archive_read_support_format_7zip(a.get());
    archive_read_support_filter_all(a.get());
    const QByteArray encoded = QFile::encodeName(path);
    if (archive_read_open_filename(a.get(), encoded.constData(), 64 * 1024) != ARCHIVE_OK)
        return none;
    const QString stem = QFileInfo(path).completeBaseName();
    // The archive's order decides, not that of names: if pacman.jpg is stored before pacman.png
    // and both are wanted, the jpg is taken.
    while (archive_read_next_header(a.get(), entry) == ARCHIVE_OK) {
        const char* utf8 = archive_entry_pathname_utf8(*entry);
        const QString name =
            utf8 ? QString::fromUtf8(utf8) : QFile::decodeName(archive_entry_pathname(*entry));
        if (archive_entry_filetype(*entry) == AE_IFREG && IsWanted(name, stem, names))
            return a;
    }
    return none;
}

} // namespace

bool CanReadPictureArchives() {
    return true;
}

// Each extension here needs its format enabled in OpenAtEntry.
QStringList PictureArchiveExtensions() {
    return {QStringLiteral("zip"), QStringLiteral("7z")};
}

std::optional<QByteArray> ReadArchivedPicture(const QString& path, const QStringList& names,
                                              qint64 limit) {
    archive_entry* entry = nullptr;
    // The handle owns entry, so it must outlive the read.
    const ArchiveHandle a = OpenAtEntry(path, names, &entry);
    if (!a)
        return std::nullopt;
    return ReadEntry(a.get(), entry, limit);
}

bool ArchiveHolds(const QString& path, const QStringList& names) {
    archive_entry* entry = nullptr;
    return OpenAtEntry(path, names, &entry) != nullptr;
}

#else

bool CanReadPictureArchives() {
    return false;
}

// With no extensions, FindArtwork never looks for a pack.
QStringList PictureArchiveExtensions() {
    return {};
}

std::optional<QByteArray> ReadArchivedPicture(const QString&, const QStringList&, qint64) {
    return std::nullopt;
}

bool ArchiveHolds(const QString&, const QStringList&) {
    return false;
}

#endif

} // namespace zarvel
