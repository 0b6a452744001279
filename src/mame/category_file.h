#pragma once

#include "support_file.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <vector>

namespace zarvel {

// The bounds of what is held of the category files, whatever they hold: at
// most kMostCategoryFiles files a folder, kMostCategoryNames machines (as
// the history's index), kMostCategoryTexts different categories and
// versions, each cut to kLongestCategory characters: never more than about
// 12 MB. A full catver.ini of MAME 0.251 makes about 1.5 MB.
inline constexpr int kMostCategoryFiles = 64;
inline constexpr qsizetype kMostCategoryNames = 300000;
inline constexpr qsizetype kMostCategoryTexts = 65000;
inline constexpr qsizetype kLongestCategory = 128;

// What MAME's category files say of each machine: its category ("Maze /
// Collect": the main genre, then the sub-genre), the MAME version that
// added it, and whether it is for adults. Read from the category folders:
// in each, catver.ini first, then the other .ini files by name. A file's
// [VerAdded] section gives versions; every other section (catver.ini's
// [Category]) gives categories by "name=Category" lines; the first file
// that names a machine's category wins. A category that ends in
// " * Mature *" marks the machine mature (the mark is not part of the
// category shown), and so does a machine listed in mature.ini (one name a
// line). Made on the work pool.
class CategoryIndex {
public:
    static CategoryIndex Build(const QStringList& folders, const std::atomic<bool>* stop = nullptr);
    // Reads one file into the index; mature: a list of mature machines.
    void ReadFile(const QString& path, bool mature, const std::atomic<bool>* stop = nullptr);
    // Done reading: the index is sorted for looking up, its building
    // tables let go.
    void Finish();

    // The machine's category, "" when no file names it.
    QString CategoryOf(QStringView name) const;
    QString VersionAddedOf(QStringView name) const;
    bool IsMature(QStringView name) const;
    // Every category named, sorted as lists compare names.
    QStringList Categories() const;
    qsizetype Count() const { return qsizetype(m_records.size()); }
    bool IsEmpty() const { return m_records.empty(); }
    // The files read.
    const QStringList& Files() const { return m_files; }
    qint64 MemoryBytes() const;

private:
    struct Record {
        quint32 nameAt = 0;
        quint8 nameSize = 0;
        bool mature = false;
        quint16 category = 0; // in m_texts; 0 for none
        quint16 version = 0;
    };
    Record* RecordFor(QByteArrayView name);
    quint16 TextId(QByteArrayView text);
    const Record* Find(QStringView name) const;

    QStringList m_files;
    QByteArray m_names;
    std::vector<Record> m_records;
    QStringList m_texts{QString()};
    // While the files are read.
    QHash<QByteArray, qsizetype> m_byName;
    QHash<QByteArray, quint16> m_textIds;
};

// A category's main genre: "Maze" of "Maze / Collect".
QString MainCategory(const QString& category);
// Whether a machine of category shows under the filter's choice: the
// category itself, or a main genre that is its own.
bool CategoryMatches(const QString& category, const QString& chosen);

} // namespace zarvel
