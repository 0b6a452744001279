#include "ini_document.h"

#include <QCoreApplication>
#include <QStringEncoder>
#include <algorithm>
#include <charconv>
#include <cstring>

namespace zarvel {

namespace {

inline char16_t FoldUnit(char16_t c) {
    if (c < 128)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return char16_t(QChar::toCaseFolded(char32_t(c)));
}

// Names and lines are read four UTF-16 units at a time, as one 64-bit word
// (a settings file is mostly ASCII: keys such as ITEM12345, records of
// plain text), with a unit at a time only where a word needs a closer look.
constexpr quint64 Lanes(quint64 unit) {
    return unit * 0x0001000100010001ull;
}

inline quint64 LoadUnits(const QChar* at) {
    quint64 word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The four units folded as FoldUnit folds each: ASCII letters in one step,
// a word with any other unit through FoldUnit.
inline quint64 FoldedUnits(const QChar* at) {
    const quint64 word = LoadUnits(at);
    if ((word & Lanes(0xFF80)) == 0) {
        // Bit 7 of a lane is set from 'A' up in the first sum and past 'Z'
        // in the second; units below 0x80 never carry into the next lane.
        const quint64 upper =
            (word + Lanes(0x80 - u'A')) & ~(word + Lanes(0x80 - u'Z' - 1)) & Lanes(0x80);
        return word | (upper >> 2);
    }
    char16_t folded[4];
    for (int i = 0; i < 4; ++i)
        folded[i] = FoldUnit(at[i].unicode());
    quint64 result;
    std::memcpy(&result, folded, sizeof result);
    return result;
}

// Whether one of the four units may be a line break: true for every unit
// below 0x0E, so a tab costs a closer look but a break is never missed.
inline bool MayHoldLineBreak(quint64 word) {
    return ((word - Lanes(0x0E)) & ~word & Lanes(0x8000)) != 0;
}

bool HasLineBreak(QStringView text) {
    // Qt's search for one character is vectorised: two of them beat one
    // loop that looks for both.
    return text.contains(u'\n') || text.contains(u'\r');
}

// A surrogate without its partner cannot be encoded in any of the file's
// encodings and so could never be found again under that name.
bool HasUnpairedSurrogate(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

} // namespace

QStringView TrimIniBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsIniBlank(text[begin]))
        ++begin;
    while (end > begin && IsIniBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

static bool IniKeyShapeOk(QStringView key) {
    // The usual key in one look: it starts and ends with no blank, does
    // not start with "[" or ";", and holds no "=" and no surrogate.
    if (!key.isEmpty() && !IsIniBlank(key.front()) && !IsIniBlank(key.back()) &&
        key.front() != u'[' && key.front() != u';') {
        bool plain = true;
        for (QChar c : key)
            plain &= c != u'=' && !c.isSurrogate();
        if (plain)
            return true;
    }
    const QStringView trimmed = TrimIniBlanks(key);
    return !trimmed.isEmpty() && !key.contains(u'=') && !trimmed.startsWith(u'[') &&
           !trimmed.startsWith(u';') && !HasUnpairedSurrogate(key);
}

QString ValidateIniWrite(QStringView section, QStringView key, QStringView value) {
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        return QCoreApplication::translate(
            "IniDocument", "The text holds a line break, which the settings file cannot store.");
    const QStringView trimmedSection = TrimIniBlanks(section);
    if (trimmedSection.isEmpty() || section.contains(u']') || HasUnpairedSurrogate(section))
        return QCoreApplication::translate(
                   "IniDocument", "The section name \"%1\" cannot be stored in the settings file.")
            .arg(section);
    if (!IniKeyShapeOk(key))
        return QCoreApplication::translate(
                   "IniDocument", "The key name \"%1\" cannot be stored in the settings file.")
            .arg(key);
    return {};
}

void IniLines::Reserve(qsizetype lines, qsizetype characters) {
    m_entries.reserve(std::size_t(lines));
    if (m_text.size() < characters)
        m_text.resize(characters);
}

// A place for so many more characters; the buffer grows by half when full.
QChar* IniLines::Room(qsizetype characters) {
    if (m_used + characters > m_text.size())
        m_text.resize(std::max(m_used + characters, m_text.size() + m_text.size() / 2 + 64));
    return m_text.data() + m_used;
}

void IniLines::Add(QStringView key, QStringView value) {
    AddLine(key, {}, value);
}

void IniLines::Add(QStringView prefix, qint64 n, QStringView value) {
    // The number as NumberText writes it, without a string of its own.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    AddLine(prefix, QLatin1StringView(digits, end - digits), value);
}

void IniLines::AddLine(QStringView key, QLatin1StringView keyEnd, QStringView value) {
    if (const qsizetype nul = key.indexOf(QChar(0)); nul >= 0) {
        key = key.first(nul); // the key ends there
        keyEnd = {};
    }
    const qsizetype keyLength = key.size() + keyEnd.size();
    const qsizetype length = keyLength + 1 + value.size();
    QChar* out = Room(length);
    out = std::copy(key.begin(), key.end(), out);
    for (const char c : keyEnd)
        *out++ = QLatin1Char(c);
    *out++ = u'=';
    std::copy(value.begin(), value.end(), out);
    m_entries.push_back(Entry{m_used, keyLength, length});
    m_used += length;
}

QStringView IniLines::LineAt(qsizetype i) const {
    const Entry& entry = m_entries[std::size_t(i)];
    return Text().sliced(entry.start, entry.length);
}

QStringView IniLines::Key(qsizetype i) const {
    return LineAt(i).first(m_entries[std::size_t(i)].keyLength);
}

QStringView IniLines::Value(qsizetype i) const {
    return LineAt(i).sliced(m_entries[std::size_t(i)].keyLength + 1);
}

QString ValidateIniLines(QStringView section, const IniLines& lines) {
    if (lines.size() == 0)
        return {};
    // Most saves hold no refused text at all: one look at the whole buffer
    // for line breaks, the section once, then only each key's shape.
    const bool breaks = HasLineBreak(lines.Text());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView key = lines.Key(i);
        if (i == 0 || breaks || !IniKeyShapeOk(key)) {
            QString refusal = ValidateIniWrite(section, key, lines.Value(i));
            if (!refusal.isEmpty())
                return refusal;
        }
    }
    return {};
}

bool operator==(const IniDocument::Name& a, const IniDocument::Name& b) {
    const qsizetype size = a.text.size();
    if (size != b.text.size())
        return false;
    const QChar* pa = a.text.data();
    const QChar* pb = b.text.data();
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        if (LoadUnits(pa + i) != LoadUnits(pb + i) && FoldedUnits(pa + i) != FoldedUnits(pb + i))
            return false;
    }
    for (; i < size; ++i) {
        if (FoldUnit(pa[i].unicode()) != FoldUnit(pb[i].unicode()))
            return false;
    }
    return true;
}

size_t qHash(const IniDocument::Name& name, size_t seed) {
    // The folded text four units a word, each word mixed in; names that
    // compare equal fold to the same words.
    const qsizetype size = name.text.size();
    const QChar* p = name.text.data();
    quint64 h = seed ^ 0xcbf29ce484222325ull ^ quint64(size);
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        h = (h ^ FoldedUnits(p + i)) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 29;
    }
    for (; i < size; ++i)
        h = (h ^ FoldUnit(p[i].unicode())) * 0x100000001b3ull;
    // The hash picks buckets by its low bits: a final mix spreads every bit
    // there, so keys that differ at the end ("ITEM10", "ITEM11") do not
    // crowd together.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return size_t(h);
}

