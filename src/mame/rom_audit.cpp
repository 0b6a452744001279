/*
 * Turns MAME's -verifyroms output into one verdict per machine, and counts, names, saves and
 * reloads those verdicts. ParseVerifyRoms reads the output line by line, with ReadRomsetLine
 * judging the line on each set, and keys its results by the machine's name in lower case. It does
 * not set a verdict's stamp: that number is a digest of the machine's files in the ROM folders,
 * worked out by RomFilesStamp or RomFolderFiles::Stamp, and is saved with the verdict. One table
 * of states serves saving, loading and display.
 */
#include "rom_audit.h"

#include "kept_file.h"

#include "platform/file_stamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <climits>

namespace zarvel {

namespace {

// A change to the line form or to the state keys needs a new version here, so that verdicts kept
// in the old form are asked again and not misread.
constexpr QByteArrayView kHeading = "Zarvel's ROM audit, version 3";

// Ties a state to its two names. Unchecked has no row in the table below: SaveRomAudit therefore
// skips it, and RomStateText falls through to its last line for it.
struct StateName {
    RomState state;
    const char* key;
    const char* text;
};
// The key is what the kept verdicts hold; the text is shown (translated).
constexpr StateName kStates[] = {
    //: A game's ROMs as MAME found them.
    {RomState::Good, "good", QT_TRANSLATE_NOOP("RomAudit", "good")},
    //: A game's ROMs as MAME found them: not a perfect set, the best one known.
    {RomState::BestAvailable, "best", QT_TRANSLATE_NOOP("RomAudit", "best available")},
    {RomState::NoRoms, "noroms", QT_TRANSLATE_NOOP("RomAudit", "needs no ROMs")},
    //: A game's ROMs as MAME found them.
    {RomState::Bad, "bad", QT_TRANSLATE_NOOP("RomAudit", "bad")},
    {RomState::NotAMachine, "unknown", QT_TRANSLATE_NOOP("RomAudit", "not a machine MAME knows")},
};

// Keeps details of several lines on one kept line. Backslashes are doubled first; done later, that
// step would also double the ones added for line ends and TABs.
QString Escape(QString text) {
    return text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\t', QStringLiteral("\\t"));
}

// Undoes Escape in one pass from left to right, so that an escaped backslash followed by the
// letter n comes back as those two characters and not as a line end. Separate replacements could
// not tell the two apart. A backslash at the very end stands for itself.
QString Unescape(QString text) {
    if (!text.contains(u'\\'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == u'n' ? u'\n' : next == u't' ? u'\t' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

// Unchecked counts as no here, just as Bad and NotAMachine do.
bool WillPlay(RomState state) {
    return state == RomState::Good || state == RomState::BestAvailable || state == RomState::NoRoms;
}

QString RomStateText(RomState state) {
    for (const StateName& s : kStates)
        if (s.state == state)
            return QCoreApplication::translate("RomAudit", s.text);
    //: A game's ROMs, not yet checked by MAME.
    return QCoreApplication::translate("RomAudit", "not checked");
}

// Adds one verdict to the count of its state, except that Bad is split in two by the first line of
// the details. A verdict that starts with 'romset "pacman" not found!' goes to notFound, whether
// MAME wrote that line or ParseVerifyRoms made it for a machine left out.
void RomCounts::Add(const RomVerdict& verdict) {
    switch (verdict.state) {
    case RomState::Good:
        ++good;
        break;
    case RomState::BestAvailable:
        ++bestAvailable;
        break;
    case RomState::NoRoms:
        ++noRoms;
        break;
    case RomState::Bad:
        // MAME's line on a set it found nothing of comes first in its words.
        ++(verdict.details.section(u'\n', 0, 0).trimmed().endsWith(u"not found!") ? notFound : bad);
        break;
    case RomState::NotAMachine:
        ++notAMachine;
        break;
    case RomState::Unchecked:
        ++unchecked;
        break;
    }
}

QString RomCounts::Text() const {
    // How many games' ROMs MAME found in each state, as in "20 good, 2 bad".
    struct Kind {
        qint64 count;
        const char* text;
    };
    const Kind kinds[] = {
        {good, QT_TRANSLATE_N_NOOP("RomAudit", "%Ln good")},
        {bestAvailable, QT_TRANSLATE_N_NOOP("RomAudit", "%Ln best available")},
        {noRoms, QT_TRANSLATE_N_NOOP("RomAudit", "%Ln need(s) no ROMs")},
        {bad, QT_TRANSLATE_N_NOOP("RomAudit", "%Ln bad")},
        {notFound, QT_TRANSLATE_N_NOOP("RomAudit", "%Ln not found")},
        {notAMachine, QT_TRANSLATE_N_NOOP("RomAudit", "%Ln unknown to MAME")},
        {unchecked, QT_TRANSLATE_N_NOOP("RomAudit", "%Ln not checked")},
    };
    QStringList parts;
    // Kinds with a count of zero are left out, so the text is empty when nothing was counted. The
    // plural form takes an int, hence the cap at INT_MAX.
    for (const Kind& kind : kinds)
        if (kind.count > 0)
            parts << QCoreApplication::translate("RomAudit", kind.text, nullptr,
                                                 int(std::min<qint64>(kind.count, INT_MAX)));
    return parts.join(QStringLiteral(", "));
}

// Accepts a line only when all its words fit one of the known forms; anything else gives nothing,
// which lets ParseVerifyRoms try its other patterns on the line.
std::optional<RomsetLine> ReadRomsetLine(QStringView line) {
    // The words of the line, split at runs of blanks, tabs and line ends;
    // no line of MAME's on a set has more.
    constexpr qsizetype kMostWords = 8;
    QStringView words[kMostWords];
    qsizetype count = 0;
    for (qsizetype at = 0; at < line.size();) {
        while (at < line.size() && line[at].isSpace())
            ++at;
        const qsizetype start = at;
        while (at < line.size() && !line[at].isSpace())
            ++at;
        if (at > start) {
            if (count == kMostWords)
                return std::nullopt;
            words[count++] = line.sliced(start, at - start);
        }
    }
    // Three words at least, as words[2] is looked at next for the parent in brackets.
    if (count < 3 || words[0] != u"romset")
        return std::nullopt;
    // "romset pacman [puckman] is good": the parent in brackets is passed over.
    const qsizetype next = words[2].startsWith(u'[') && words[2].endsWith(u']') ? 3 : 2;
    // Compares all the words after the name, and their number too. For "romset pacman [puckman] is
    // good", count is 5 and next is 3, so two words are left to match "is good"; one word more and
    // nothing would match.
    const auto rest = [&](std::initializer_list<const char16_t*> expected) {
        if (count - next != qsizetype(expected.size()))
            return false;
        qsizetype at = next;
        for (const char16_t* word : expected)
            if (words[at++] != QStringView(word))
                return false;
        return true;
    };
    RomsetLine read;
    QStringView name = words[1];
    if (name.size() > 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        name = name.sliced(1, name.size() - 2);
    read.machine = name.toString().toLower();
    // "is bad" and "not found!" give the same state; only the details, filled in by
    // ParseVerifyRoms, still tell them apart.
    if (rest({u"is", u"good"}))
        read.state = RomState::Good;
    else if (rest({u"is", u"bad"}) || rest({u"not", u"found!"}))
        read.state = RomState::Bad;
    else if (rest({u"is", u"best", u"available"}))
        read.state = RomState::BestAvailable;
    else if (rest({u"has", u"no", u"roms!"}))
        read.state = RomState::NoRoms;
    else
        return std::nullopt;
    return read;
}

// Works in three steps: gather the lines on sets and on files, join each machine's file lines to
// its verdict, then add a verdict for every asked machine that got none. As the joining waits for
// the end of the output, file lines may come before or after the line on their set.
QHash<QString, RomVerdict> ParseVerifyRoms(const QByteArray& output, const QStringList& asked) {
    static const QRegularExpression unknown(
        QStringLiteral(R"re(^No matching systems found for '([^']+)')re"));
    static const QRegularExpression fileLine(QStringLiteral(R"re(^(\S+)\s+: (.+)$)re"));

    QHash<QString, QStringList> files; // machine -> MAME's lines on its files
    QHash<QString, RomVerdict> verdicts;
    const QStringList lines = QString::fromUtf8(output).split(u'\n');
    for (QString line : lines) {
        // Trimming also drops the carriage return of a Windows line end, and any padding before
        // the name that would keep the patterns from matching at the line's start.
        line = line.trimmed();
        QRegularExpressionMatch m;
        if (const std::optional<RomsetLine> read = ReadRomsetLine(line)) {
            RomVerdict& v = verdicts[read->machine];
            v.state = read->state;
            v.details = line;
        } else if ((m = unknown.match(line)).hasMatch()) {
            RomVerdict& v = verdicts[m.captured(1).toLower()];
            v.state = RomState::NotAMachine;
            v.details = line;
        } else if ((m = fileLine.match(line)).hasMatch()) {
            files[m.captured(1).toLower()] << m.captured(2);
        }
    }
    for (auto it = verdicts.begin(); it != verdicts.end(); ++it) {
        // The set's own line stays first and the file lines follow it, which RomCounts::Add relies
        // on. A good set without file lines keeps its line only if that holds a bracket, as the
        // one naming a parent does.
        const QStringList named = files.value(it.key());
        if (!named.isEmpty())
            it->details += u'\n' + named.join(u'\n');
        else if ((it->state == RomState::Good || it->state == RomState::BestAvailable) &&
                 !it->details.contains(u'['))
            it->details.clear(); // the state says it all (most games: kept small)
    }
    // Asked but left out: none of its files were found.
    for (const QString& name : asked) {
        // Verdicts are keyed in lower case, so a name asked as "PacMan" must be lowered before it
        // is looked up, or it would be taken as left out.
        const QString key = name.toLower();
        if (!verdicts.contains(key)) {
            RomVerdict& v = verdicts[key];
            v.state = RomState::Bad;
            v.details = QStringLiteral("romset \"%1\" not found!").arg(key);
        }
    }
    return verdicts;
}

namespace {

// FNV-1a over what was found in each folder: the same on every run and
// every system. stampOf(folder, name) looks for one file.
template <typename StampOf>
quint64 FilesDigest(const QString& machine, qsizetype folders, StampOf stampOf) {
    // The 64-bit FNV offset basis; the multiplier below is the matching prime. Products wrap
    // around at 64 bits, which is well defined for unsigned numbers. Each step takes in a whole
    // UTF-16 unit, not a byte.
    quint64 digest = 14695981039346656037ull;
    const auto add = [&digest](QStringView text) {
        for (QChar c : text) {
            digest = (digest ^ c.unicode()) * 1099511628211ull;
        }
        // Marks the end of one folder's text, so that the same characters divided differently
        // between two folders give another digest.
        digest = (digest ^ 0x1F) * 1099511628211ull;
    };
    for (qsizetype folder = 0; folder < folders; ++folder) {
        // A folder with nothing found still adds its "-", so adding, removing or reordering
        // folders changes the digest as well.
        QString found = QStringLiteral("-");
        for (const QString& name :
             {machine + QStringLiteral(".zip"), machine + QStringLiteral(".7z"), machine}) {
            const FileStamp stamp = stampOf(folder, name);
            if (stamp.exists) {
                found = name + u':' + QString::number(stamp.size) + u':' +
                        QString::number(stamp.modifiedNs);
                // The first of .zip, .7z and plain folder that exists stands for this ROM folder:
                // with pacman.zip there, a change to pacman.7z beside it leaves the digest as it
                // was.
                break;
            }
        }
        add(found);
    }
    return digest;
}

} // namespace

quint64 RomFilesStamp(const QString& machine, const QStringList& romFolders) {
    return FilesDigest(machine, romFolders.size(),
                       [&romFolders](qsizetype folder, const QString& name) {
                           return ReadFileStamp(QDir(romFolders[folder]).filePath(name));
                       });
}

// Keeps the order of romFolders, because Stamp asks for folders by number and their order is part
// of the digest.
RomFolderFiles::RomFolderFiles(const QStringList& romFolders) {
    for (const QString& folder : romFolders)
        m_folders.push_back(std::make_unique<FolderFiles>(folder));
}

// Defined here, where FolderFiles is a complete type, as the unique_ptrs need in order to delete
// it.
RomFolderFiles::~RomFolderFiles() = default;

quint64 RomFolderFiles::Stamp(const QString& machine) const {
    return FilesDigest(machine, qsizetype(m_folders.size()),
                       [this](qsizetype folder, const QString& name) {
                           return m_folders[size_t(folder)]->Stamp(name);
                       });
}

QString RomAuditCachePath(const QString& keptFolder) {
    return KeptFilePath(keptFolder, QStringLiteral("romaudit"));
}

namespace {

// One line of the kept verdicts: "name TAB state TAB stamp TAB details".
bool ReadVerdictLine(QByteArrayView line, QString* machine, RomVerdict* verdict) {
    // Finds the three TABs that part the four fields. For "pacman TAB good TAB 1f TAB" without the
    // blanks they are at 6, 11 and 14, which gives the key "good", the stamp 0x1f (31) and empty
    // details. The details can hold no TAB of their own, since Escape rewrote them.
    qsizetype tabs[3];
    qsizetype at = -1;
    for (qsizetype& tab : tabs) {
        tab = line.indexOf('\t', at + 1);
        // A search that finds nothing returns -1, which is never above at, so a line with too few
        // TABs is refused.
        if (tab <= at)
            return false;
        at = tab;
    }
    if (tabs[0] == 0)
        return false;
    const QByteArrayView key = line.sliced(tabs[0] + 1, tabs[1] - tabs[0] - 1);
    // A key found in no row leaves the state as the caller passed it in; if that is Unchecked, the
    // line is refused below.
    for (const StateName& s : kStates)
        if (key == QByteArrayView(s.key))
            verdict->state = s.state;
    bool ok = false;
    verdict->stamp = line.sliced(tabs[1] + 1, tabs[2] - tabs[1] - 1).toULongLong(&ok, 16);
    if (!ok || verdict->state == RomState::Unchecked)
        return false;
    const QByteArrayView details = line.sliced(tabs[2] + 1);
    if (!details.isEmpty())
        verdict->details = Unescape(QString::fromUtf8(details));
    *machine = QString::fromUtf8(line.first(tabs[0]));
    return true;
}

} // namespace

QHash<QString, RomVerdict> LoadRomAudit(const QString& cachePath, const MameIdentity& program) {
    // Another MAME's verdicts, or another format: all are asked again.
    QHash<QString, RomVerdict> verdicts;
    ReadKeptFile(cachePath, kHeading, program, [&](QByteArrayView line) {
        QString machine;
        RomVerdict verdict;
        // A line that cannot be read costs only its own verdict; the others are still loaded.
        if (ReadVerdictLine(line, &machine, &verdict))
            verdicts.insert(machine, std::move(verdict));
    });
    verdicts.squeeze();
    return verdicts;
}

Result SaveRomAudit(const QString& cachePath, const MameIdentity& program,
                    const QHash<QString, RomVerdict>& verdicts) {
    QByteArray bytes;
    for (auto it = verdicts.cbegin(); it != verdicts.cend(); ++it) {
        const char* key = nullptr;
        for (const StateName& s : kStates)
            if (s.state == it->state)
                key = s.key;
        if (!key)
            continue;
        // The stamp is written in base 16, and ReadVerdictLine must read it in the same base.
        bytes += it.key().toUtf8() + '\t' + key + '\t' + QByteArray::number(it->stamp, 16) + '\t' +
                 Escape(it->details).toUtf8() + '\n';
    }
    return SaveKeptFile(cachePath, kHeading, program, bytes);
}

} // namespace zarvel
