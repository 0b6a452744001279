/*
 * Notes where each machine's text lies in the history, information and command files, so that
 * showing one needs a seek and a single read. IndexXml and IndexDat walk a file line by line,
 * gather the names of an entry and give each of them the same stretch of bytes through Add. Sort
 * then sets the order that Find's binary search needs. ToKept and FromKept carry the index from
 * one start to the next, and IsCurrentFor tells whether it still fits the files. Offsets mean
 * something only for the very file they were taken from, so its stamp is stored with them and
 * compared before a text is read.
 */
#include "history_index.h"

#include <QFileInfo>
#include <algorithm>
#include <charconv>

namespace zarvel {

namespace {

// The value of the attribute name="..." inside a tag; empty for none.
QByteArrayView Attribute(QByteArrayView tag, QByteArrayView attribute) {
    qsizetype at = 0;
    while ((at = tag.indexOf(attribute, at)) >= 0) {
        // A blank must stand before the word, so that "name" is not found inside a longer
        // attribute such as "longname".
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t');
        // Moved on before the tests, so that each "continue" searches behind this match and the
        // loop ends.
        at += attribute.size();
        if (!starts || at + 1 >= tag.size() || tag[at] != '=')
            continue;
        const char quote = tag[at + 1];
        if (quote != '"' && quote != '\'')
            continue;
        const qsizetype end = tag.indexOf(quote, at + 2);
        // In system name="pacman" the word is at 7, "=" at 11 and the quotes at 12 and 19, which
        // gives the 6 bytes from 13. A value whose quote does not close on the line counts as
        // none.
        return end < 0 ? QByteArrayView() : tag.sliced(at + 2, end - at - 2);
    }
    return {};
}

bool IsTag(QByteArrayView rest, QByteArrayView name) {
    if (!rest.startsWith(name))
        return false;
    // The character after the name tells "system" from "systems". The end of the line counts as a
    // blank, for a tag that goes on in the next line.
    const char next = rest.size() > name.size() ? rest[name.size()] : ' ';
    return next == '>' || next == ' ' || next == '\t' || next == '/';
}

// The pieces of text between the separators.
QList<QByteArrayView> Fields(QByteArrayView text, char separator) {
    // Empty pieces are kept: "pacman,puckman," gives three, the last one empty. FromKept relies on
    // this when it counts fields.
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    for (qsizetype at; (at = text.indexOf(separator, start)) >= 0; start = at + 1)
        fields << text.sliced(start, at - start);
    fields << text.sliced(start);
    return fields;
}

// In the order of GameTextKind, by which it is indexed. These words are written to the kept index,
// and FromKept refuses an index with others.
const char* const kKindNames[kGameTextKinds] = {"history", "info", "commands"};

// Takes the text only if all of it is one number from 0 up to the largest qint64; an empty text, a
// blank, a sign "+" or a trailing letter gives nothing.
std::optional<qint64> Number(QByteArrayView text) {
    qint64 value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

std::array<HistoryIndex::IndexedFile, kGameTextKinds> FindHistoryFiles(const QStringList& folders) {
    std::array<HistoryIndex::IndexedFile, kGameTextKinds> files;
    const QStringList names[kGameTextKinds] = {
        {QStringLiteral("history.xml"), QStringLiteral("history.dat")},
        {QStringLiteral("mameinfo.dat")},
        {QStringLiteral("command.dat")}};
    for (int kind = 0; kind < kGameTextKinds; ++kind)
        for (const QString& folder : folders) {
            // The order of the folders comes before the order of the names: a history.dat in the
            // first folder wins over a history.xml in the second.
            if (!files[size_t(kind)].path.isEmpty())
                break;
            for (const QString& name : names[kind]) {
                const QString path = FindSupportFile(folder, name);
                if (path.isEmpty() || !QFileInfo(path).isFile())
                    continue;
                files[size_t(kind)] = {path, ReadFileStamp(path), name.endsWith(u".xml")};
                break;
            }
        }
    return files;
}

HistoryIndex HistoryIndex::Build(const QStringList& folders, const std::atomic<bool>* stop) {
    HistoryIndex index;
    const auto files = FindHistoryFiles(folders);
    for (int kind = 0; kind < kGameTextKinds; ++kind)
        if (!files[size_t(kind)].path.isEmpty())
            index.IndexFile(GameTextKind(kind), files[size_t(kind)].path, files[size_t(kind)].xml,
                            stop);
    index.Sort();
    return index;
}

void HistoryIndex::IndexFile(GameTextKind kind, const QString& path, bool xml,
                             const std::atomic<bool>* stop) {
    SupportFile opened = OpenSupportFile(path);
    if (!opened)
        return;
    // The stamp is the one taken at the opening, so it belongs to the bytes the offsets are
    // counted in. A file that does not open leaves the entry as it was.
    m_files[size_t(kind)] = {path, opened.stamp, xml};
    if (xml)
        IndexXml(kind, *opened.file, stop);
    else
        IndexDat(kind, *opened.file, stop);
    Sort();
}

// Appends without looking for the same name; a repeat is settled by Sort's stable order. Nothing
// is added once the index is full. The name's size is kept in eight bits, so callers pass names in
// MachineShortName's form.
void HistoryIndex::Add(GameTextKind kind, QByteArrayView name, qint64 offset, qint64 length) {
    if (qsizetype(m_records.size()) >= kMostIndexedNames || length < 0)
        return;
    Record record;
    record.offset = offset;
    record.nameAt = quint32(m_names.size());
    record.nameSize = quint8(name.size());
    // A text of 600 KB is entered as 512 KB, and Read takes that very length as the sign that the
    // text may be cut.
    record.length = quint32(std::min(length, kLongestGameText));
    record.kind = quint8(kind);
    m_names.append(name);
    m_records.push_back(record);
}

// Find compares in the same way, kind first and then the bytes of the name; the two must change
// together.
void HistoryIndex::Sort() {
    const auto name = [this](const Record& r) {
        return QByteArrayView(m_names.constData() + r.nameAt, r.nameSize);
    };
    // Stable: where a file names a machine twice, its first entry is found.
    std::stable_sort(m_records.begin(), m_records.end(), [&](const Record& a, const Record& b) {
        return a.kind != b.kind ? a.kind < b.kind : name(a) < name(b);
    });
}

namespace {

// What the reading of one file has seen of the entry it is in.
struct OpenEntry {
    std::vector<QByteArray> names;
    qint64 textAt = -1;    // the first byte of its text
    qint64 textEnd = -1;   // the byte after it, once its end was seen
    bool textNext = false; // (.dat) the text begins on the next line

    void Clear() { *this = OpenEntry(); }
    void Name(QByteArrayView text) {
        // A few thousand names in one entry are more than any real one has.
        if (const QByteArray name = MachineShortName(text); !name.isEmpty() && names.size() < 4096)
            names.push_back(name);
    }
};

} // namespace

void HistoryIndex::IndexXml(GameTextKind kind, QFile& file, const std::atomic<bool>* stop) {
    // MAME's history.xml: <entry><systems><system name="pacman"/>...
    // </systems><text>...</text></entry>. Tags are found in each line; no
    // document type is read and no entity is expanded.
    OpenEntry entry;
    bool inEntry = false;
    qint64 reached = 0;
    // Ends the entry: every name gets the same offset and length, and an entry without a text adds
    // nothing. The given end counts only where no "</text>" was seen.
    const auto close = [&](qint64 end) {
        if (inEntry && entry.textAt >= 0)
            for (const QByteArray& name : entry.names)
                Add(kind, name, entry.textAt,
                    (entry.textEnd >= 0 ? entry.textEnd : end) - entry.textAt);
        entry.Clear();
        inEntry = false;
    };
    ForEachSupportLine(
        file,
        [&](QByteArrayView line, qint64 at) {
            reached = at + line.size();
            for (qsizetype lt = line.indexOf('<'); lt >= 0; lt = line.indexOf('<', lt + 1)) {
                const QByteArrayView rest = line.sliced(lt + 1);
                // Inside a text only "</text>" and "</entry>" have a meaning, so a "<system"
                // written there adds no name.
                const bool inText = entry.textAt >= 0 && entry.textEnd < 0;
                // Tested before anything else, so that a text without its end tag stops here and
                // does not swallow the entries that follow.
                if (IsTag(rest, "/entry")) {
                    close(at + lt);
                } else if (inText) {
                    if (IsTag(rest, "/text"))
                        entry.textEnd = at + lt;
                } else if (IsTag(rest, "entry")) {
                    // Reached when the entry before had no "</entry>"; if its text was complete,
                    // it is still added.
                    close(at + lt);
                    inEntry = true;
                } else if (inEntry && IsTag(rest, "system")) {
                    const qsizetype end = rest.indexOf('>');
                    entry.Name(Attribute(end < 0 ? rest : rest.first(end), "name"));
                } else if (inEntry && entry.textAt < 0 && IsTag(rest, "text")) {
                    const qsizetype end = rest.indexOf('>');
                    // "<text/>" holds nothing and is passed over. For a line at 1000 with "<text>"
                    // at 2, end is 4 and the text begins at 1000 + 2 + 1 + 4 + 1 = 1008, just
                    // after the ">".
                    if (end >= 0 && !rest.first(end).endsWith('/'))
                        entry.textAt = at + lt + 1 + end + 1;
                }
            }
            return qsizetype(m_records.size()) < kMostIndexedNames;
        },
        stop);
    // A text that never ends runs to the end of what was read.
    close(reached);
}

void HistoryIndex::IndexDat(GameTextKind kind, QFile& file, const std::atomic<bool>* stop) {
    // The older form: "$info=pacman,puckman," then a "$bio" (history.dat),
    // "$mame" (mameinfo.dat) or "$cmd" (command.dat) line, the text, and
    // "$end". Other lists ("$nes=smb,") are software, not machines.
    OpenEntry entry;
    qint64 reached = 0;
    // The end is the start of the line that closes the entry, so that line is not part of the
    // text.
    const auto close = [&](qint64 end) {
        if (entry.textAt >= 0)
            for (const QByteArray& name : entry.names)
                Add(kind, name, entry.textAt, end - entry.textAt);
        entry.Clear();
    };
    ForEachSupportLine(
        file,
        [&](QByteArrayView line, qint64 at) {
            reached = at + line.size();
            // Done before the line is looked at: if it is already "$end", the text has length 0,
            // and the machine is indexed with an empty text.
            if (entry.textNext) {
                entry.textAt = at;
                entry.textNext = false;
            }
            if (!line.startsWith('$'))
                return true;
            if (line.startsWith("$end")) {
                close(at);
            } else if (const qsizetype eq = line.indexOf('=');
                       eq > 0 && (entry.textAt < 0 || line.first(eq) == "$info")) {
                close(at); // an entry without its "$end" ends where the next begins
                if (line.first(eq) == "$info")
                    for (const QByteArrayView name : Fields(line.sliced(eq + 1), ','))
                        entry.Name(name);
            } else if (!entry.names.empty() && entry.textAt < 0) {
                // Any other "$" line after a list of names serves as the heading, whatever its
                // word. Once the text has begun, such lines belong to it.
                entry.textNext = true;
            }
            return qsizetype(m_records.size()) < kMostIndexedNames;
        },
        stop);
    close(reached);
}

const HistoryIndex::Record* HistoryIndex::Find(GameTextKind kind, QStringView name) const {
    if (name.isEmpty() || name.size() > kLongestMachineName)
        return nullptr;
    const QByteArray key = MachineShortName(name.toLatin1());
    if (key.isEmpty())
        return nullptr;
    const auto nameOf = [this](const Record& r) {
        return QByteArrayView(m_names.constData() + r.nameAt, r.nameSize);
    };
    const quint8 k = quint8(kind);
    // Of equal records this gives the first, which after the stable sort is the first entry in the
    // file.
    const auto it = std::lower_bound(m_records.begin(), m_records.end(), key,
                                     [&](const Record& r, const QByteArray& n) {
                                         return r.kind != k ? r.kind < k : nameOf(r) < n;
                                     });
    // The search may end at the next name or the next kind, so both are compared.
    return it != m_records.end() && it->kind == k && nameOf(*it) == key ? &*it : nullptr;
}

bool HistoryIndex::Has(GameTextKind kind, QStringView name) const {
    return Find(kind, name) != nullptr;
}

std::optional<QString> HistoryIndex::Read(GameTextKind kind, QStringView name) const {
    const Record* record = Find(kind, name);
    if (!record)
        return QString();
    const IndexedFile& indexed = m_files[size_t(kind)];
    SupportFile opened = OpenSupportFile(indexed.path);
    // In a file that changed, the offset could point into another machine's entry, so nothing is
    // read from it.
    if (!opened || opened.stamp.size != indexed.stamp.size ||
        opened.stamp.modifiedNs != indexed.stamp.modifiedNs)
        return std::nullopt;
    // A seek and one bounded read.
    if (!opened.file->seek(record->offset))
        return std::nullopt;
    QByteArray bytes = opened.file->read(record->length);
    if (record->length >= kLongestGameText && bytes.lastIndexOf('\n') > 0)
        bytes.truncate(bytes.lastIndexOf('\n')); // no character cut at the bound
    // Decoded only after the cut, since offset and length count bytes of the file and not
    // characters.
    const QString text = indexed.xml ? DecodeXmlText(bytes) : SupportText(bytes);
    return text.trimmed();
}

qint64 HistoryIndex::MemoryBytes() const {
    return qint64(m_records.capacity() * sizeof(Record)) + m_names.capacity();
}

// Goes through the text once and never looks again at what it wrote, so "&amp;lt;" becomes "&lt;"
// and not "<".
QString DecodeXmlText(QByteArrayView bytes) {
    const QString text = SupportText(bytes);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype semi = text[i] == u'&' ? text.indexOf(u';', i) : -1;
        // A plain "&" with a semicolon far behind it is no entity. The longest reference needed
        // still fits: in "&#x10FFFF;" the semicolon is 9 characters on.
        if (semi < 0 || semi - i > 10) {
            out += text[i];
            continue;
        }
        const QStringView name = QStringView(text).sliced(i + 1, semi - i - 1);
        static const std::pair<const char16_t*, char16_t> kNamed[] = {
            {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
        std::optional<char32_t> c;
        for (const auto& [entity, character] : kNamed)
            if (name == QStringView(entity))
                c = character;
        if (!c && name.startsWith(u'#')) {
            bool ok = false;
            // "&#x41;" is read as hexadecimal and "&#65;" as decimal, both giving "A". With a
            // capital "X" the decimal reading fails and the text stays.
            const uint n = name.startsWith(u"#x") ? name.sliced(2).toUInt(&ok, 16)
                                                  : name.sliced(1).toUInt(&ok, 10);
            // Zero, the surrogates and numbers beyond Unicode's last are no characters to write,
            // so such references stay as they are.
            if (ok && n > 0 && n <= 0x10FFFF && (n < 0xD800 || n > 0xDFFF))
                c = char32_t(n);
        }
        if (!c) { // an entity no document defines here stays as written
            // Only the "&" is written and the search goes on right after it, so in "&foo&amp;" the
            // second entity is still decoded.
            out += text[i];
            continue;
        }
        out += QString::fromUcs4(&*c, 1);
        // The loop's own step then passes the semicolon.
        i = semi;
    }
    return out;
}

namespace {

// Five numbers, in the order in which FromKept reads them back. Whether the file exists is not
// written; FromKept tells it from the path.
QByteArray StampText(const FileStamp& stamp) {
    return QByteArray::number(stamp.size) + ' ' + QByteArray::number(stamp.modifiedNs) + ' ' +
           QByteArray::number(stamp.changedNs) + ' ' + QByteArray::number(stamp.inode) + ' ' +
           QByteArray::number(stamp.device);
}

bool SameFiles(const HistoryIndex::IndexedFile& a, const HistoryIndex::IndexedFile& b) {
    // Where neither side has a file the stamps say nothing, so only the paths and the form are
    // compared.
    return a.path == b.path && a.xml == b.xml && (a.path.isEmpty() || a.stamp == b.stamp);
}

} // namespace

QByteArray HistoryIndex::ToKept() const {
    // One line a file ("file KIND XML STAMP... PATH"), then one a machine
    // ("NAME KIND OFFSET LENGTH"), in the index's order.
    QByteArray out;
    out.reserve(qsizetype(m_records.size()) * 28);
    for (int kind = 0; kind < kGameTextKinds; ++kind) {
        const IndexedFile& f = m_files[size_t(kind)];
        // The path is written in hexadecimal, so that a blank or a line end in it cannot break the
        // fields. A kind without a file has its line too, with an empty last field.
        out += "file " + QByteArray(kKindNames[kind]) + ' ' + (f.xml ? '1' : '0') + ' ' +
               StampText(f.stamp) + ' ' + f.path.toUtf8().toHex() + '\n';
    }
    for (const Record& r : m_records) {
        out.append(QByteArrayView(m_names.constData() + r.nameAt, r.nameSize));
        out += ' ' + QByteArray::number(r.kind) + ' ' + QByteArray::number(r.offset) + ' ' +
               QByteArray::number(r.length) + '\n';
    }
    return out;
}

// Takes the content whole or not at all: one line that does not fit gives nothing. The first three
// lines that are not empty must be the files, in the order of their kinds.
std::optional<HistoryIndex> HistoryIndex::FromKept(QByteArrayView content) {
    HistoryIndex index;
    int files = 0;
    for (const QByteArrayView line : Fields(content, '\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArrayView> f = Fields(line, ' ');
        if (files < kGameTextKinds) {
            // The files, in the order of their kinds.
            if (f.size() != 9 || f[0] != "file" || f[1] != kKindNames[files])
                return std::nullopt;
            IndexedFile& file = index.m_files[size_t(files++)];
            file.xml = f[2] == "1";
            std::optional<qint64> n[5];
            for (int i = 0; i < 5; ++i)
                if (!(n[i] = Number(f[3 + i])))
                    return std::nullopt;
            file.stamp = {true, *n[0], *n[1], *n[2], quint64(*n[3]), quint64(*n[4])};
            file.path = QString::fromUtf8(QByteArray::fromHex(f[8].toByteArray()));
            file.stamp.exists = !file.path.isEmpty();
            continue;
        }
        // With any other count of fields all three stay empty, and the test below refuses the
        // line.
        const std::optional<qint64> kind = f.size() == 4 ? Number(f[1]) : std::nullopt;
        const std::optional<qint64> offset = f.size() == 4 ? Number(f[2]) : std::nullopt;
        const std::optional<qint64> length = f.size() == 4 ? Number(f[3]) : std::nullopt;
        // The name must already be in the form Find makes of its key, or it could never be found.
        // The count is tested here because Add would drop the record without a word.
        if (!kind || *kind >= kGameTextKinds || !offset || !length || *length > kLongestGameText ||
            MachineShortName(f[0]) != f[0] ||
            qsizetype(index.m_records.size()) >= kMostIndexedNames)
            return std::nullopt;
        index.Add(GameTextKind(*kind), f[0], *offset, *length);
    }
    if (files != kGameTextKinds)
        return std::nullopt;
    // The search depends on the order, so it is made anew rather than taken from the content;
    // records for the same machine keep their places.
    index.Sort();
    return index;
}

// Chooses the files afresh, so a history.xml newly put beside an indexed history.dat also makes
// the index out of date, though the old file is unchanged.
bool HistoryIndex::IsCurrentFor(const QStringList& folders) const {
    const auto now = FindHistoryFiles(folders);
    for (int kind = 0; kind < kGameTextKinds; ++kind)
        if (!SameFiles(now[size_t(kind)], m_files[size_t(kind)]))
            return false;
    return true;
}

} // namespace zarvel