IniDocument IniDocument::Parse(QByteArray bytes) {
    IniDocument doc;
    DecodedText decoded = DecodeSettingsText(bytes);
    // The file's bytes are let go once decoded (when the caller handed them
    // over), so that they and the index are never held at once.
    bytes = QByteArray();
    doc.m_text = std::move(decoded.text);
    doc.m_encoding = decoded.encoding;
    doc.m_trailing = std::move(decoded.trailing);

    const QChar* data = doc.m_text.constData();
    const qsizetype size = doc.m_text.size();
    doc.m_lines.reserve(std::size_t(size / 128 + 4));
    // Key lines are indexed once their section's count is known, so that
    // each section's index is made at its size instead of growing.
    std::vector<std::pair<int, int>> keyLines; // section, line
    std::vector<int> keysOf;                   // count for each section
    int current = -1;                          // the section that key lines belong to, -1 when none
    qsizetype pos = 0;
    while (pos < size) {
        const Line line = NextLine(data, size, pos);
        if (doc.m_lines.empty() && line.eol != NoEol)
            doc.m_newLineEol = line.eol;
        const QStringView content = TrimIniBlanks(QStringView(data + line.start, line.length));
        const bool header = !content.isEmpty() && content[0] == u'[';
        const bool key = !header && current >= 0 && !content.isEmpty() && content[0] != u';';
        if (!header && !key) {
            doc.appendInertLine(line);
            continue;
        }
        if (doc.m_lines.size() == doc.m_lines.capacity()) {
            // More room in proportion to the part of the text read so far,
            // rather than twice the room: about once, and about enough.
            const double share = double(size) / double(std::max<qsizetype>(pos, 1));
            doc.m_lines.reserve(std::size_t(double(doc.m_lines.size()) * share * 1.05) + 16);
        }
        const int id = doc.appendParsedLine(line);
        if (header) {
            current = doc.indexSection(content, id);
            keysOf.resize(doc.m_sections.size());
        } else {
            keyLines.emplace_back(current, id);
            ++keysOf[std::size_t(current)];
        }
    }
    for (std::size_t section = 0; section < keysOf.size(); ++section)
        doc.m_sections[section].keys.reserve(keysOf[section]);
    for (const auto& [section, id] : keyLines)
        doc.indexKey(section, TrimIniBlanks(doc.lineText(doc.m_lines[std::size_t(id)])), id);
    if (!doc.m_lines.empty()) {
        doc.m_first = 0;
        doc.m_last = int(doc.m_lines.size()) - 1;
    }
    return doc;
}

