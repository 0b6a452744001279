/*
 * Reads the category .ini files into a sorted table of small records and answers questions about a
 * machine by binary search in it. ReadFile turns each line into a record through RecordFor and a
 * text number through TextId; Finish then sorts the records and empties the two hashes. The
 * look-ups rest on that order, so they come after Finish, and all reading comes before it. Records
 * hold offsets into m_names and places in m_texts, not pointers, so both may grow while files are
 * read.
 */
#include "category_file.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace zarvel {

namespace {

const QByteArrayView kMatureMark = " * Mature *";

// The .ini files of a category folder in the order they are read: catver.ini
// first, then the others by name; at most kMostCategoryFiles.
QStringList CategoryFilesIn(const QString& folder) {
    const QDir dir(folder);
    // An empty path would make QDir stand for the current directory, whose .ini files are no
    // concern of the index.
    if (folder.isEmpty() || !dir.exists())
        return {};
    QStringList names = dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    std::stable_partition(names.begin(), names.end(), [](const QString& name) {
        return name.compare(u"catver.ini", Qt::CaseInsensitive) == 0;
    });
    QStringList paths;
    // The cut comes after catver.ini was moved to the front, so a crowded folder cannot push it
    // out.
    for (const QString& name : names.first(std::min<qsizetype>(names.size(), kMostCategoryFiles)))
        paths << dir.filePath(name);
    return paths;
}

} // namespace

CategoryIndex CategoryIndex::Build(const QStringList& folders, const std::atomic<bool>* stop) {
    CategoryIndex index;
    for (const QString& folder : folders)
        for (const QString& path : CategoryFilesIn(folder)) {
            // This leaves only the inner loop; the next folder's first file meets the same test.
            // Finish still runs, so what was read can be looked up.
            if (stop && stop->load())
                break;
            const bool mature =
                QFileInfo(path).fileName().compare(u"mature.ini", Qt::CaseInsensitive) == 0;
            index.ReadFile(path, mature, stop);
        }
    index.Finish();
    return index;
}

// Finds the machine's record or adds one; null for a name that MachineShortName refuses or a new
// one when the index is full. The pointer holds only until the next record is added, since
// m_records may move.
CategoryIndex::Record* CategoryIndex::RecordFor(QByteArrayView text) {
    const QByteArray name = MachineShortName(text);
    if (name.isEmpty())
        return nullptr;
    // Looked up before the bound is tested, so a full index still takes more facts about machines
    // it knows.
    if (const auto it = m_byName.constFind(name); it != m_byName.cend())
        return &m_records[size_t(*it)];
    if (qsizetype(m_records.size()) >= kMostCategoryNames)
        return nullptr;
    Record record;
    record.nameAt = quint32(m_names.size());
    record.nameSize = quint8(name.size());
    m_names.append(name);
    m_byName.insert(name, qsizetype(m_records.size()));
    m_records.push_back(record);
    return &m_records.back();
}

// Gives equal texts one number, their place in m_texts. 0 is the empty text put there at the
// start, and also the answer for an empty value or a full table. The bound of 65000 keeps each
// number within 16 bits.
quint16 CategoryIndex::TextId(QByteArrayView text) {
    QByteArray key = text.trimmed().toByteArray();
    if (key.isEmpty())
        return 0;
    if (const auto it = m_textIds.constFind(key); it != m_textIds.cend())
        return *it;
    if (m_texts.size() >= kMostCategoryTexts)
        return 0;
    QString words = SupportText(key).simplified();
    if (words.size() > kLongestCategory)
        words.truncate(kLongestCategory);
    const quint16 id = quint16(m_texts.size());
    m_texts << words;
    m_textIds.insert(key, id);
    return id;
}

