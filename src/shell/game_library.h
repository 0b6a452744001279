#pragma once

#include "mame/machine_facts.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace zarvel {

class Catalogue;
class CategoryIndex;
class PlayRecords;
class Settings;
struct RomVerdict;

// The list's columns, in the model's order; the view shows the ones the
// user chose, in the order chosen.
enum class GameColumn {
    Description,
    Year,
    Manufacturer,
    Status,
    Players,
    Roms,
    Favourite,
    Plays,
    LastPlayed,
    Category,     // from MAME's category files (catver.ini)
    VersionAdded, // the MAME version that added the machine, from catver.ini
    Options,      // whether the game has options of its own over Default options
    Count
};
QString ColumnTitle(GameColumn column);
// The columns shown where the settings file names none: MAME's facts and
// the ROMs' verdicts beside the description.
QList<int> ShownFirst();
// Numbers (year, players, plays) line up on the right, under a heading on
// the right; the rest on the left.
Qt::Alignment ColumnAlignment(GameColumn column);

// What the list shows and how, kept in section "List" of the settings file
// (a section of Zarvel's own).
struct LibraryView {
    enum class Clones { Listed, Grouped, Hidden };
    Clones clones = Clones::Listed;
    bool nonGames = false;             // BIOS sets, devices and machines that do not run
    bool workingOnly = false;          // driver status good or imperfect
    QString manufacturer;              // empty: any
    int yearFrom = 0, yearTo = 0;      // 0: open
    int players = 0;                   // 0: any; 4: four or more
    quint16 controls = 0;              // any of these kinds; 0: any
    QString category;                  // a main genre ("Maze") or a whole category; empty: any
    bool hideMature = false;           // the games the category files mark mature hidden
    QList<int> columns = ShownFirst(); // the columns shown, in their order
    QList<int> widths;                 // their widths in pixels, when the user set them
    int sortColumn = 0;
    bool descending = false;

    // Whether a filter of MAME's facts narrows the list.
    bool NarrowsByFacts() const;

    // The filter bar's search: words that each game shown holds in its
    // description or its directory, letter case ignored. Not kept in the
    // settings file: a search is for now, and a new start shows the list
    // without it.
    QString search;
};
LibraryView ReadLibraryView(const Settings& settings);
void WriteLibraryView(const LibraryView& view, Settings& settings);

// MAME's facts as the game list uses them: each game's facts found by its
// directory (MAME's short name), its columns' values and orders, its parent,
// and whether the filters of a LibraryView let it show. Qt Core only; the
// window gives it what MAME, the ROM check and the play records know.
class GameLibrary {
    Q_DECLARE_TR_FUNCTIONS(GameLibrary)
public:
    using Facts = std::function<const MachineFacts*()>;
    using Verdict = std::function<RomVerdict(const QString& directory)>;
    GameLibrary(const Catalogue& catalogue, const PlayRecords& records, Facts facts,
                Verdict verdict);

    // What MAME's category files say, once they are read (nullptr before).
    using Categories = std::function<const CategoryIndex*()>;
    void SetCategories(Categories categories) { m_categories = std::move(categories); }
    // Whether a game has options of its own (none are known without it).
    using OwnOptions = std::function<bool(const QString& directory)>;
    void SetOwnOptions(OwnOptions own) { m_ownOptions = std::move(own); }

    std::optional<MachineFact> FactOf(QStringView directory) const;
    // What a column says of the game with this directory: its words
    // (DisplayRole), and what a screen reader hears of it.
    QVariant Cell(const QString& directory, GameColumn column, int role) const;
    // Every catalogue row's place in the column's order; rows without a
    // value go last.
    std::vector<qint64> SortValues(GameColumn column) const;
    // The catalogue row of the row's parent (the clone's original), -1.
    qsizetype ParentRow(qsizetype row) const;
    bool Accepts(qsizetype row, const LibraryView& view) const;
    // The facts as the preview tells them, one line each, and whether the
    // game has options of its own; empty when there is nothing to tell.
    QString Summary(const QString& directory) const;

private:
    int FactIndex(QStringView directory) const;
    // Whether the category chosen and the mature filter let the row show.
    bool MatchesCategories(qsizetype row, const LibraryView& view) const;
    // The words a column shows of the game; empty when it has none.
    QString CellText(const QString& directory, GameColumn column) const;
    bool HasOwnOptions(const QString& directory) const;

    const Catalogue& m_catalogue;
    const PlayRecords& m_records;
    Facts m_facts;
    Verdict m_verdict;
    Categories m_categories;
    OwnOptions m_ownOptions;
};

} // namespace zarvel