// The line that starts at pos, and pos moved past its line break.
IniDocument::Line IniDocument::NextLine(const QChar* data, qsizetype size, qsizetype& pos) {
    qsizetype end = pos;
    for (;;) {
        while (end + 4 <= size && !MayHoldLineBreak(LoadUnits(data + end)))
            end += 4;
        const qsizetype stop = std::min(end + 4, size);
        while (end < stop && data[end] != u'\n' && data[end] != u'\r')
            ++end;
        if (end < stop || end >= size)
            break;
    }
    Line line;
    line.start = pos;
    line.length = end - pos;
    if (end >= size) {
        pos = end;
    } else if (data[end] == u'\r' && end + 1 < size && data[end + 1] == u'\n') {
        line.eol = CrLf;
        pos = end + 2;
    } else {
        line.eol = data[end] == u'\r' ? Cr : Lf;
        pos = end + 1;
    }
    return line;
}

int IniDocument::appendParsedLine(const Line& line) {
    const int id = int(m_lines.size());
    if (id > 0)
        m_lines.back().next = id;
    m_lines.push_back(line);
    m_lines.back().inert = false;
    return id;
}

// Lines that no read or write ever looks at (blank lines, comments, lines
// outside any section or in a repeated section) are kept as one span of the
// text with the line breaks inside it, so that a file of many such lines
// costs no memory per line.
void IniDocument::appendInertLine(const Line& line) {
    if (!m_lines.empty() && m_lines.back().inert) {
        Line& span = m_lines.back();
        span.length = line.start + line.length - span.start;
        span.eol = line.eol;
        return;
    }
    appendParsedLine(line);
    m_lines.back().inert = true;
}

int IniDocument::indexSection(QStringView content, int id) {
    QStringView name = content.sliced(1);
    const qsizetype close = name.indexOf(u']');
    if (close >= 0)
        name = name.first(close);
    const Name folded{TrimIniBlanks(name)};
    if (m_sectionIndex.contains(folded))
        return -1; // only the first section of a name is ever used
    const int section = int(m_sections.size());
    m_sections.push_back(Section{id, {}});
    m_sectionIndex.insert(folded, section);
    return section;
}

