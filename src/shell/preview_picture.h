#pragma once

#include <QImage>
#include <QString>

namespace zarvel {

class FileSystem;
struct MameConfig;

// What the preview shows of a game: its own picture (a DOS path), or with
// none MAME's snapshot of it where MAME has told where it keeps them. A
// picture of its own that cannot be shown gives the reason for the user
// instead.
struct PreviewPicture {
    QImage image; // null: no picture (the preview is cleared)
    QString problem;
};

PreviewPicture LoadPreview(const QString& preview, const QString& directory,
                           const MameConfig& config, const FileSystem& fs);

} // namespace zarvel
