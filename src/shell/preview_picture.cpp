#include "preview_picture.h"

#include "mame/mame_config.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "settings/text_case.h"

#include <QFile>
#include <QImageReader>

namespace zarvel {

namespace {

// A JPEG picture where Qt has no JPEG reader (the Windows build's Qt has
// none): the user is told so rather than that the picture is missing.
bool IsUnreadableJpeg(const QString& path) {
    if (QImageReader::supportedImageFormats().contains("jpeg"))
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(3) == QByteArray("\xFF\xD8\xFF");
}

} // namespace

PreviewPicture LoadPreview(const QString& preview, const QString& directory,
                           const MameConfig& config, const FileSystem& fs) {
    if (preview.isEmpty()) {
        const QString snapshot =
            config.known ? FindSnapshot(config.snapshotDirectory, LowerOneToOne(directory))
                         : QString();
        return {snapshot.isEmpty() ? QImage() : QImageReader(snapshot).read(), QString()};
    }
    const QString host = fs.ToHostPath(preview);
    QImage image = QImageReader(host).read();
    if (!image.isNull())
        return {std::move(image), QString()};
    if (IsUnreadableJpeg(host))
        return {QImage(), QStringLiteral("Game preview %1 is a JPEG picture, which this Zarvel "
                                         "cannot show. Save it as PNG or BMP to see it here.")
                              .arg(PathForMessage(preview))};
    return {QImage(), QStringLiteral("Game preview not found.")};
}

} // namespace zarvel
