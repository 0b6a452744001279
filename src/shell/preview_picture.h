#pragma once

#include "mame/support_paths.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace zarvel {

class FileSystem;

// What the preview shows of a game's own picture (its record's preview, a
// DOS path). A picture that cannot be shown gives the reason for the user
// instead.
struct PreviewPicture {
    QImage image; // null: no picture (the preview is cleared)
    QString problem;
};

// The game's own picture, read at most box big (a null box: whole).
PreviewPicture LoadPreview(const QString& preview, const FileSystem& fs, QSize box = {});

// The pictures the preview offers, in the order offered: the game's own
// picture first, then MAME's kinds. key is what the settings file keeps;
// the caption is what the user reads, in the user's language.
struct PictureKind {
    std::optional<ArtworkKind> artwork; // nothing: the game's own picture
    const char* caption;                // English; Caption() translates it
    QString key;
    QString Caption() const;
};
const QList<PictureKind>& PictureKinds();
// The kind kept under key; nothing for an unknown key.
std::optional<PictureKind> PictureKindOf(const QString& key);

// Where a picture is: a file, or an entry of an archive.
struct PictureSource {
    QString file;
    QStringList entries; // the names looked for in the archive file; none: a plain file
    bool IsNull() const { return file.isEmpty(); }
};

// The picture of the first of names (the game, then its parent) in
// folders, as MAME's menus find artwork: FOLDER/NAME.png or .jpg, then
// NAME.png or .jpg in the pack beside the folder, named like it
// (FOLDER.zip, FOLDER.7z). Snapshots also as MAME saves them (NAME/0000.png).
PictureSource FindArtwork(ArtworkKind kind, const QStringList& folders, const QStringList& names);

// A picture read and decoded at most box big (keeping its proportions); a
// picture larger than its file or the archive limit allows, or not a
// picture, gives a null image.
QImage ReadPicture(const PictureSource& source, QSize box);

// What the preview asks of MAME's artwork for one game, off the window's
// thread: which kinds there are, and the one to show decoded.
struct ArtworkQuestion {
    SupportPaths paths;
    QStringList names;                 // the game's short name, then its parent's
    std::optional<ArtworkKind> wanted; // shown when there is one
    bool firstIfMissing = true;        // else nothing is decoded without wanted
    QSize box;
};
struct ArtworkAnswer {
    QList<ArtworkKind> kinds; // the kinds there are, in PictureKinds' order
    std::optional<ArtworkKind> shown;
    QImage image;
};
ArtworkAnswer FindGameArtwork(const ArtworkQuestion& question);

} // namespace zarvel
