#include "preview_picture.h"

#include "picture_archive.h"

#include "mame/mame_config.h"
#include "platform/file_system.h"
#include "platform/path_text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Some 25 million pixels (96 MB decoded, under Qt's own limit): more than any
// artwork has.
constexpr qint64 kLargestDecodedPixels = qint64(24) << 20;

// Decodes what reader reads at most box big: a picture larger than the
// box is scaled while it is decoded where the format allows (PNG, JPEG), so
// that a picture of 20,000 x 20,000 pixels never costs its whole size.
QImage ReadScaled(QImageReader& reader, QSize box) {
    const QSize whole = reader.size();
    // Qt decodes most formats (PNG among them) whole before it scales: a
    // picture too large to hold decoded is refused unread. JPEG is scaled
    // while it is decoded.
    if (whole.isValid() && qint64(whole.width()) * whole.height() > kLargestDecodedPixels &&
        reader.format() != "jpeg")
        return {};
    if (box.isValid() && whole.isValid() &&
        (whole.width() > box.width() || whole.height() > box.height()))
        reader.setScaledSize(whole.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

// The file names a picture of the machine may have.
QStringList PictureNames(const QString& name) {
    return {name + QStringLiteral(".png"), name + QStringLiteral(".jpg")};
}

} // namespace

PreviewPicture LoadPreview(const QString& preview, const FileSystem& fs, QSize box) {
    if (preview.isEmpty())
        return {};
    const QString host = fs.ToHostPath(preview);
    QImageReader reader(host);
    QImage image = ReadScaled(reader, box);
    if (!image.isNull())
        return {std::move(image), QString()};
    if (IsUnreadableJpeg(host))
        //: %1 is the picture's file
        return {QImage(), QCoreApplication::translate(
                              "PreviewPicture",
                              "Game preview %1 is a JPEG picture, which this Zarvel cannot show. "
                              "Save it as PNG or BMP to see it here.")
                              .arg(PathForMessage(preview))};
    return {QImage(), QCoreApplication::translate("PreviewPicture", "Game preview not found.")};
}

const QList<PictureKind>& PictureKinds() {
    // The captions as the picture list shows them; the keys as the settings
    // file keeps them.
    static const QList<PictureKind> kinds = {
        {std::nullopt, QT_TRANSLATE_NOOP("PreviewPicture", "Game Picture"), QStringLiteral("Game")},
        {ArtworkKind::Snapshot, QT_TRANSLATE_NOOP("PreviewPicture", "Snapshot"),
         QStringLiteral("Snapshot")},
        {ArtworkKind::Title, QT_TRANSLATE_NOOP("PreviewPicture", "Title Screen"),
         QStringLiteral("Title")},
        //: An advertising leaflet of the arcade game
        {ArtworkKind::Flyer, QT_TRANSLATE_NOOP("PreviewPicture", "Flyer"), QStringLiteral("Flyer")},
        //: The arcade machine's cabinet
        {ArtworkKind::Cabinet, QT_TRANSLATE_NOOP("PreviewPicture", "Cabinet"),
         QStringLiteral("Cabinet")},
        //: The lit sign above an arcade machine's screen
        {ArtworkKind::Marquee, QT_TRANSLATE_NOOP("PreviewPicture", "Marquee"),
         QStringLiteral("Marquee")},
        {ArtworkKind::ControlPanel, QT_TRANSLATE_NOOP("PreviewPicture", "Control Panel"),
         QStringLiteral("ControlPanel")},
        //: The printed circuit board of the arcade machine
        {ArtworkKind::Pcb, QT_TRANSLATE_NOOP("PreviewPicture", "PCB"), QStringLiteral("PCB")},
        //: Pictures of the game's endings
        {ArtworkKind::Ends, QT_TRANSLATE_NOOP("PreviewPicture", "Ends"), QStringLiteral("Ends")},
        {ArtworkKind::Bosses, QT_TRANSLATE_NOOP("PreviewPicture", "Bosses"),
         QStringLiteral("Bosses")},
        //: The game's own screen that shows how to play
        {ArtworkKind::HowTo, QT_TRANSLATE_NOOP("PreviewPicture", "How To"),
         QStringLiteral("HowTo")},
        //: The game's high score screen
        {ArtworkKind::Scores, QT_TRANSLATE_NOOP("PreviewPicture", "Scores"),
         QStringLiteral("Scores")},
        //: The game's screen where a player or team is chosen (a noun)
        {ArtworkKind::Select, QT_TRANSLATE_NOOP("PreviewPicture", "Select"),
         QStringLiteral("Select")},
        //: The game's screen before a fight, showing both opponents
        {ArtworkKind::Versus, QT_TRANSLATE_NOOP("PreviewPicture", "Versus"),
         QStringLiteral("Versus")},
        {ArtworkKind::GameOver, QT_TRANSLATE_NOOP("PreviewPicture", "Game Over"),
         QStringLiteral("GameOver")},
        {ArtworkKind::Logo, QT_TRANSLATE_NOOP("PreviewPicture", "Logo"), QStringLiteral("Logo")},
        //: The cover of the game's box
        {ArtworkKind::Cover, QT_TRANSLATE_NOOP("PreviewPicture", "Cover"), QStringLiteral("Cover")},
        //: A picture of the game with MAME's artwork (bezels, backdrops) around its screen
        {ArtworkKind::ArtworkPreview, QT_TRANSLATE_NOOP("PreviewPicture", "Artwork Preview"),
         QStringLiteral("ArtworkPreview")},
    };
    return kinds;
}

QString PictureKind::Caption() const {
    return QCoreApplication::translate("PreviewPicture", caption);
}

std::optional<PictureKind> PictureKindOf(const QString& key) {
    for (const PictureKind& kind : PictureKinds())
        if (kind.key.compare(key, Qt::CaseInsensitive) == 0)
            return kind;
    return std::nullopt;
}

PictureSource FindArtwork(ArtworkKind kind, const QStringList& folders, const QStringList& names) {
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        const QStringList files = PictureNames(name);
        for (const QString& folder : folders) {
            const QDir dir(folder);
            for (const QString& file : files)
                if (QFileInfo(dir.filePath(file)).isFile())
                    return {dir.filePath(file), {}};
            if (kind == ArtworkKind::Snapshot)
                if (const QString saved = FindSnapshot(folder, name); !saved.isEmpty())
                    return {saved, {}};
            // The pack beside the folder, named like it.
            for (const QString& extension : PictureArchiveExtensions())
                if (const QString pack = QDir::cleanPath(folder) + u'.' + extension;
                    ArchiveHolds(pack, files))
                    return {pack, files};
        }
    }
    return {};
}