void IniDocument::indexKey(int section, QStringView content, int id) {
    const qsizetype eq = content.indexOf(u'=');
    Section& sec = m_sections[std::size_t(section)];
    const Name key{TrimIniBlanks(eq >= 0 ? content.first(eq) : content)};
    // The first line of a key wins. One look-up: a new entry starts as 0,
    // which no key line can be (a section header always comes first).
    int& line = sec.keys[key];
    if (line == 0)
        line = id;
    sec.lastKeyLine = id;
}

QStringView IniDocument::lineText(const Line& line) const {
    const QChar* base =
        line.replaced >= 0 ? m_strings[line.replaced].constData() : m_text.constData();
    return QStringView(base + line.start, line.length);
}

int IniDocument::sectionOf(QStringView section) const {
    const auto it = m_sectionIndex.constFind(Name{TrimIniBlanks(section)});
    return it == m_sectionIndex.cend() ? -1 : *it;
}

std::optional<QStringView> IniDocument::Value(QStringView section, QStringView key) const {
    const int found = sectionOf(section);
    if (found < 0)
        return std::nullopt;
    const Section& sec = m_sections[std::size_t(found)];
    const auto keyIt = sec.keys.constFind(Name{TrimIniBlanks(key)});
    if (keyIt == sec.keys.cend())
        return std::nullopt;
    return ValueOfLine(lineText(m_lines[*keyIt]));
}

void IniDocument::ForEachValue(const std::function<void(QStringView section, QStringView key,
                                                        QStringView value)>& take) const {
    for (auto section = m_sectionIndex.cbegin(); section != m_sectionIndex.cend(); ++section) {
        const Section& sec = m_sections[std::size_t(*section)];
        for (auto key = sec.keys.cbegin(); key != sec.keys.cend(); ++key) {
            if (const auto value = ValueOfLine(lineText(m_lines[*key])))
                take(section.key().text, key.key().text, *value);
        }
    }
}

// The value of a key line: after its "=", without the blanks around it and
// without one pair of outer quotes; nothing when the line has no "=".
std::optional<QStringView> IniDocument::ValueOfLine(QStringView line) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    QStringView value = TrimIniBlanks(line.sliced(eq + 1));
    if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0])
        value = value.sliced(1, value.size() - 2);
    return value;
}

// The name as it stands in a line of the document, so that the index can
// keep a view of it: the key before the "=" of a key line, or the name
// between the brackets of a header.
QStringView IniDocument::storedName(int line, QStringView name) const {
    const QStringView text = lineText(m_lines[line]);
    const qsizetype at = text.indexOf(TrimIniBlanks(name));
    return at >= 0 ? text.sliced(at, TrimIniBlanks(name).size()) : TrimIniBlanks(name);
}

int IniDocument::appendLine(const QString& text, Eol eol) {
    m_strings.push_back(text);
    const int id = appendSharedLine(int(m_strings.size()) - 1, 0, text.size());
    m_lines[id].eol = eol;
    return id;
}

// A new line whose text is part of a string that the document keeps.
int IniDocument::appendSharedLine(int string, qsizetype start, qsizetype length) {
    Line line;
    line.replaced = string;
    line.start = start;
    line.length = length;
    line.viewed = true;
    line.eol = m_newLineEol;
    m_lines.push_back(line);
    return int(m_lines.size()) - 1;
}

// Gives an existing line new text. The index keeps viewing the old text,
// which names the same key, so that text is never overwritten in place
// while anything views it.
void IniDocument::replaceLine(Line& line, QString text) {
    line.start = 0;
    line.length = text.size();
    if (line.replaced >= 0 && !line.viewed) {
        m_strings[line.replaced] = std::move(text);
        return;
    }
    m_strings.push_back(std::move(text));
    line.replaced = int(m_strings.size()) - 1;
    line.viewed = false;
}

void IniDocument::insertAfter(int anchor, int id) {
    Line& a = m_lines[anchor];
    if (a.eol == NoEol) {
        // The anchor ended the file without a line break: it gets one, and
        // the new line now ends the file without one.
        a.eol = m_newLineEol;
        m_lines[id].eol = NoEol;
    }
    m_lines[id].next = a.next;
    a.next = id;
    if (m_last == anchor)
        m_last = id;
}

