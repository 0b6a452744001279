#include "game_filter.h"

#include "catalogue.h"
#include "play_records.h"

namespace zarvel {

GameFilter::GameFilter(Catalogue& catalogue, const PlayRecords& records,
                       std::function<bool(const QString& directory)> willPlay, QObject* parent)
    : QSortFilterProxyModel(parent), m_catalogue(catalogue), m_records(records),
      m_willPlay(std::move(willPlay)) {
    // The catalogue tells of changed marks and plays with the roles of its
    // notes; a change in this role is what makes the filter look again.
    setFilterRole(Qt::AccessibleTextRole);
    setSourceModel(&catalogue);
}

void GameFilter::SetFilter(Filter filter) {
    if (filter == m_filter)
        return;
    m_filter = filter;
    invalidateRowsFilter();
}

bool GameFilter::IsShown(qsizetype catalogueRow) const {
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
        return QStringLiteral("favourites");
    case Filter::Played:
        return QStringLiteral("played games");
    case Filter::Playable:
        return QStringLiteral("games that will play");
    case Filter::All:
        break;
    }
    return {};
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