QImage ReadPicture(const PictureSource& source, QSize box) {
    if (source.IsNull())
        return {};
    if (source.entries.isEmpty()) {
        QImageReader reader(source.file);
        return ReadScaled(reader, box);
    }
    std::optional<QByteArray> bytes = ReadArchivedPicture(source.file, source.entries);
    if (!bytes)
        return {};
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return ReadScaled(reader, box);
}

ArtworkAnswer FindGameArtwork(const ArtworkQuestion& question) {
    ArtworkAnswer answer;
    QList<PictureSource> sources;
    for (const PictureKind& kind : PictureKinds()) {
        if (!kind.artwork)
            continue;
        PictureSource source = FindArtwork(
            *kind.artwork, question.paths.artworkFolders.value(*kind.artwork), question.names);
        if (!source.IsNull()) {
            answer.kinds << *kind.artwork;
            sources << std::move(source);
        }
    }
    // The kind wanted, else the first there is; a file that is no picture
    // is passed over for the next.
    qsizetype at = question.wanted ? answer.kinds.indexOf(*question.wanted) : -1;
    if (at < 0 && question.firstIfMissing)
        at = 0;
    while (at >= 0 && at < answer.kinds.size()) {
        answer.image = ReadPicture(sources[at], question.box);
        if (!answer.image.isNull()) {
            answer.shown = answer.kinds[at];
            break;
        }
        answer.kinds.removeAt(at);
        sources.removeAt(at);
        at = question.firstIfMissing ? 0 : -1;
    }
    return answer;
}

} // namespace zarvel