void CategoryIndex::ReadFile(const QString& path, bool mature, const std::atomic<bool>* stop) {
    SupportFile opened = OpenSupportFile(path);
    if (!opened)
        return;
    m_files << path;
    enum class Section { None, Categories, Versions };
    Section section = Section::None;
    ForEachSupportLine(
        *opened.file,
        [&](QByteArrayView line, qint64) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith(';'))
                return true;
            if (line.startsWith('[')) {
                // In "[VerAdded]" the bracket is at 9, so 8 characters are taken from 1. Without a
                // closing bracket the length is held at 0, and the empty name counts as a category
                // section.
                const QByteArrayView name =
                    line.sliced(1, std::max<qsizetype>(0, line.indexOf(']') - 1));
                section = name.compare("VerAdded", Qt::CaseInsensitive) == 0 ? Section::Versions
                          : name.compare("FOLDER_SETTINGS", Qt::CaseInsensitive) == 0 ||
                                  name.compare("ROOT_FOLDER", Qt::CaseInsensitive) == 0
                              ? Section::None
                              : Section::Categories;
                return true;
            }
            const qsizetype eq = line.indexOf('=');
            // In mature.ini a line without "=" is a machine's name, but only below a section
            // heading that is not one of the two skipped ones.
            if (mature && eq < 0 && section != Section::None) {
                if (Record* record = RecordFor(line))
                    record->mature = true;
                return true;
            }
            if (eq <= 0 || section == Section::None)
                return true;
            Record* record = RecordFor(line.first(eq));
            if (!record)
                return true;
            QByteArrayView value = line.sliced(eq + 1).trimmed();
            if (section == Section::Versions) {
                // 0 means not yet set, so the first file to give a version wins, while an empty
                // value leaves room for a later file.
                if (record->version == 0)
                    record->version = TextId(value);
                return true;
            }
            // "Maze / Collect * Mature *" loses its last 11 characters and leaves "Maze /
            // Collect". The machine is marked even when an earlier file already gave its category.
            if (value.endsWith(kMatureMark)) {
                value.chop(kMatureMark.size());
                record->mature = true;
            }
            if (record->category == 0)
                record->category = TextId(value);
            return true;
        },
        stop);
}

// Only the records move; the names stay where nameAt points. Once m_byName is empty, RecordFor no
// longer knows the earlier machines, so a file read after this would add them again.
void CategoryIndex::Finish() {
    const auto name = [this](const Record& r) {
        return QByteArrayView(m_names.constData() + r.nameAt, r.nameSize);
    };
    std::sort(m_records.begin(), m_records.end(),
              [&](const Record& a, const Record& b) { return name(a) < name(b); });
    m_records.shrink_to_fit();
    m_names.squeeze();
    m_byName = {};
    m_textIds = {};
}

const CategoryIndex::Record* CategoryIndex::Find(QStringView name) const {
    // No category file found: nothing to look up (every game asks at start).
    if (m_records.empty() || name.isEmpty() || name.size() > kLongestMachineName)
        return nullptr;
    const QByteArray key = MachineShortName(name.toLatin1());
    const auto nameOf = [this](const Record& r) {
        return QByteArrayView(m_names.constData() + r.nameAt, r.nameSize);
    };
    const auto it =
        std::lower_bound(m_records.begin(), m_records.end(), key,
                         [&](const Record& r, const QByteArray& n) { return nameOf(r) < n; });
    // The search stops at the first name not below the key, which may be another machine's, hence
    // the comparison.
    return !key.isEmpty() && it != m_records.end() && nameOf(*it) == key ? &*it : nullptr;
}

QString CategoryIndex::CategoryOf(QStringView name) const {
    const Record* record = Find(name);
    return record ? m_texts.value(record->category) : QString();
}

QString CategoryIndex::VersionAddedOf(QStringView name) const {
    const Record* record = Find(name);
    return record ? m_texts.value(record->version) : QString();
}

bool CategoryIndex::IsMature(QStringView name) const {
    const Record* record = Find(name);
    return record && record->mature;
}

QStringList CategoryIndex::Categories() const {
    // Versions share m_texts with categories, so only the numbers that some record uses as its
    // category are listed.
    std::vector<bool> used(size_t(m_texts.size()), false);
    for (const Record& record : m_records)
        used[record.category] = true;
    QStringList categories;
    // Number 0, the empty text, is passed over. Spellings that differ only in inner spacing have
    // numbers of their own but the same words, so repeats are dropped here.
    for (qsizetype id = 1; id < m_texts.size(); ++id)
        if (used[size_t(id)] && !categories.contains(m_texts[id]))
            categories << m_texts[id];
    std::sort(categories.begin(), categories.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return categories;
}

qint64 CategoryIndex::MemoryBytes() const {
    qint64 bytes = qint64(m_records.capacity() * sizeof(Record)) + m_names.capacity();
    for (const QString& text : m_texts)
        bytes += 24 + text.capacity() * 2;
    return bytes;
}

QString MainCategory(const QString& category) {
    const qsizetype slash = category.indexOf(u'/');
    return (slash < 0 ? category : category.first(slash)).trimmed();
}

// "Maze" takes "Maze / Collect", but "Maze / Collect" does not take "Maze / Escape": a choice with
// a slash must match as a whole. An empty choice takes everything.
bool CategoryMatches(const QString& category, const QString& chosen) {
    if (chosen.isEmpty())
        return true;
    if (category.compare(chosen, Qt::CaseInsensitive) == 0)
        return true;
    // A main genre takes its sub-genres.
    return !chosen.contains(u'/') &&
           MainCategory(category).compare(chosen, Qt::CaseInsensitive) == 0;
}

} // namespace zarvel
