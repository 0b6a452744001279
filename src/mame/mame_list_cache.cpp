/*
 * Turns MAME's -listfull output into a map from short name to description, and keeps that map as
 * one "name TAB description" line per machine. Feed joins pieces of any size into whole lines and
 * TakeLine keeps those that have a machine's form; Finish is called after the last piece, to take
 * a line left without its break. Saving and loading share the heading and the line form, so a
 * change to one side must be made on the other.
 */
#include "mame_list_cache.h"

#include "kept_file.h"

namespace zarvel {

namespace {

constexpr QByteArrayView kHeading = "Zarvel's copy of MAME's list of machines, version 2";

} // namespace

QString MameListCachePath(const QString& keptFolder) {
    return KeptFilePath(keptFolder, QStringLiteral("mamelist"));
}

std::optional<QHash<QString, QString>> LoadMameList(const QString& cachePath,
                                                    const MameIdentity& program) {
    QHash<QString, QString> machines;
    const bool read = ReadKeptFile(cachePath, kHeading, program, [&](QByteArrayView line) {
        // The first TAB ends the name. No TAB (-1) or an empty name (0) means the line is passed
        // over.
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            machines.insert(QString::fromUtf8(line.first(tab)),
                            QString::fromUtf8(line.sliced(tab + 1)));
    });
    if (!read)
        return std::nullopt;
    return machines;
}

Result SaveMameList(const QString& cachePath, const MameIdentity& program,
                    const QHash<QString, QString>& machines) {
    QByteArray bytes;
    bytes.reserve(machines.size() * 48);
    for (auto it = machines.cbegin(); it != machines.cend(); ++it) {
        QString description = it.value();
        // A line end left in a description would split its entry in two when read back.
        description.replace(u'\n', u' ').replace(u'\t', u' ');
        bytes += it.key().toUtf8() + '\t' + description.toUtf8() + '\n';
    }
    return SaveKeptFile(cachePath, kHeading, program, bytes);
}

void MameListReader::Feed(const QByteArray& bytes) {
    // A line longer than this is no machine's: it is passed over as it
    // comes, never held whole.
    constexpr qsizetype kLongestLine = 4096;
    m_partial += bytes;
    qsizetype start = 0;
    for (qsizetype nl = m_partial.indexOf('\n'); nl >= 0; nl = m_partial.indexOf('\n', start)) {
        if (!m_skipping)
            TakeLine(QByteArrayView(m_partial).sliced(start, nl - start));
        m_skipping = false;
        start = nl + 1;
    }
    // Only the unfinished line stays for the next call: after "a\nb\nc", start is 4 and "c" is
    // kept.
    m_partial.remove(0, start);
    if (m_partial.size() > kLongestLine) {
        m_partial.clear();
        m_skipping = true;
    }
}

void MameListReader::Finish() {
    if (!m_partial.isEmpty() && !m_skipping)
        TakeLine(m_partial);
    m_partial.clear();
}

void MameListReader::TakeLine(QByteArrayView line) {
    line = line.trimmed();
    const qsizetype blank = line.indexOf(' ');
    if (blank <= 0)
        return;
    const QByteArrayView rest = line.sliced(blank).trimmed();
    // The size check comes first because a lone quote both starts and ends with one, and would
    // give the slice below a length of -1.
    if (rest.size() < 2 || !rest.startsWith('"') || !rest.endsWith('"'))
        return;
    // Control characters (a TAB, ESC, BEL) are dropped: the settings file
    // would lose a TAB at either end of a value, and none belongs in a name.
    QString description = QString::fromUtf8(rest.sliced(1, rest.size() - 2));
    description.removeIf([](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
    m_descriptions.insert(QString::fromUtf8(line.first(blank)), description);
}

} // namespace zarvel
