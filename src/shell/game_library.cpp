#include "game_library.h"

#include "catalogue/catalogue.h"
#include "catalogue/play_records.h"
#include "mame/category_file.h"
#include "mame/rom_audit.h"
#include "settings/names.h"
#include "settings/numbers.h"
#include "settings/settings.h"
#include "settings/text_case.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <limits>

namespace zarvel {

namespace {

constexpr qint64 kLast = std::numeric_limits<qint64>::max();
const QString kListSection = QStringLiteral("List");
const QString kOwnOptionsWords = QStringLiteral("Has options of its own");

const char* const kColumnKeys[] = {"description", "year",     "manufacturer", "status",
                                   "players",     "roms",     "favourite",    "plays",
                                   "lastplayed",  "category", "veradded",     "options"};
static_assert(std::size(kColumnKeys) == size_t(GameColumn::Count));

// Whether every word of a search is in the game's description or its
// directory, letter case ignored; an empty search takes every game.
bool MatchesSearch(const Catalogue& catalogue, qsizetype row, QStringView search) {
    if (search.trimmed().isEmpty())
        return true;
    const QString description = catalogue.DescriptionAt(row);
    const QStringView directory = catalogue.DirectoryViewAt(row);
    for (const QStringView word : search.tokenize(u' ', Qt::SkipEmptyParts))
        if (!description.contains(word, Qt::CaseInsensitive) &&
            !directory.contains(word, Qt::CaseInsensitive))
            return false;
    return true;
}

QString StatusWords(DriverStatus status) {
    switch (status) {
    case DriverStatus::Good:
        return QStringLiteral("Working");
    case DriverStatus::Imperfect:
        return QStringLiteral("Imperfect");
    case DriverStatus::Preliminary:
        return QStringLiteral("Not working");
    case DriverStatus::Unknown:
        break;
    }
    return {};
}

// The text id of a machine's year or manufacturer; 0 for none.
quint32 TextIdAt(const MachineFacts& facts, int index, GameColumn column) {
    return column == GameColumn::Year ? facts.YearIdAt(index) : facts.ManufacturerIdAt(index);
}

// The rank of each year or manufacturer text the rows use, compared as
// lists compare them (letter case ignored).
QHash<quint32, qint64> TextRanks(const MachineFacts& facts, const std::vector<int>& indices,
                                 GameColumn column) {
    QHash<quint32, qint64> ranks;
    if (column != GameColumn::Year && column != GameColumn::Manufacturer)
        return ranks;
    for (const int index : indices)
        if (index >= 0)
            ranks.insert(TextIdAt(facts, index, column), 0);
    QList<quint32> ids = ranks.keys();
    std::sort(ids.begin(), ids.end(), [&facts](quint32 a, quint32 b) {
        return QString::compare(facts.Text(a), facts.Text(b), Qt::CaseInsensitive) < 0;
    });
    for (qsizetype i = 0; i < ids.size(); ++i)
        ranks[ids[i]] = i;
    return ranks;
}

// A MAME version's place in the order of versions: "0.36" before "0.251",
// "0.37b5" after "0.37"; kLast for none.
qint64 VersionSortValue(const QString& version) {
    qint64 parts[3] = {0, 0, 0};
    int part = 0;
    bool any = false;
    for (const QChar c : version) {
        if (c.isDigit() && c.unicode() < 128) {
            parts[part] = std::min<qint64>(parts[part] * 10 + (c.unicode() - '0'), 999999);
            any = true;
        } else if (part < 2 && (part > 0 || c == u'.')) {
            ++part;
        }
    }
    return any ? (parts[0] * 1000000 + parts[1]) * 1000000 + parts[2] : kLast;
}

// Every catalogue row's place in the order of a column of the category
// files: categories as lists compare them, versions as MAME numbers them.
std::vector<qint64> CategorySortValues(const Catalogue& catalogue, const CategoryIndex* index,
                                       GameColumn column) {
    const qsizetype rows = catalogue.Count();
    std::vector<qint64> values(size_t(rows), kLast);
    if (!index)
        return values;
    if (column == GameColumn::VersionAdded) {
        for (qsizetype row = 0; row < rows; ++row)
            values[size_t(row)] =
                VersionSortValue(index->VersionAddedOf(catalogue.DirectoryViewAt(row)));
        return values;
    }
    const QStringList categories = index->Categories(); // sorted
    QHash<QString, qint64> rank;
    for (qsizetype i = 0; i < categories.size(); ++i)
        rank.insert(categories[i], i);
    for (qsizetype row = 0; row < rows; ++row)
        values[size_t(row)] = rank.value(index->CategoryOf(catalogue.DirectoryViewAt(row)), kLast);
    return values;
}

// A machine's place in the order of a column of MAME's facts: texts by
// their rank, the status and the players by their number; kLast for none.
qint64 FactSortValue(const MachineFacts& facts, int index, GameColumn column,
                     const QHash<quint32, qint64>& ranks) {
    if (column == GameColumn::Year || column == GameColumn::Manufacturer) {
        const quint32 id = TextIdAt(facts, index, column);
        return id != 0 ? ranks.value(id) : kLast;
    }
    const MachineFact fact = facts.FactAt(index);
    if (column == GameColumn::Status && fact.status != DriverStatus::Unknown)
        return int(fact.status);
    if (column == GameColumn::Players && fact.players > 0)
        return fact.players;
    return kLast;
}

// Every catalogue row's place in the order of a column of MAME's facts.
std::vector<qint64> FactSortValues(const Catalogue& catalogue, const MachineFacts& facts,
                                   GameColumn column) {
    const qsizetype rows = catalogue.Count();
    std::vector<int> indices(size_t(rows), -1);
    for (qsizetype row = 0; row < rows; ++row)
        indices[size_t(row)] = facts.IndexOf(LowerOneToOne(catalogue.DirectoryViewAt(row)));
    const QHash<quint32, qint64> ranks = TextRanks(facts, indices, column);
    std::vector<qint64> values(size_t(rows), kLast);
    for (qsizetype row = 0; row < rows; ++row)
        if (const int index = indices[size_t(row)]; index >= 0)
            values[size_t(row)] = FactSortValue(facts, index, column, ranks);
    return values;
}

// A game's place in the order of a column of the play records: the
// favourites first, the most played first, the latest played first.
qint64 PlaySortValue(const PlayRecord* record, GameColumn column) {
    if (!record)
        return kLast;
    if (column == GameColumn::Favourite && record->favourite)
        return 0;
    if (column == GameColumn::Plays && record->plays > 0)
        return -record->plays;
    if (column == GameColumn::LastPlayed && record->lastPlayed.isValid())
        return -record->lastPlayed.toMSecsSinceEpoch();
    return kLast;
}

// Numbers of the list in the settings file: "0,1,2"; what is no number is
// left out.
QList<int> ReadNumbers(const QString& text) {
    QList<int> numbers;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const std::optional<double> n = ReadNumber(part.trimmed());
        if (n && *n >= 0 && *n < 100000)
            numbers << int(*n);
    }
    return numbers;
}

QString NumbersText(const QList<int>& numbers) {
    QStringList parts;
    for (const int n : numbers)
        parts << NumberText(n);
    return parts.join(u',');
}

int ColumnNumber(const QString& key) {
    for (size_t i = 0; i < std::size(kColumnKeys); ++i)
        if (key.compare(QLatin1String(kColumnKeys[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// What a screen reader hears of an empty cell: what the emptiness means in
// its column. MAME's facts may still be on their way (factsTold false).
QString EmptyCellWords(GameColumn column, bool factsTold) {
    switch (column) {
    case GameColumn::Year:
    case GameColumn::Manufacturer:
    case GameColumn::Status:
    case GameColumn::Players:
        return factsTold ? QStringLiteral("not known") : QStringLiteral("not known yet");
    case GameColumn::Roms:
        return QStringLiteral("not checked");
    case GameColumn::Favourite:
        return QStringLiteral("no");
    case GameColumn::Plays:
        return QStringLiteral("none");
    case GameColumn::LastPlayed:
        return QStringLiteral("never");
    case GameColumn::Category:
    case GameColumn::VersionAdded:
        return QStringLiteral("not known");
    case GameColumn::Options:
        return QStringLiteral("Default options");
    case GameColumn::Description:
    case GameColumn::Count:
        break;
    }
    return {};
}

} // namespace

QString ColumnTitle(GameColumn column) {
    switch (column) {
    case GameColumn::Description:
        return QStringLiteral("Description");
    case GameColumn::Year:
        return QStringLiteral("Year");
    case GameColumn::Manufacturer:
        return QStringLiteral("Manufacturer");
    case GameColumn::Status:
        return QStringLiteral("Status");
    case GameColumn::Players:
        return QStringLiteral("Players");
    case GameColumn::Roms:
        return QStringLiteral("ROMs");
    case GameColumn::Favourite:
        return QStringLiteral("Favourite");
    case GameColumn::Plays:
        return QStringLiteral("Plays");
    case GameColumn::LastPlayed:
        return QStringLiteral("Last Played");
    case GameColumn::Category:
        return QStringLiteral("Category");
    case GameColumn::VersionAdded:
        return QStringLiteral("Version Added");
    case GameColumn::Options:
        return QStringLiteral("Options");
    case GameColumn::Count:
        break;
    }
    return {};
}

QList<int> ShownFirst() {
    return {int(GameColumn::Description), int(GameColumn::Year), int(GameColumn::Manufacturer),
            int(GameColumn::Status), int(GameColumn::Roms)};
}

bool LibraryView::NarrowsByFacts() const {
    return workingOnly || !manufacturer.isEmpty() || yearFrom > 0 || yearTo > 0 || players > 0 ||
           controls != 0 || clones == Clones::Hidden;
}

LibraryView ReadLibraryView(const Settings& settings) {
    LibraryView view;
    const auto read = [&](const char* key) {
        return settings.ReadIniValue(kListSection, QString::fromLatin1(key));
    };
    const auto number = [&](const char* key, int fallback) {
        const std::optional<double> n = ReadNumber(read(key));
        return n && *n >= 0 && *n <= 65535 ? int(*n) : fallback;
    };
    const QString clones = read("Clones");
    view.clones = clones == u"grouped"  ? LibraryView::Clones::Grouped
                  : clones == u"hidden" ? LibraryView::Clones::Hidden
                                        : LibraryView::Clones::Listed;
    view.nonGames = number("NonGames", 0) == 1;
    view.workingOnly = number("Working", 0) == 1;
    view.manufacturer = read("Manufacturer");
    view.yearFrom = number("YearFrom", 0);
    view.yearTo = number("YearTo", 0);
    view.players = number("Players", 0);
    view.controls = quint16(number("Controls", 0));
    view.category = read("Category");
    view.hideMature = number("HideMature", 0) == 1;
    // The columns by their names, so that a later version may add some.
    QList<int> columns;
    for (const QString& key : read("Columns").split(u',', Qt::SkipEmptyParts))
        if (const int n = ColumnNumber(key.trimmed()); n >= 0 && !columns.contains(n))
            columns << n;
    if (!columns.isEmpty()) {
        columns.removeAll(0);
        columns.prepend(0); // the description always shows, first
        view.columns = columns;
    }
    view.widths = ReadNumbers(read("Widths"));
    const int sort = ColumnNumber(read("Sort"));
    view.sortColumn = sort >= 0 ? sort : 0;
    view.descending = read("Order").compare(u"descending", Qt::CaseInsensitive) == 0;
    return view;
}

void WriteLibraryView(const LibraryView& view, Settings& settings) {
    const auto write = [&](const char* key, const QString& value) {
        settings.WriteIniValue(kListSection, QString::fromLatin1(key), value);
    };
    QStringList columns;
    for (const int column : view.columns)
        if (column >= 0 && column < int(GameColumn::Count))
            columns << QString::fromLatin1(kColumnKeys[column]);
    write("Columns", columns.join(u','));
    write("Widths", NumbersText(view.widths));
    write("Sort", QString::fromLatin1(
                      kColumnKeys[std::clamp(view.sortColumn, 0, int(GameColumn::Count) - 1)]));
    write("Order", view.descending ? QStringLiteral("descending") : QStringLiteral("ascending"));
    write("Clones", view.clones == LibraryView::Clones::Grouped  ? QStringLiteral("grouped")
                    : view.clones == LibraryView::Clones::Hidden ? QStringLiteral("hidden")
                                                                 : QStringLiteral("listed"));
    write("NonGames", NumberText(view.nonGames ? 1 : 0));
    write("Working", NumberText(view.workingOnly ? 1 : 0));
    write("Manufacturer", view.manufacturer);
    write("YearFrom", NumberText(view.yearFrom));
    write("YearTo", NumberText(view.yearTo));
    write("Players", NumberText(view.players));
    write("Controls", NumberText(view.controls));
    write("Category", view.category);
    write("HideMature", NumberText(view.hideMature ? 1 : 0));
}

GameLibrary::GameLibrary(const Catalogue& catalogue, const PlayRecords& records, Facts facts,
                         Verdict verdict)
    : m_catalogue(catalogue), m_records(records), m_facts(std::move(facts)),
      m_verdict(std::move(verdict)) {}

int GameLibrary::FactIndex(QStringView directory) const {
    const MachineFacts* facts = m_facts ? m_facts() : nullptr;
    return facts ? facts->IndexOf(LowerOneToOne(directory)) : -1;
}

std::optional<MachineFact> GameLibrary::FactOf(QStringView directory) const {
    const int index = FactIndex(directory);
    if (index < 0)
        return std::nullopt;
    return m_facts()->FactAt(index);
}

Qt::Alignment ColumnAlignment(GameColumn column) {
    const bool number =
        column == GameColumn::Year || column == GameColumn::Players || column == GameColumn::Plays;
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QVariant GameLibrary::Cell(const QString& directory, GameColumn column, int role) const {
    if (role == Qt::TextAlignmentRole)
        return QVariant(int(ColumnAlignment(column)));
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
        return {};
    // The short mark of the Options column is told in words.
    if (column == GameColumn::Options && role != Qt::DisplayRole && HasOwnOptions(directory))
        return role == Qt::ToolTipRole
                   ? kOwnOptionsWords
                   : ColumnTitle(column) + QStringLiteral(": ") + kOwnOptionsWords;
    const QString text = CellText(directory, column);
    // A screen reader says the column with the value; for an empty cell,
    // what the emptiness means there rather than nothing.
    if (role == Qt::AccessibleTextRole)
        return ColumnTitle(column) + QStringLiteral(": ") +
               (text.isEmpty() ? EmptyCellWords(column, m_facts && m_facts()) : text);
    return text;
}

QString GameLibrary::CellText(const QString& directory, GameColumn column) const {
    const std::optional<MachineFact> fact =
        column <= GameColumn::Players ? FactOf(directory) : std::optional<MachineFact>();
    const PlayRecord* record = column >= GameColumn::Favourite && column <= GameColumn::LastPlayed
                                   ? m_records.Find(directory)
                                   : nullptr;
    const CategoryIndex* categories = m_categories ? m_categories() : nullptr;
    switch (column) {
    case GameColumn::Year:
        return fact ? fact->year : QString();
    case GameColumn::Manufacturer:
        return fact ? fact->manufacturer : QString();
    case GameColumn::Status:
        return fact ? StatusWords(fact->status) : QString();
    case GameColumn::Players:
        return fact && fact->players > 0 ? NumberText(fact->players) : QString();
    case GameColumn::Roms: {
        const RomState state = m_verdict ? m_verdict(directory).state : RomState::Unchecked;
        return state == RomState::Unchecked ? QString() : RomStateText(state);
    }
    case GameColumn::Favourite:
        return record && record->favourite ? QStringLiteral("Yes") : QString();
    case GameColumn::Plays:
        return record && record->plays > 0 ? QLocale().toString(record->plays) : QString();
    case GameColumn::LastPlayed:
        return record && record->lastPlayed.isValid()
                   ? QLocale().toString(record->lastPlayed.toLocalTime(), QLocale::ShortFormat)
                   : QString();
    case GameColumn::Category:
        return categories ? categories->CategoryOf(directory) : QString();
    case GameColumn::VersionAdded:
        return categories ? categories->VersionAddedOf(directory) : QString();
    case GameColumn::Options:
        return HasOwnOptions(directory) ? QStringLiteral("Own") : QString();
    case GameColumn::Description:
    case GameColumn::Count:
        break;
    }
    return {};
}

std::vector<qint64> GameLibrary::SortValues(GameColumn column) const {
    const qsizetype rows = m_catalogue.Count();
    std::vector<qint64> values(size_t(rows), kLast);
    const MachineFacts* facts = m_facts ? m_facts() : nullptr;
    if (column == GameColumn::Description) {
        for (qsizetype row = 0; row < rows; ++row)
            values[size_t(row)] = row;
        return values;
    }
    if (column <= GameColumn::Players)
        return facts ? FactSortValues(m_catalogue, *facts, column) : values;
    if (column == GameColumn::Options) {
        for (qsizetype row = 0; row < rows; ++row)
            if (HasOwnOptions(m_catalogue.DirectoryAt(row)))
                values[size_t(row)] = 0;
        return values;
    }
    if (column >= GameColumn::Category)
        return CategorySortValues(m_catalogue, m_categories ? m_categories() : nullptr, column);
    for (qsizetype row = 0; row < rows; ++row) {
        const QString directory = m_catalogue.DirectoryAt(row);
        const PlayRecord* record = m_records.Find(directory);
        if (column == GameColumn::Roms) {
            const RomState state = m_verdict ? m_verdict(directory).state : RomState::Unchecked;
            if (state != RomState::Unchecked)
                values[size_t(row)] = int(state);
        } else {
            values[size_t(row)] = PlaySortValue(record, column);
        }
    }
    return values;
}

qsizetype GameLibrary::ParentRow(qsizetype row) const {
    const MachineFacts* facts = m_facts ? m_facts() : nullptr;
    if (!facts)
        return -1;
    const int index = facts->IndexOf(LowerOneToOne(m_catalogue.DirectoryViewAt(row)));
    if (index < 0)
        return -1;
    // The parent found once when the facts came: a clone whose parents
    // loop or lead nowhere has none.
    const QString& parent = facts->ParentAt(index);
    return parent.isEmpty() ? -1 : m_catalogue.RowOfUpperDirectory(UpperOneToOne(parent));
}

bool GameLibrary::Accepts(qsizetype row, const LibraryView& view) const {
    if (!MatchesSearch(m_catalogue, row, view.search) || !MatchesCategories(row, view))
        return false;
    if (view.nonGames && !view.NarrowsByFacts())
        return true;
    const std::optional<MachineFact> fact = FactOf(m_catalogue.DirectoryViewAt(row));
    if (!fact)
        return !view.NarrowsByFacts(); // nothing known: shown unless a fact is asked for
    if (!view.nonGames && !fact->IsGame())
        return false;
    if (view.workingOnly && fact->status != DriverStatus::Good &&
        fact->status != DriverStatus::Imperfect)
        return false;
    if (!view.manufacturer.isEmpty() &&
        fact->manufacturer.compare(view.manufacturer, Qt::CaseInsensitive) != 0)
        return false;
    if (view.yearFrom > 0 || view.yearTo > 0) {
        const int year = fact->YearNumber();
        if (year == 0 || (view.yearFrom > 0 && year < view.yearFrom) ||
            (view.yearTo > 0 && year > view.yearTo))
            return false;
    }
    if (view.players > 0 && (view.players >= 4 ? fact->players < 4 : fact->players != view.players))
        return false;
    if (view.controls != 0 && !(fact->controls & view.controls))
        return false;
    if (view.clones == LibraryView::Clones::Hidden && ParentRow(row) >= 0)
        return false;
    return true;
}

bool GameLibrary::MatchesCategories(qsizetype row, const LibraryView& view) const {
    if (view.category.isEmpty() && !view.hideMature)
        return true;
    // Before the category files are read no game is known mature, and none
    // has the category chosen.
    const CategoryIndex* categories = m_categories ? m_categories() : nullptr;
    if (!categories)
        return view.category.isEmpty();
    const QStringView directory = m_catalogue.DirectoryViewAt(row);
    if (view.hideMature && categories->IsMature(directory))
        return false;
    return CategoryMatches(categories->CategoryOf(directory), view.category);
}

bool GameLibrary::HasOwnOptions(const QString& directory) const {
    return m_ownOptions && m_ownOptions(directory);
}

QString GameLibrary::Summary(const QString& directory) const {
    const QString own = HasOwnOptions(directory) ? QStringLiteral("Own options") : QString();
    const std::optional<MachineFact> fact = FactOf(directory);
    if (!fact)
        return own;
    QStringList lines;
    QStringList made;
    if (!fact->year.isEmpty())
        made << fact->year;
    if (!fact->manufacturer.isEmpty())
        made << fact->manufacturer;
    if (!made.isEmpty())
        lines << made.join(QStringLiteral(", "));
    QStringList runs;
    if (fact->status != DriverStatus::Unknown)
        runs << StatusWords(fact->status);
    if (fact->players == 1)
        runs << QStringLiteral("1 player");
    else if (fact->players > 1)
        runs << QStringLiteral("%1 players").arg(fact->players);
    if (!runs.isEmpty())
        lines << runs.join(QStringLiteral(", "));
    if (fact->bios)
        lines << QStringLiteral("A BIOS set");
    else if (fact->device)
        lines << QStringLiteral("A device, not a game");
    else if (!fact->runnable)
        lines << QStringLiteral("MAME does not run it on its own");
    // A clone whose parents loop or lead nowhere is told as a game of its own.
    if (!fact->cloneOf.isEmpty() && !m_facts()->ParentAt(FactIndex(directory)).isEmpty()) {
        QString parent = fact->cloneOf;
        const QString described = m_catalogue.DescriptionForDirectory(parent);
        lines << QStringLiteral("Clone of %1").arg(described.isEmpty() ? fact->cloneOf : described);
    }
    if (!own.isEmpty())
        lines << own;
    return lines.join(u'\n');
}

} // namespace zarvel
