/*
 * Holds the list's view and View filter, reads and writes them through the settings, and tells
 * listeners what kind of change took place. Each single setter compares first and returns silently
 * when nothing differs, so a control that hands back the value it was just shown starts no second
 * round. The new values are stored before the signal goes out, because slots such as
 * MainWindow::ShowListState read them back from here. Load and Set skip the comparison and
 * announce a full change.
 */
#include "list_state.h"

#include "settings/names.h"
#include "settings/numbers.h"
#include "settings/settings.h"

namespace zarvel {

namespace {

const QString kFilterKey = QStringLiteral("Filter");

} // namespace

void ListState::Load(const Settings& settings) {
    m_view = ReadLibraryView(settings);
    const std::optional<double> filter =
        ReadNumber(settings.ReadIniValue(kWindowSection, kFilterKey));
    // A missing, negative or too large number falls back to All; a fraction within the range is
    // cut, so 1.5 becomes 1.
    m_filter = filter && *filter >= 0 && *filter <= int(Filter::Playable) ? Filter(int(*filter))
                                                                          : Filter::All;
    emit changed(Change::All);
}

void ListState::Save(Settings& settings) const {
    WriteLibraryView(m_view, settings);
    settings.WriteIniValue(kWindowSection, kFilterKey, NumberText(int(m_filter)));
}

void ListState::SetFilter(Filter filter) {
    if (filter == m_filter)
        return;
    m_filter = filter;
    emit changed(Change::Rows);
}

void ListState::SetClones(LibraryView::Clones clones) {
    if (clones == m_view.clones)
        return;
    m_view.clones = clones;
    emit changed(Change::Rows);
}

void ListState::SetNonGames(bool shown) {
    if (shown == m_view.nonGames)
        return;
    m_view.nonGames = shown;
    emit changed(Change::Rows);
}

void ListState::SetHideMature(bool hidden) {
    if (hidden == m_view.hideMature)
        return;
    m_view.hideMature = hidden;
    emit changed(Change::Rows);
}

namespace {

// Whether two views have the same choices of the filter bar and search.
bool SameBarFilters(const LibraryView& a, const LibraryView& b) {
    // A bar choice left out here would be dropped by SetBarFilters whenever it is the only
    // difference, and HasBarFilters would not count it.
    return a.workingOnly == b.workingOnly && a.manufacturer == b.manufacturer &&
           a.yearFrom == b.yearFrom && a.yearTo == b.yearTo && a.players == b.players &&
           a.controls == b.controls && a.search == b.search && a.category == b.category;
}

} // namespace

void ListState::SetBarFilters(const LibraryView& bar) {
    if (SameBarFilters(bar, m_view))
        return;
    m_view.workingOnly = bar.workingOnly;
    m_view.manufacturer = bar.manufacturer;
    m_view.yearFrom = bar.yearFrom;
    m_view.yearTo = bar.yearTo;
    m_view.players = bar.players;
    m_view.controls = bar.controls;
    m_view.search = bar.search;
    m_view.category = bar.category;
    emit changed(Change::Rows);
}

bool ListState::HasBarFilters() const {
    return !SameBarFilters(m_view, LibraryView());
}

void ListState::SetSort(int column, bool descending) {
    // Clamped before the comparison, so a column of -1 counts as 0 and changes nothing if 0 is
    // already the sort column.
    column = std::clamp(column, 0, int(GameColumn::Count) - 1);
    if (column == m_view.sortColumn && descending == m_view.descending)
        return;
    m_view.sortColumn = column;
    m_view.descending = descending;
    emit changed(Change::Order);
}

void ListState::SetColumns(const QList<int>& columns, const QList<int>& widths) {
    if (columns == m_view.columns && widths == m_view.widths)
        return;
    m_view.columns = columns;
    m_view.widths = widths;
    // With this kind MainWindow leaves the filter bar and the games panel alone.
    emit changed(Change::Columns);
}

void ListState::Set(const LibraryView& view, Filter filter) {
    m_view = view;
    m_filter = filter;
    emit changed(Change::All);
}

LibraryView ShowingAll(const LibraryView& view) {
    // Starting from a default view clears whatever is not copied below.
    LibraryView all;
    all.columns = view.columns;
    all.widths = view.widths;
    all.sortColumn = view.sortColumn;
    all.descending = view.descending;
    all.clones =
        view.clones == LibraryView::Clones::Hidden ? LibraryView::Clones::Listed : view.clones;
    all.nonGames = true;
    return all;
}

} // namespace zarvel
