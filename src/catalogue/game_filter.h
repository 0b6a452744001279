#pragma once

#include <QSortFilterProxyModel>
#include <functional>

namespace zarvel {

class Catalogue;
class PlayRecords;

// Which games the list shows: a filter over the catalogue's rows, in the
// catalogue's order. Rows whose marks change are shown or hidden at once
// (the catalogue tells of every change of its notes).
class GameFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum class Filter { All, Favourites, Played, Playable };

    // willPlay: whether MAME will start the game with this directory.
    GameFilter(Catalogue& catalogue, const PlayRecords& records,
               std::function<bool(const QString& directory)> willPlay, QObject* parent = nullptr);

    Catalogue& catalogue() const { return m_catalogue; }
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

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    Catalogue& m_catalogue;
    const PlayRecords& m_records;
    std::function<bool(const QString&)> m_willPlay;
    Filter m_filter = Filter::All;
};

} // namespace zarvel
