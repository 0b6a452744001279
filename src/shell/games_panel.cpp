#include "games_panel.h"

#include "game_library.h"
#include "game_list_view.h"
#include "session.h"

#include "catalogue/game_filter.h"
#include "mame/mame.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace zarvel {

namespace {

// The words of an empty list, in the middle of its viewport; clicks go
// through to the list.
QLabel* MakeEmptyHint(GameListView* list) {
    auto* hint = new QLabel(list->viewport());
    hint->setObjectName(QStringLiteral("lblEmptyHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint->setForegroundRole(QPalette::PlaceholderText);
    auto* layout = new QVBoxLayout(list->viewport());
    layout->addWidget(hint);
    hint->hide();
    return hint;
}

} // namespace

GamesPanel::GamesPanel(Session& session, QWidget* parent)
    : QGroupBox(tr("Games"), parent), m_session(session) {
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
    m_columnsSized = !session.state().view().widths.isEmpty();
    m_list->ShowColumns(session.state().view().columns, session.state().view().widths);
    m_emptyHint = MakeEmptyHint(m_list);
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

void GamesPanel::ShowEmptyHint() {
    QString hint;
    if (m_session.catalogue().Count() == 0)
        hint = m_session.mame().IsSet()
                   //: Said in the empty game list; Auto Scan is the button's caption
                   ? tr("Press Auto Scan to find your games.")
                   //: Said in the empty game list; File > Setup is the menu command
                   : tr("Choose MAME in File > Setup, then press Auto Scan.");
    m_emptyHint->setText(hint);
    m_emptyHint->setVisible(!hint.isEmpty());
    m_list->setAccessibleDescription(hint);
}

int GamesPanel::FirstColumnsWidth() const {
    const QHeaderView* header = m_list->header();
    // The widest cell in view, as resizeColumnToContents takes it.
    const QAbstractItemView* view = m_list;
    const int em = m_list->fontMetrics().horizontalAdvance(u'M');
    int width = 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width();
    for (const GameColumn column :
         {GameColumn::Description, GameColumn::Year, GameColumn::Manufacturer, GameColumn::Status,
          GameColumn::Roms}) {
        const int c = int(column);
        if (m_list->isColumnHidden(c))
            continue;
        int wanted = std::max(header->sectionSizeHint(c), view->sizeHintForColumn(c));
        // The description has room for its marks and a long title.
        if (column == GameColumn::Description)
            wanted = std::max(wanted, em * 20 + m_list->iconSize().width());
        width += wanted;
    }
    return width;
}

void GamesPanel::FitNewColumns() {
    // Only MAME's facts fill the columns: what comes before them (the
    // categories, another MAME without facts yet) leaves them to be fitted
    // when the facts come.
    if (m_columnsSized || m_session.catalogue().Count() == 0 || !m_session.mame().KeptFacts())
        return;
    m_columnsSized = true;
    for (const int column : m_list->ShownColumns())
        if (column != int(GameColumn::Description))
            m_list->resizeColumnToContents(column);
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
    // Sorted again, the same rows show: they are not filtered again.
    if (change != ListState::Change::Order)
        ShowRows();
    // The selected game stays in view while the list shows it.
    const qsizetype selected = m_list->SelectedRow();
    if (selected >= 0)
        m_list->scrollTo(m_filter->Shown(selected));
}

void GamesPanel::ShowRows() {
    const ListState& state = m_session.state();
    // Each of these filters the rows again; they are filtered once.
    const bool grouped = state.view().clones == LibraryView::Clones::Grouped;
    const bool filterChanged = m_filter->CurrentFilter() != state.filter();
    if (filterChanged)
        m_filter->SetFilter(state.filter());
    if (grouped != m_filter->IsGrouped())
        m_filter->SetGrouped(grouped);
    else if (!filterChanged)
        m_filter->Refresh();
    GameLibrary& library = m_session.library();
    m_list->SetIndented(grouped ? std::function<bool(qsizetype)>([&library](qsizetype row) {
        return library.ParentRow(row) >= 0;
    })
                                : std::function<bool(qsizetype)>());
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
