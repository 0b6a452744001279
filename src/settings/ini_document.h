#pragma once

#include "text_codec.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zarvel {

// Many "key=value" lines for one section, gathered in one buffer so that a
// write of thousands of keys costs a handful of allocations. A key ends at
// its first NUL; a value is kept whole, NUL and all, since these lines carry
// values as the file held them (a record read with a NUL inside goes back
// byte for byte). Text that a user or MAME gives is checked before it gets
// here.
class IniLines {
public:
    // Room for this many lines and characters, so that adding them
    // allocates nothing more.
    void Reserve(qsizetype lines, qsizetype characters);
    void Add(QStringView key, QStringView value);
    // The key is the prefix followed by n in decimal ("ITEM12").
    void Add(QStringView prefix, qint64 n, QStringView value);

    qsizetype size() const { return qsizetype(m_entries.size()); }
    QStringView Key(qsizetype i) const;
    QStringView Value(qsizetype i) const;

private:
    friend class IniDocument;
    friend QString ValidateIniLines(QStringView section, const IniLines& lines);
    struct Entry {
        qsizetype start = 0;
        qsizetype keyLength = 0;
        qsizetype length = 0; // the whole line
    };
    void AddLine(QStringView key, QLatin1StringView keyEnd, QStringView value);
    QChar* Room(qsizetype characters);
    QStringView Text() const { return QStringView(m_text).first(m_used); }
    QStringView LineAt(qsizetype i) const;
    QString m_text; // m_used characters of it are lines
    qsizetype m_used = 0;
    std::vector<Entry> m_entries;
};

// One settings file held in memory: its text, its lines and an index of its
// sections and keys. It reads and edits the file the way the Windows profile
// functions do, and writes back every byte that no edit touched.
//
// Lines form a linked list so that a new key can be inserted behind the last
// key of its section in constant time; lines that were never edited are kept
// as positions in the original text.
class IniDocument {
public:
    IniDocument() = default;
    static IniDocument Parse(QByteArray bytes);

    // The stored value of the key in the first section of that name, without
    // the blanks around it and without one pair of outer quotes. Empty when
    // the section or the key is missing, or the key's line has no "=".
    std::optional<QStringView> Value(QStringView section, QStringView key) const;
    // Whether the document has a section of that name (any case).
    bool HasSection(QStringView section) const { return sectionOf(section) >= 0; }
    // Every key that Value finds, with its section's and its own name as
    // stored and the value Value gives; in no particular order.
    void ForEachValue(const std::function<void(QStringView section, QStringView key,
                                               QStringView value)>& take) const;

    // Stores value under key, as WritePrivateProfileString does. The caller
    // has checked the names and the value (see ValidateWrite).
    void Set(const QString& section, const QString& key, const QString& value);
    // Stores every line under its key, with the same result as Set for each
    // in turn, but sharing one buffer; a line that already reads the same
    // is left alone. The caller has checked every text.
    void SetLines(const QString& section, IniLines&& lines);

    // The values of prefix0, prefix1, ... in section, as Value gives them,
    // up to the first of those keys that is missing or has no "=": one pass
    // over the section's index instead of one look-up each.
    std::vector<QStringView> NumberedValues(QStringView section, QStringView prefix) const;

    QByteArray Serialize() const;
    // The same bytes, handed to write a piece at a time (a UTF-8 file is
    // encoded in small slices, so that its bytes are never held whole);
    // false as soon as write gave false.
    bool SerializeTo(const std::function<bool(const char* data, qsizetype size)>& write) const;
    TextEncoding encoding() const { return m_encoding; }
    // Whether a write changed what the document would serialize to since
    // it was parsed (a write of what a line already reads changes nothing).
    bool Changed() const { return m_changed; }
    // Marks the document as what the file holds now (its bytes were just
    // written, or read for a write).
    void MarkSaved() { m_changed = false; }

    // A section or key name as the index holds it: a view of the file's own
    // text (or of an inserted line), compared and hashed without regard to
    // case, so that neither building the index nor a look-up allocates.
    struct Name {
        QStringView text;
        friend bool operator==(const Name& a, const Name& b);
        friend size_t qHash(const Name& name, size_t seed);
    };

private:
    // The whole text encoded at once, in the file's encoding.
    QByteArray EncodeWhole() const;
    enum Eol : quint8 { NoEol, CrLf, Lf, Cr };
    struct Line {
        qsizetype start = 0;
        qsizetype length = 0;
        // When the line was rewritten: its text is m_strings[replaced], from
        // start for length characters.
        int replaced = -1;
        bool viewed =
            false;          // the index or other lines view m_strings[replaced]: never overwrite it
        bool inert = false; // a span of lines that nothing reads (see appendInertLine)
        Eol eol = NoEol;
        int next = -1;
    };
    struct Section {
        int lastKeyLine = -1; // the header line while the section has no key
        QHash<Name, int> keys;
    };

    static Line NextLine(const QChar* data, qsizetype size, qsizetype& pos);
    int appendParsedLine(const Line& line);
    void appendInertLine(const Line& line);
    int indexSection(QStringView content, int id);
    void indexKey(int section, QStringView content, int id);
    QStringView lineText(const Line& line) const;
    int appendLine(const QString& text, Eol eol);
    int appendSharedLine(int string, qsizetype start, qsizetype length);
    int sectionOf(QStringView section) const;
    void replaceLine(Line& line, QString text);
    static std::optional<QStringView> ValueOfLine(QStringView line);
    QStringView storedName(int line, QStringView name) const;
    void insertAfter(int anchor, int line);
    void noteText(QStringView text);
    template <class Take> void forEachPiece(Take take) const;

    QString m_text;
    TextEncoding m_encoding = TextEncoding::Utf8;
    QByteArray m_trailing;
    std::vector<Line> m_lines;
    std::vector<QString> m_strings;
    int m_first = -1;
    int m_last = -1;
    Eol m_newLineEol = CrLf;
    bool m_changed = false;
    std::vector<Section> m_sections;
    QHash<Name, int> m_sectionIndex;
};

// Blanks as the profile functions see them around names and values.
inline bool IsIniBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
QStringView TrimIniBlanks(QStringView text);

// The reason a write must be refused, or empty text when it may go ahead:
// a CR or LF would break the file into forged lines, and names that the
// reader would take for something else (or that no encoding can hold) could
// never be read back. The caller has cut the texts at their first NUL.
QString ValidateIniWrite(QStringView section, QStringView key, QStringView value);
// The same checks for many lines of one section, in one pass: the reason
// the first refused line is refused, or empty text.
QString ValidateIniLines(QStringView section, const IniLines& lines);

} // namespace zarvel
