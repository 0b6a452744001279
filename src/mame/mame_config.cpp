/*
 * Turns MAME's printed settings into host folders, and builds and resolves the search path given
 * back to MAME. ParseShowConfig sends each path through HostFolder, which expands variables, then
 * "~", and only then makes the result absolute. SearchPath can add the ROM folders found that way
 * to an option's value, and SearchedFolders and FilledSearchPath resolve such a value against
 * MAME's folder. Nothing is kept between calls, but FindSnapshot and FilledSearchPath look at the
 * disk, so the same arguments can give another answer later.
 */
#include "mame_config.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace zarvel {

namespace {

// $NAME and ${NAME} replaced by their values; an unknown variable by
// nothing, as the shell and MAME do.
QString ExpandVariables(const QString& text, const QHash<QString, QString>& environment) {
    // One pass from left to right: a value put into out is not scanned again, so a "$" inside a
    // variable's value stays as it is.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
#ifdef _WIN32
        // MAME on Windows expands %NAME% as the system does (%APPDATA%).
        if (const qsizetype close = text[i] == u'%' ? text.indexOf(u'%', i + 1) : -1;
            close > i + 1) {
            out += environment.value(text.mid(i + 1, close - i - 1));
            i = close;
            continue;
        }
#endif
        if (text[i] != u'$' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        qsizetype begin = i + 1, end = begin;
        const bool braced = text[begin] == u'{';
        if (braced) {
            // Without a closing brace the "$" is kept as text and the scan goes on behind it, so
            // "${HOME" comes out unchanged.
            end = text.indexOf(u'}', begin);
            if (end < 0) {
                out += text[i];
                continue;
            }
            out += environment.value(text.mid(begin + 1, end - begin - 1));
            i = end;
            continue;
        }
        while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u'_'))
            ++end;
        if (end == begin) {
            out += text[i];
            continue;
        }
        out += environment.value(text.mid(begin, end - begin));
        // The loop's ++i steps onto the first character after the name: in "$HOME/roms" end is 5,
        // i becomes 4, and the next round copies the "/".
        i = end - 1;
    }
    return out;
}

QString HostFolder(const QString& entry, const QString& folder,
                   const QHash<QString, QString>& environment) {
    QString path = ExpandVariables(entry.trimmed(), environment);
    if (path.startsWith(u'~'))
        path = environment.value(QStringLiteral("HOME")) + path.mid(1);
    // Must come before the path is made absolute: an entry that was only an unknown variable would
    // otherwise turn into folder itself.
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}

} // namespace

MameConfig ParseShowConfig(const QByteArray& output, const QString& folder,
                           const QHash<QString, QString>& environment) {
    MameConfig config;
    for (const QByteArray& raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype blank = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        // The line is already trimmed, so a key without a value has no blank and is skipped; a
        // bare "rompath" therefore leaves known false.
        if (blank <= 0)
            continue;
        const QString key = line.left(blank);
        QString value = line.mid(blank).trimmed();
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        if (key == u"rompath") {
            config.known = true;
            for (const QString& entry : value.split(u';', Qt::SkipEmptyParts)) {
                const QString path = HostFolder(entry, folder, environment);
                // A repeated folder keeps its first place, since the order is the search order.
                // HostFolder has cleaned the path, so "roms" and "./roms" count as one.
                if (!path.isEmpty() && !config.romPaths.contains(path))
                    config.romPaths << path;
            }
        } else if (key == u"inipath") {
            for (const QString& entry : value.split(u';', Qt::SkipEmptyParts))
                if (const QString path = HostFolder(entry, folder, environment);
                    !path.isEmpty() && !config.iniPaths.contains(path))
                    config.iniPaths << path;
        } else if (key == u"snapshot_directory") {
            config.snapshotDirectory = HostFolder(value, folder, environment);
        }
    }
    return config;
}

QString MameHostFolder(const QString& entry, const QString& folder,
                       const QHash<QString, QString>& environment) {
    return HostFolder(entry, folder, environment);
}

QHash<QString, QString> ProcessEnvironment() {
    QHash<QString, QString> out;
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& key : env.keys())
        out.insert(key, env.value(key));
    return out;
}

QString FindSnapshot(const QString& snapshotDirectory, const QString& machine) {
    // An empty machine name would make the snapshot directory itself the machine's folder, and
    // another machine's picture could be returned.
    if (snapshotDirectory.isEmpty() || machine.isEmpty())
        return {};
    const QDir dir(snapshotDirectory);
    const QFileInfo single(dir.filePath(machine + QStringLiteral(".png")));
    if (single.isFile())
        return single.filePath();
    const QDir folder(dir.filePath(machine));
    // QDir::Time puts the newest first. A folder that does not exist gives an empty list, and so
    // empty text.
    const QFileInfoList pictures = folder.entryInfoList(
        {QStringLiteral("*.png"), QStringLiteral("*.PNG")}, QDir::Files, QDir::Time);
    return pictures.isEmpty() ? QString() : pictures.first().filePath();
}

QString SearchPath(const QString& optionValue, const QStringList& mameRomFolders) {
    if (optionValue.isEmpty() || mameRomFolders.isEmpty())
        return optionValue;
    QStringList entries = optionValue.split(u';', Qt::SkipEmptyParts);
    // Entries are compared as text in native form and added at the end, so the option's own
    // folders are searched first: "." with "/a/roms" gives ".;/a/roms".
    for (const QString& folder : mameRomFolders)
        if (const QString native = QDir::toNativeSeparators(folder); !entries.contains(native))
            entries << native;
    return entries.join(u';');
}

// Unlike HostFolder, this expands neither variables nor "~". With MAME in /opt/mame,
// ".;roms;./roms" gives /opt/mame and /opt/mame/roms.
QStringList SearchedFolders(const QString& searchPath, const QString& mameFolder) {
    QStringList folders;
    const QDir base(mameFolder);
    for (const QString& entry : searchPath.split(u';', Qt::SkipEmptyParts))
        if (const QString folder =
                QDir::cleanPath(base.absoluteFilePath(QDir::fromNativeSeparators(entry.trimmed())));
            !folders.contains(folder))
            folders << folder;
    return folders;
}

QString FilledSearchPath(const QString& searchPath, const QString& mameFolder) {
    const QDir base(mameFolder);
    QStringList kept;
    // Hidden and system entries count as content, so a folder holding nothing else is still kept.
    // The entry is passed on as written, not in its absolute form.
    for (const QString& entry : searchPath.split(u';', Qt::SkipEmptyParts))
        if (const QDir folder(base.absoluteFilePath(QDir::fromNativeSeparators(entry.trimmed())));
            folder.exists() &&
            !folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            kept << entry;
    return kept.isEmpty() ? searchPath : kept.join(u';');
}

} // namespace zarvel
