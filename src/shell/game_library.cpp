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
    //: How well MAME emulates a game
    case DriverStatus::Good:
        return GameLibrary::tr("Working");
    //: How well MAME emulates a game: it runs, with faults
    case DriverStatus::Imperfect:
        return GameLibrary::tr("Imperfect");
    //: How well MAME emulates a game
    case DriverStatus::Preliminary:
        return GameLibrary::tr("Not working");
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
        if (factsTold)
            //: A screen reader's words for an empty cell of the list: the value is not known
            return GameLibrary::tr("not known");
        //: A screen reader's words for an empty cell: MAME has not told the value yet
        return GameLibrary::tr("not known yet");
    case GameColumn::Roms:
        //: A screen reader's words for an empty ROMs cell: the game's ROMs are not checked
        return GameLibrary::tr("not checked");
    case GameColumn::Favourite:
        //: A screen reader's words for an empty Favourite cell: not a favourite
        return GameLibrary::tr("no");
    case GameColumn::Plays:
        //: A screen reader's words for an empty Plays cell: never played
        return GameLibrary::tr("none");
    case GameColumn::LastPlayed:
        //: A screen reader's words for an empty Last Played cell
        return GameLibrary::tr("never");
    case GameColumn::Category:
    case GameColumn::VersionAdded:
        return GameLibrary::tr("not known");
    case GameColumn::Options:
        //: A screen reader's words for an empty Options cell: the game starts with Default options
        return GameLibrary::tr("Default options");
    case GameColumn::Description:
    case GameColumn::Count:
        break;
    }
    return {};
}

// A cell as a screen reader says it: the column, then its value.
QString CellWords(GameColumn column, const QString& value) {
    //: A cell of the game list as a screen reader says it: %1 the column's title, %2 its value
    return GameLibrary::tr("%1: %2").arg(ColumnTitle(column), value);
}

} // namespace

QString ColumnTitle(GameColumn column) {
    // The titles in the model's order.
    static const char* const kTitles[] = {
        //: Column of the game list: the game's title
        QT_TRANSLATE_NOOP("GameLibrary", "Description"),
        //: Column of the game list: the year the game came out
        QT_TRANSLATE_NOOP("GameLibrary", "Year"),
        QT_TRANSLATE_NOOP("GameLibrary", "Manufacturer"),
        //: Column of the game list: how well MAME emulates the game
        QT_TRANSLATE_NOOP("GameLibrary", "Status"),
        //: Column of the game list: how many players the game takes
        QT_TRANSLATE_NOOP("GameLibrary", "Players"),
        //: Column of the game list: MAME's verdict on the game's ROM files
        QT_TRANSLATE_NOOP("GameLibrary", "ROMs"),
        //: Column of the game list: whether the game is one of the user's favourites
        QT_TRANSLATE_NOOP("GameLibrary", "Favourite"),
        //: Column of the game list: how many times the game was played
        QT_TRANSLATE_NOOP("GameLibrary", "Plays"),
        //: Column of the game list: when the game was played last
        QT_TRANSLATE_NOOP("GameLibrary", "Last Played"),
        //: Column of the game list: the game's genre from MAME's category files
        QT_TRANSLATE_NOOP("GameLibrary", "Category"),
        //: Column of the game list: the MAME version that added the game
        QT_TRANSLATE_NOOP("GameLibrary", "Version Added"),
        //: Column of the game list: whether the game has options of its own
        QT_TRANSLATE_NOOP("GameLibrary", "Options"),
    };
    static_assert(std::size(kTitles) == size_t(GameColumn::Count));
    const int index = int(column);
    return index >= 0 && index < int(GameColumn::Count) ? GameLibrary::tr(kTitles[index])
                                                        : QString();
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
    if (column == GameColumn::Options && role != Qt::DisplayRole && HasOwnOptions(directory)) {
        //: The Options column's mark of a game with options of its own, in words
        const QString own = tr("Has options of its own");
        return role == Qt::ToolTipRole ? own : CellWords(column, own);
    }
    const QString text = CellText(directory, column);
    // A screen reader says the column with the value; for an empty cell,
    // what the emptiness means there rather than nothing.
    if (role == Qt::AccessibleTextRole)
        return CellWords(column,
                         text.isEmpty() ? EmptyCellWords(column, m_facts && m_facts()) : text);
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
        return fact && fact->players > 0 ? QLocale().toString(fact->players) : QString();
    case GameColumn::Roms: {
        const RomState state = m_verdict ? m_verdict(directory).state : RomState::Unchecked;
        return state == RomState::Unchecked ? QString() : RomStateText(state);
    }
    case GameColumn::Favourite:
        //: The Favourite column's mark of a favourite game
        return record && record->favourite ? tr("Yes") : QString();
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
        //: The Options column's short mark of a game with options of its own
        return HasOwnOptions(directory) ? tr("Own") : QString();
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
    //: The preview's line for a game with options of its own
    const QString own = HasOwnOptions(directory) ? tr("Own options") : QString();
    const std::optional<MachineFact> fact = FactOf(directory);
    if (!fact)
        return own;
    QStringList lines;
    if (!fact->year.isEmpty() && !fact->manufacturer.isEmpty())
        //: The preview's line of when and by whom a game was made: %1 the year, %2 the maker
        lines << tr("%1, %2", "year, manufacturer").arg(fact->year, fact->manufacturer);
    else if (!fact->year.isEmpty() || !fact->manufacturer.isEmpty())
        lines << fact->year + fact->manufacturer;
    //: The preview's words for a game's number of players
    const QString players =
        fact->players > 0 ? tr("%Ln player(s)", nullptr, fact->players) : QString();
    const QString status = StatusWords(fact->status);
    if (!status.isEmpty() && !players.isEmpty())
        //: The preview's line of how a game runs: %1 its status (Working...), %2 its players
        lines << tr("%1, %2", "status, players").arg(status, players);
    else if (!status.isEmpty() || !players.isEmpty())
        lines << status + players;
    if (fact->bios)
        lines << tr("A BIOS set");
    else if (fact->device)
        lines << tr("A device, not a game");
    else if (!fact->runnable)
        lines << tr("MAME does not run it on its own");
    // A clone whose parents loop or lead nowhere is told as a game of its own.
    if (!fact->cloneOf.isEmpty() && !m_facts()->ParentAt(FactIndex(directory)).isEmpty()) {
        QString parent = fact->cloneOf;
        const QString described = m_catalogue.DescriptionForDirectory(parent);
        //: The preview's line for a clone: %1 the description of the game it is a clone of
        lines << tr("Clone of %1").arg(described.isEmpty() ? fact->cloneOf : described);
    }
    if (!own.isEmpty())
        lines << own;
    return lines.join(u'\n');
}

} // namespace zarvel
