#pragma once

#include "support_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <optional>
#include <vector>

namespace zarvel {

// The texts MAME's support files tell of a machine, each from its own file.
enum class GameTextKind {
    History,  // history.xml, or the older history.dat
    Info,     // mameinfo.dat
    Commands, // command.dat
};
inline constexpr int kGameTextKinds = 3;

// The bounds of what is held of the files, whatever they hold: an entry's
// text is read up to kLongestGameText bytes (the longest real ones are
// some tens of kilobytes); at most kMostIndexedNames machines are indexed,
// each name up to kLongestMachineName bytes, so the index never holds more than about 17 MB. The
// real files beside MAME 0.251 (45,294 machines) make an index of about 4 MB.
inline constexpr qint64 kLongestGameText = 512 * 1024;
inline constexpr qsizetype kMostIndexedNames = 300000;

// Where each machine's text is in MAME's history, information and command
// files: an offset and a length a machine, found once by reading the files
// through, so that showing a game's text reads only its entry. Each kind's
// file is the first found along the history folders (history.xml before
// history.dat in a folder). Made on the work pool; kept in a file of
// Zarvel's own with the files' stamps (ToKept, FromKept), so that a later
// start reads only the index.
class HistoryIndex {
public:
    struct IndexedFile {
        QString path; // empty: none of this kind was found
        FileStamp stamp;
        bool xml = false;
    };

    // Reads the files found in folders through; stop ends it early (the
    // index is then incomplete and is not to be kept).
    static HistoryIndex Build(const QStringList& folders, const std::atomic<bool>* stop = nullptr);
    // Indexes one file as the kind it is (xml: history.xml's form).
    void IndexFile(GameTextKind kind, const QString& path, bool xml,
                   const std::atomic<bool>* stop = nullptr);

    // The index as it is kept, and back; nothing from content that is not
    // an index as ToKept writes it.
    QByteArray ToKept() const;
    static std::optional<HistoryIndex> FromKept(QByteArrayView content);
    // Whether the files found in folders now are the ones indexed, with the
    // same stamps.
    bool IsCurrentFor(const QStringList& folders) const;

    const IndexedFile& File(GameTextKind kind) const { return m_files[size_t(kind)]; }
    qsizetype Count() const { return qsizetype(m_records.size()); }
    bool Has(GameTextKind kind, QStringView name) const;
    // The machine's text of this kind, read from its file: empty when the
    // file has none for it, nothing when the file changed since it was
    // indexed (the index is to be made again).
    std::optional<QString> Read(GameTextKind kind, QStringView name) const;
    // The bytes the index holds in memory.
    qint64 MemoryBytes() const;

private:
    struct Record {
        qint64 offset = 0;
        quint32 nameAt = 0;
        quint32 length = 0;
        quint8 nameSize = 0;
        quint8 kind = 0;
    };
    void Add(GameTextKind kind, QByteArrayView name, qint64 offset, qint64 length);
    void Sort();
    const Record* Find(GameTextKind kind, QStringView name) const;
    void IndexXml(GameTextKind kind, QFile& file, const std::atomic<bool>* stop);
    void IndexDat(GameTextKind kind, QFile& file, const std::atomic<bool>* stop);

    std::array<IndexedFile, kGameTextKinds> m_files;
    QByteArray m_names;
    std::vector<Record> m_records; // sorted by kind, then name
};

// Which file of each kind the history folders give: the first found, in
// their order.
std::array<HistoryIndex::IndexedFile, kGameTextKinds> FindHistoryFiles(const QStringList& folders);

// history.xml's text as it reads: the five entities XML defines and
// character references decoded, anything else (an entity a document type
// would define) left as it stands; no entity is ever expanded.
QString DecodeXmlText(QByteArrayView bytes);

} // namespace zarvel
