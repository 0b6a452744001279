#pragma once

#include "text_codec.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace zarvel {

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
    static IniDocument Parse(const QByteArray& bytes);

    // The stored value of the key in the first section of that name, without
    // the blanks around it and without one pair of outer quotes. Empty when
    // the section or the key is missing, or the key's line has no "=".
    std::optional<QStringView> Value(QStringView section, QStringView key) const;

    // Stores value under key, as WritePrivateProfileString does. The caller
    // has checked the names and the value (see ValidateWrite).
    void Set(const QString& section, const QString& key, const QString& value);

    QByteArray Serialize() const;
    TextEncoding encoding() const { return m_encoding; }

    // A section or key name as the index holds it: a view of the file's own
    // text (or of an inserted line), compared and hashed without regard to
    // case, so that neither building the index nor a look-up allocates.
    struct Name {
        QStringView text;
        friend bool operator==(const Name& a, const Name& b);
        friend size_t qHash(const Name& name, size_t seed);
    };

private:
    enum Eol : quint8 { NoEol, CrLf, Lf, Cr };
    struct Line {
        qsizetype start = 0;
        qsizetype length = 0;
        int replaced = -1;   // index into m_strings when the line was rewritten
        bool viewed = false; // the index views m_strings[replaced]: never overwrite it
        bool inert = false;  // a span of lines that nothing reads (see appendInertLine)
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
    QStringView storedName(int line, QStringView name) const;
    void insertAfter(int anchor, int line);
    void noteText(QStringView text);

    QString m_text;
    TextEncoding m_encoding = TextEncoding::Utf8;
    QByteArray m_trailing;
    std::vector<Line> m_lines;
    std::vector<QString> m_strings;
    int m_first = -1;
    int m_last = -1;
    Eol m_newLineEol = CrLf;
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

} // namespace zarvel
