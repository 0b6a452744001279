#include "games_panel.h"

#include "game_library.h"
#include "game_list_view.h"
#include "session.h"

#include "catalogue/game_filter.h"
#include "mame/mame.h"

#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

namespace zarvel {

GamesPanel::GamesPanel(Session& session, QWidget* parent)
    : QGroupBox(QStringLiteral("Games"), parent), m_session(session) {
    setObjectName(QStringLiteral("Frame2"));
    const auto verdict = [&session](const QString& directory) {
        return session.romCheck().VerdictFor(directory);
    };
    m_notes = std::make_unique<GameListNotes>(session.playRecords(), verdict, session.library());
    session.catalogue().SetNotes(m_notes.get());
    m_filter = new GameFilter(
        session.catalogue(), session.playRecords(),
        [verdict](const QString& directory) { return WillPlay(verdict(directory).state); }, this);
    m_filter->SetRowTest([&session](qsizetype row) {
        return session.library().Accepts(row, session.state().view());
    });
    m_filter->SetOrder(
        [&session](int column) { return session.library().SortValues(GameColumn(column)); },
        [&session](qsizetype row) { return session.library().ParentRow(row); });
    m_list = new GameListView(*m_filter, this);
    (new QVBoxLayout(this))->addWidget(m_list);
    m_list->ShowColumns(session.state().view().columns, session.state().view().widths);
    // The header edits the list's state.
    ListState* state = &session.state();
    connect(m_list->header(), &QHeaderView::sortIndicatorChanged, this,
            [state](int column, Qt::SortOrder order) {
                state->SetSort(column, order == Qt::DescendingOrder);
            });
    connect(m_list, &GameListView::columnsChanged, this,
            [this, state] { state->SetColumns(m_list->ShownColumns(), m_list->ColumnWidths()); });
    ConnectCatalogue();
}

// The window lets the catalogue's notes go before the session ends.
GamesPanel::~GamesPanel() = default;

void GamesPanel::ConnectCatalogue() {
    // Whether a clone shows (or goes under its parent) depends on its
    // parent being in the catalogue: a game added or removed has the
    // filter look again, once the change is made.
    for (const auto signal : {&Catalogue::rowsInserted, &Catalogue::rowsRemoved})
        connect(&m_session.catalogue(), signal, this, [this] {
            if (m_session.state().view().clones != LibraryView::Clones::Listed &&
                m_session.mame().Facts())
                QTimer::singleShot(0, this, [this] { m_filter->Refresh(); });
        });
}

void GamesPanel::ShowListState(ListState::Change change) {
    const ListState& state = m_session.state();
    const LibraryView& view = state.view();
    if (change == ListState::Change::Columns)
        return; // the header shows them already
    if (change == ListState::Change::All)
        m_list->ShowColumns(view.columns, view.widths);
    const Qt::SortOrder order = view.descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    const QHeaderView* header = m_list->header();
    if (header->sortIndicatorSection() != view.sortColumn || header->sortIndicatorOrder() != order)
        m_list->sortByColumn(view.sortColumn, order);
    if (m_filter->CurrentFilter() != state.filter())
        m_filter->SetFilter(state.filter());
    const bool grouped = view.clones == LibraryView::Clones::Grouped;
    m_filter->SetGrouped(grouped);
    m_filter->Refresh();
    GameLibrary& library = m_session.library();
    m_list->SetIndented(grouped ? std::function<bool(qsizetype)>([&library](qsizetype row) {
        return library.ParentRow(row) >= 0;
    })
                                : std::function<bool(qsizetype)>());
    // The selected game stays in view while the list shows it.
    const qsizetype selected = m_list->SelectedRow();
    if (selected >= 0)
        m_list->scrollTo(m_filter->Shown(selected));
}

void GamesPanel::SelectGame(const QString& directory) {
    Catalogue& catalogue = m_session.catalogue();
    ListState& state = m_session.state();
    QString name = directory;
    bool ok = false;
    const qint32 key = catalogue.KeyTextForDirectory(name).toInt(&ok);
    const qsizetype row = ok ? catalogue.FindIndexByKey(Catalogue::List::Games, key) : -1;
    if (row < 0)
        return;
    if (!m_filter->IsShown(row))
        state.SetFilter(GameFilter::Filter::All);
    if (!m_filter->IsShown(row))
        state.Set(ShowingAll(state.view()), GameFilter::Filter::All);
    m_list->SelectRow(row);
}

void GamesPanel::SelectShown(qsizetype row) {
    if (!m_filter->IsShown(row))
        m_session.state().SetFilter(GameFilter::Filter::All);
    m_list->SelectRow(row);
}

} // namespace zarvel