void IniDocument::noteText(QStringView text) {
    if (IsWindows1252(m_encoding) && !FitsWindows1252(text)) { // the whole file moves to UTF-8,
        m_encoding =
            m_encoding == TextEncoding::Windows1252Bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
        m_changed = true;
    }
}

void IniDocument::Set(const QString& section, const QString& key, const QString& value) {
    noteText(section);
    noteText(key);
    noteText(value);
    QString lineText;
    lineText.reserve(key.size() + 1 + value.size());
    lineText.append(key).append(u'=').append(value);
    const int found = sectionOf(section);
    if (found >= 0) {
        Section& sec = m_sections[std::size_t(found)];
        const auto keyIt = sec.keys.constFind(Name{TrimIniBlanks(key)});
        if (keyIt != sec.keys.cend()) {
            Line& line = m_lines[*keyIt];
            if (this->lineText(line) != lineText) {
                replaceLine(line, std::move(lineText));
                m_changed = true;
            }
            return;
        }
        m_changed = true;
        const int id = appendLine(lineText, m_newLineEol);
        insertAfter(sec.lastKeyLine, id);
        sec.keys.insert(Name{storedName(id, key)}, id);
        sec.lastKeyLine = id;
        return;
    }

    // A new section goes at the end of the file, on a line of its own.
    m_changed = true;
    if (m_last >= 0 && m_lines[m_last].eol == NoEol)
        m_lines[m_last].eol = m_newLineEol;
    const int header = appendLine(u'[' + section + u']', m_newLineEol);
    const int keyLine = appendLine(lineText, m_newLineEol);
    m_lines[header].next = keyLine;
    if (m_last >= 0)
        m_lines[m_last].next = header;
    else
        m_first = header;
    m_last = keyLine;
    Section sec;
    sec.lastKeyLine = keyLine;
    sec.keys.insert(Name{storedName(keyLine, key)}, keyLine);
    m_sectionIndex.insert(Name{storedName(header, section)}, int(m_sections.size()));
    m_sections.push_back(std::move(sec));
}

void IniDocument::SetLines(const QString& section, IniLines&& lines) {
    if (lines.size() == 0)
        return;
    noteText(section);
    if (IsWindows1252(m_encoding))
        noteText(lines.Text());
    qsizetype first = 0;
    if (sectionOf(section) < 0) {
        // A new section: the first line makes it, as a single write does.
        Set(section, lines.Key(0).toString(), lines.Value(0).toString());
        first = 1;
    }
    Section& sec = m_sections[std::size_t(sectionOf(section))];
    const int shared = int(m_strings.size());
    lines.m_text.truncate(lines.m_used);
    m_strings.push_back(std::move(lines.m_text));
    bool used = false;
    for (qsizetype i = first; i < lines.size(); ++i) {
        const IniLines::Entry& entry = lines.m_entries[std::size_t(i)];
        const QStringView text = QStringView(m_strings[shared]).sliced(entry.start, entry.length);
        const QStringView key = text.first(entry.keyLength);
        const auto keyIt = sec.keys.constFind(Name{TrimIniBlanks(key)});
        if (keyIt != sec.keys.cend()) {
            Line& line = m_lines[*keyIt];
            if (lineText(line) == text)
                continue; // the same bytes either way
            if (line.replaced >= 0 && !line.viewed)
                m_strings[line.replaced].clear(); // nothing else views it
            line.replaced = shared;
            line.start = entry.start;
            line.length = entry.length;
            line.viewed = true;
            used = true;
            continue;
        }
        const int id = appendSharedLine(shared, entry.start, entry.length);
        insertAfter(sec.lastKeyLine, id);
        sec.keys.insert(Name{storedName(id, key)}, id);
        sec.lastKeyLine = id;
        used = true;
    }
    if (used)
        m_changed = true;
    else
        m_strings.pop_back(); // every line already read the same
}

