#pragma once

#include <QSortFilterProxyModel>
#include <functional>
#include <vector>

namespace zarvel {

class Catalogue;
class PlayRecords;

// Which games the list shows, and in which order: a filter over the
// catalogue's rows, sorted by a column (the description's column in the
// catalogue's own order). Rows whose marks change are shown or hidden at
// once (the catalogue tells of every change of its notes).
//
// What the rows are besides their description is given from outside:
// a further test of each row, each column's order as one number a row,
// and the row of a game's parent, which keeps clones under their parent
// when the list groups them.
class GameFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum class Filter { All, Favourites, Played, Playable };

    // willPlay: whether MAME will start the game with this directory.
    GameFilter(Catalogue& catalogue, const PlayRecords& records,
               std::function<bool(const QString& directory)> willPlay, QObject* parent = nullptr);

    // Every catalogue row's place in a column's order (equal numbers keep
    // the catalogue's order).
    using SortValues = std::function<std::vector<qint64>(int column)>;
    // The catalogue row of a row's parent, -1 for none.
    using ParentRow = std::function<qsizetype(qsizetype row)>;

    Catalogue& catalogue() const { return m_catalogue; }
    void SetRowTest(std::function<bool(qsizetype row)> test);
    void SetOrder(SortValues values, ParentRow parent);
    // Clones follow their parent (parent first, whatever the direction).
    void SetGrouped(bool grouped);
    bool IsGrouped() const { return m_grouped; }
    // What the row test or the orders depend on changed: filter and sort again.
    void Refresh();
    // Whether anything but the list's own View filter narrows it.
    void SetNarrowed(bool narrowed) { m_narrowed = narrowed; }
    bool IsNarrowed() const { return m_filter != Filter::All || m_narrowed; }
    void SetFilter(Filter filter);
    Filter CurrentFilter() const { return m_filter; }
    // Whether the filter shows the catalogue's row.
    bool IsShown(qsizetype catalogueRow) const;
    // What a search within the shown games searches ("favourites"); empty
    // text for all games.
    QString Scope() const;
    // The catalogue's row of a row of the list (-1 for none), and back.
    qsizetype CatalogueRow(const QModelIndex& shown) const;
    QModelIndex Shown(qsizetype catalogueRow) const;

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void MakeKeys() const;

    Catalogue& m_catalogue;
    const PlayRecords& m_records;
    std::function<bool(const QString&)> m_willPlay;
    Filter m_filter = Filter::All;
    std::function<bool(qsizetype)> m_rowTest;
    SortValues m_sortValues;
    ParentRow m_parentRow;
    bool m_grouped = false;
    bool m_narrowed = false;
    int m_column = 0; // the column the list is sorted by, and how
    Qt::SortOrder m_order = Qt::AscendingOrder;
    // The order's keys of every catalogue row, made when first needed after
    // a change: the group (a parent with its clones) and the place in it.
    mutable std::vector<qint64> m_headValue, m_headRow, m_ownValue;
    mutable bool m_keysStale = true;
};

} // namespace zarvel
