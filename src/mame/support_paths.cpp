#include "support_paths.h"

#include "mame_config.h"
#include "mame_location.h"

#include "platform/file_read.h"

#include <QDir>
#include <QFileInfo>

namespace zarvel {

namespace {

// A ui.ini is a few kilobytes; anything larger is not one.
constexpr qint64 kLargestUiIni = 1 << 20;

// The ui.ini option of each kind of picture and MAME's own default for it.
struct ArtworkOption {
    ArtworkKind kind;
    const char* key;
    const char* fallback;
};

constexpr ArtworkOption kArtworkOptions[] = {
    {ArtworkKind::Title, "titles_directory", "titles"},
    {ArtworkKind::Flyer, "flyers_directory", "flyers"},
    {ArtworkKind::Cabinet, "cabinets_directory", "cabinets;cabdevs"},
    {ArtworkKind::Marquee, "marquees_directory", "marquees"},
    {ArtworkKind::ControlPanel, "cpanels_directory", "cpanel"},
    {ArtworkKind::Pcb, "pcbs_directory", "pcb"},
    {ArtworkKind::Ends, "ends_directory", "ends"},
    {ArtworkKind::Bosses, "bosses_directory", "bosses"},
    {ArtworkKind::HowTo, "howto_directory", "howto"},
    {ArtworkKind::Scores, "scores_directory", "scores"},
    {ArtworkKind::Select, "select_directory", "select"},
    {ArtworkKind::Versus, "versus_directory", "versus"},
    {ArtworkKind::GameOver, "gameover_directory", "gameover"},
    {ArtworkKind::Logo, "logos_directory", "logo"},
    {ArtworkKind::Cover, "covers_directory", "covers"},
    {ArtworkKind::ArtworkPreview, "artwork_preview_directory", "artwork preview;artpreview"},
};

// MAME's own inipath where it told none (its default on Windows).
const QString kDefaultIniPath = QStringLiteral(".;ini;ini/presets");

// A value as MAME's ini reader takes it: cut at a "#" outside quotes,
// trimmed, one pair of outer quotes removed.
QString IniValue(QStringView rest) {
    bool quoted = false;
    qsizetype end = 0;
    for (; end < rest.size(); ++end) {
        if (rest[end] == u'"')
            quoted = !quoted;
        else if (rest[end] == u'#' && !quoted)
            break;
    }
    QString value = rest.left(end).trimmed().toString();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

// The options of a ui.ini: "key value" lines, "#" comments; a later line
// of a key replaces an earlier one, as MAME sets an option line by line.
QHash<QString, QString> ParseUiIni(const QByteArray& bytes) {
    QHash<QString, QString> options;
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        qsizetype blank = 0;
        while (blank < line.size() && !line[blank].isSpace())
            ++blank;
        options.insert(line.left(blank), IniValue(QStringView(line).mid(blank)));
    }
    return options;
}

// The first ui.ini along MAME's ini folders, as MAME opens it.
QHash<QString, QString> ReadUiIni(const QStringList& iniFolders) {
    for (const QString& folder : iniFolders) {
        const FileRead read =
            ReadRegularFile(QDir(folder).filePath(QStringLiteral("ui.ini")), kLargestUiIni);
        if (read.outcome == FileRead::Outcome::Read)
            return ParseUiIni(read.bytes);
    }
    return {};
}

QStringList Folders(const QString& value, const QString& base,
                    const QHash<QString, QString>& environment) {
    QStringList folders;
    for (const QString& entry : value.split(u';', Qt::SkipEmptyParts))
        if (const QString folder = MameHostFolder(entry, base, environment);
            !folder.isEmpty() && !folders.contains(folder))
            folders << folder;
    return folders;
}

// Where MAME's defaults are taken from. MAME's folder on Windows and in the
// DOS layout, where artwork packs are unpacked beside mame.exe. A MAME the
// system installed (/usr/games/mame) runs in a folder the user does not
// own: the defaults go beside its first ROM folder instead, where the user
// keeps MAME's files (Debian's $HOME/mame/roms gives $HOME/mame/flyers).
QString DefaultsFolder(const MameConfig& config, const QString& mameFolder, bool dosLayout) {
#ifdef _WIN32
    Q_UNUSED(config);
    Q_UNUSED(dosLayout);
    return mameFolder;
#else
    static const QStringList systemFolders = {
        QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games"),
        QStringLiteral("/usr/bin"),   QStringLiteral("/usr/local/bin"),
        QStringLiteral("/bin"),       QStringLiteral("/snap/bin")};
    if (dosLayout || config.romPaths.isEmpty() || !systemFolders.contains(mameFolder))
        return mameFolder;
    return QFileInfo(config.romPaths.first()).absolutePath();
#endif
}

} // namespace

SupportPaths FindSupportPaths(const MameConfig& config, const MameLocation& location,
                              const QHash<QString, QString>& environment) {
    SupportPaths paths;
    // The DOS layout tells no configuration: MAME's own defaults hold there.
    paths.known = (config.known || location.dosLayout) && !location.programPath.isEmpty();
    if (!paths.known)
        return paths;
    const QString mameFolder = QFileInfo(location.programPath).absolutePath();
    const QStringList iniFolders = !config.iniPaths.isEmpty()
                                       ? config.iniPaths
                                       : Folders(kDefaultIniPath, mameFolder, environment);
    const QHash<QString, QString> ui = ReadUiIni(iniFolders);
    const QString defaults = DefaultsFolder(config, mameFolder, location.dosLayout);
    const auto folders = [&](const QString& key, const QString& fallback) {
        // A key without a value is taken as not given.
        const auto named = ui.constFind(key);
        return named != ui.constEnd() && !named->isEmpty()
                   ? Folders(*named, mameFolder, environment)
                   : Folders(fallback, defaults, environment);
    };
    paths.historyFolders = folders(QStringLiteral("historypath"), QStringLiteral("history;dats;."));
    paths.categoryFolders = folders(QStringLiteral("categorypath"), QStringLiteral("folders"));
    for (const ArtworkOption& option : kArtworkOptions)
        paths.artworkFolders.insert(option.kind, folders(QString::fromLatin1(option.key),
                                                         QString::fromLatin1(option.fallback)));
    // Snapshots are where MAME saves them; MAME's default "snap" in the DOS
    // layout, which tells no configuration.
    const QString snapshots =
        config.known ? config.snapshotDirectory : QDir(mameFolder).filePath(QStringLiteral("snap"));
    paths.artworkFolders.insert(ArtworkKind::Snapshot,
                                snapshots.isEmpty() ? QStringList() : QStringList{snapshots});
    return paths;
}

} // namespace zarvel
