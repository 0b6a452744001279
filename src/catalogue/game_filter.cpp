#include "game_filter.h"

#include "catalogue.h"
#include "play_records.h"

#include <limits>

namespace zarvel {

GameFilter::GameFilter(Catalogue& catalogue, const PlayRecords& records,
                       std::function<bool(const QString& directory)> willPlay, QObject* parent)
    : QSortFilterProxyModel(parent), m_catalogue(catalogue), m_records(records),
      m_willPlay(std::move(willPlay)) {
    // The catalogue tells of changed marks and plays with the roles of its
    // notes; a change in this role is what makes the filter look again.
    setFilterRole(Qt::AccessibleTextRole);
    setSortRole(Qt::AccessibleTextRole);
    // Any change of the catalogue's rows or their notes changes the keys;
    // connected before the proxy's own slots, which may sort at once.
    const auto stale = [this] { m_keysStale = true; };
    for (const auto signal : {&Catalogue::rowsInserted, &Catalogue::rowsRemoved})
        connect(&catalogue, signal, this, stale);
    connect(&catalogue, &Catalogue::rowsMoved, this, stale);
    connect(&catalogue, &Catalogue::modelReset, this, stale);
    connect(&catalogue, &Catalogue::layoutChanged, this, stale);
    connect(&catalogue, &Catalogue::dataChanged, this, stale);
    setSourceModel(&catalogue);
}

void GameFilter::SetRowTest(std::function<bool(qsizetype row)> test) {
    m_rowTest = std::move(test);
    invalidateRowsFilter();
}

void GameFilter::SetOrder(SortValues values, ParentRow parent) {
    m_sortValues = std::move(values);
    m_parentRow = std::move(parent);
    Refresh();
}

void GameFilter::SetGrouped(bool grouped) {
    if (grouped == m_grouped)
        return;
    m_grouped = grouped;
    sort(m_column, m_order);
    Refresh();
}

void GameFilter::Refresh() {
    m_keysStale = true;
    // In the catalogue's own order there is nothing to sort: the rows are
    // only tested again, and the view hears of the rows that came or went
    // rather than of a new order of all of them, which it would lay out
    // again (MAME's facts arriving after a start of 45,000 games).
    if (sortColumn() < 0)
        invalidateRowsFilter();
    else
        invalidate();
}

void GameFilter::sort(int column, Qt::SortOrder order) {
    m_column = column;
    m_order = order;
    m_keysStale = true;
    // The catalogue keeps its games in the description's order already:
    // that order needs no sorting (the start of 45,000 games saves a sort).
    if (column == 0 && order == Qt::AscendingOrder && !m_grouped)
        column = -1;
    QSortFilterProxyModel::sort(column, order);
}

void GameFilter::MakeKeys() const {
    const qsizetype rows = m_catalogue.Count();
    std::vector<qint64> values;
    if (m_sortValues)
        values = m_sortValues(std::max(m_column, 0));
    if (qsizetype(values.size()) != rows) {
        values.resize(size_t(rows));
        for (qsizetype row = 0; row < rows; ++row)
            values[size_t(row)] = row;
    }
    // Ungrouped, a row is its own group and rows of equal value keep the
    // catalogue's order. Grouped, a clone belongs to its parent's group: the
    // group is placed by its parent's value (then its parent's row, which
    // keeps groups of equal value apart), the parent first in it.
    m_headRow.assign(size_t(rows), 0);
    m_ownValue.assign(size_t(rows), std::numeric_limits<qint64>::min());
    m_headValue = values;
    if (m_grouped && m_parentRow) {
        for (qsizetype row = 0; row < rows; ++row) {
            const qsizetype parent = m_parentRow(row);
            const bool clone = parent >= 0 && parent < rows && parent != row;
            const qsizetype head = clone ? parent : row;
            m_headValue[size_t(row)] = values[size_t(head)];
            m_headRow[size_t(row)] = head;
            if (clone)
                m_ownValue[size_t(row)] = values[size_t(row)];
        }
    }
    m_keysStale = false;
}

bool GameFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (m_keysStale || m_headValue.size() != size_t(m_catalogue.Count()))
        MakeKeys();
    const auto a = size_t(left.row()), b = size_t(right.row());
    if (m_headValue[a] != m_headValue[b])
        return m_headValue[a] < m_headValue[b];
    if (m_headRow[a] != m_headRow[b])
        return m_headRow[a] < m_headRow[b];
    // Inside a group the order is the same whichever way the list is
    // sorted (the proxy asks the other way round for a descending sort).
    const auto inGroup = [this](size_t x, size_t y) {
        return m_ownValue[x] != m_ownValue[y] ? m_ownValue[x] < m_ownValue[y] : x < y;
    };
    return sortOrder() == Qt::DescendingOrder ? inGroup(b, a) : inGroup(a, b);
}

void GameFilter::SetFilter(Filter filter) {
    if (filter == m_filter)
        return;
    m_filter = filter;
    invalidateRowsFilter();
}

bool GameFilter::IsShown(qsizetype catalogueRow) const {
    if (m_rowTest && !m_rowTest(catalogueRow))
        return false;
    if (m_filter == Filter::All)
        return true;
    const QString directory = m_catalogue.DirectoryAt(catalogueRow);
    if (m_filter == Filter::Playable)
        return m_willPlay && m_willPlay(directory);
    const PlayRecord* record = m_records.Find(directory);
    return record && (m_filter == Filter::Favourites ? record->favourite : record->plays > 0);
}

QString GameFilter::Scope() const {
    switch (m_filter) {
    case Filter::Favourites:
        //: Fills "Find game among the %1" and "%1 of %2 %3 match".
        return tr("favourites");
    case Filter::Played:
        //: Fills "Find game among the %1" and "%1 of %2 %3 match".
        return tr("played games");
    case Filter::Playable:
        //: Fills "Find game among the %1" and "%1 of %2 %3 match".
        return tr("games that will play");
    case Filter::All:
        break;
    }
    //: Fills "Find game among the %1" and "%1 of %2 %3 match".
    return m_narrowed ? tr("games shown") : QString();
}

qsizetype GameFilter::CatalogueRow(const QModelIndex& shown) const {
    const QModelIndex source = mapToSource(shown);
    return source.isValid() ? source.row() : -1;
}

QModelIndex GameFilter::Shown(qsizetype catalogueRow) const {
    return mapFromSource(m_catalogue.index(int(catalogueRow)));
}

bool GameFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return IsShown(sourceRow);
}

} // namespace zarvel