std::vector<QStringView> IniDocument::NumberedValues(QStringView section,
                                                     QStringView prefix) const {
    std::vector<QStringView> values;
    const int found = sectionOf(section);
    if (found < 0)
        return values;
    const Section& sec = m_sections[std::size_t(found)];
    // Each key of the section that a look-up of prefix followed by a number
    // would find: the prefix in any case, then the number as NumberText
    // writes it (no sign, no leading zero). Numbers at or past the count of
    // keys can never be reached without a gap.
    const Name folded{prefix};
    const std::size_t limit = std::size_t(sec.keys.size());
    std::vector<int> lineOf(limit, -1);
    for (auto it = sec.keys.cbegin(); it != sec.keys.cend(); ++it) {
        const QStringView key = it.key().text;
        if (key.size() <= prefix.size() || !(Name{key.first(prefix.size())} == folded))
            continue;
        const QStringView digits = key.sliced(prefix.size());
        if (digits.size() > 1 && digits[0] == u'0')
            continue;
        std::size_t n = 0;
        bool number = digits.size() <= 18;
        for (QChar c : digits) {
            if (c < u'0' || c > u'9') {
                number = false;
                break;
            }
            n = n * 10 + std::size_t(c.unicode() - u'0');
        }
        if (number && n < limit)
            lineOf[n] = *it;
    }
    for (const int id : lineOf) {
        if (id < 0)
            break;
        const std::optional<QStringView> value = ValueOfLine(lineText(m_lines[id]));
        if (!value)
            break;
        values.push_back(*value);
    }
    return values;
}

template <class Take> void IniDocument::forEachPiece(Take take) const {
    for (int id = m_first; id >= 0; id = m_lines[id].next) {
        const Line& line = m_lines[id];
        take(lineText(line));
        switch (line.eol) {
        case CrLf:
            take(u"\r\n");
            break;
        case Lf:
            take(u"\n");
            break;
        case Cr:
            take(u"\r");
            break;
        case NoEol:
            break;
        }
    }
}

QByteArray IniDocument::EncodeWhole() const {
    qsizetype chars = 0;
    forEachPiece([&](QStringView piece) { chars += piece.size(); });
    QString text;
    text.reserve(chars);
    forEachPiece([&](QStringView piece) { text += piece; });
    return EncodeSettingsText(text, m_encoding, m_trailing);
}

bool IniDocument::SerializeTo(
    const std::function<bool(const char* data, qsizetype size)>& write) const {
    // Any encoding but UTF-8 is encoded at once; so is text that ends in half
    // a surrogate pair (the encoder would wait for the other half for ever;
    // encoded at once, the lone half is marked as an error).
    bool endsInHalfPair = false;
    forEachPiece([&](QStringView piece) {
        if (!piece.isEmpty())
            endsInHalfPair = piece.back().isHighSurrogate();
    });
    if ((m_encoding != TextEncoding::Utf8 && m_encoding != TextEncoding::Utf8Bom) ||
        endsInHalfPair) {
        const QByteArray bytes = EncodeWhole();
        return write(bytes.constData(), bytes.size());
    }
    if (m_encoding == TextEncoding::Utf8Bom && !write("\xEF\xBB\xBF", 3))
        return false;
    // UTF-8 is encoded piece by piece, so a save never holds the whole text
    // a second time. The encoder keeps its state between slices (a pair
    // split between two is encoded whole), so the bytes are those of
    // encoding the text at once. Slices are gathered in one buffer, written
    // whenever the next might not fit.
    constexpr qsizetype kSlice = 16384;
    QStringEncoder encoder(QStringEncoder::Utf8);
    QByteArray buffer(4 * encoder.requiredSpace(kSlice), Qt::Uninitialized);
    qsizetype used = 0;
    bool ok = true;
    const auto flush = [&] {
        ok = ok && (used == 0 || write(buffer.constData(), used));
        used = 0;
    };
    forEachPiece([&](QStringView piece) {
        while (ok && !piece.isEmpty()) {
            const QStringView slice = piece.first(std::min(piece.size(), kSlice));
            if (used + encoder.requiredSpace(slice.size()) > buffer.size())
                flush();
            used = encoder.appendToBuffer(buffer.data() + used, slice) - buffer.constData();
            piece = piece.sliced(slice.size());
        }
    });
    flush();
    return ok;
}

QByteArray IniDocument::Serialize() const {
    QByteArray out;
    SerializeTo([&out](const char* data, qsizetype size) {
        out.append(data, size);
        return true;
    });
    return out;
}

} // namespace zarvel
