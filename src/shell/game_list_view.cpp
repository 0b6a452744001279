#include "game_list_view.h"

#include "game_library.h"

#include "catalogue/game_filter.h"
#include "catalogue/play_records.h"
#include "mame/rom_audit.h"
#include "ui/twips.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <cmath>

namespace zarvel {

namespace {

// The favourite's mark in the list: a gold star, drawn once.
QPixmap StarPixmap() {
    static const QPixmap pixmap = [] {
        QPixmap star(32, 32);
        star.fill(Qt::transparent);
        QPainter painter(&star);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? 15.0 : 6.5;
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const QPointF point(16 + radius * std::cos(angle), 17 + radius * std::sin(angle));
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        path.closeSubpath();
        painter.setPen(QPen(QColor(150, 100, 0), 1.5));
        painter.setBrush(QColor(255, 196, 0));
        painter.drawPath(path);
        return star;
    }();
    return pixmap;
}

// The colour of MAME's verdict on a game's ROMs, as a dot beside the star.
QColor StateColour(RomState state) {
    switch (state) {
    case RomState::Good:
        return QColor(40, 160, 60);
    case RomState::BestAvailable:
        return QColor(170, 170, 0);
    case RomState::NoRoms:
        return QColor(60, 120, 200);
    case RomState::Bad:
        return QColor(200, 40, 40);
    case RomState::NotAMachine:
        return QColor(150, 80, 200); // a colour of its own: grey would read as disabled
    default:
        return Qt::transparent;
    }
}

// A game's marks: the star and the dot, each in its own place so that the
// descriptions line up. Drawn once for each pair.
QIcon MarksIcon(bool favourite, RomState state) {
    static QHash<int, QIcon> icons;
    const int key = int(state) * 2 + (favourite ? 1 : 0);
    if (const auto it = icons.constFind(key); it != icons.cend())
        return *it;
    QPixmap pixmap(64, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (favourite)
        painter.drawPixmap(0, 0, StarPixmap());
    if (state != RomState::Unchecked) {
        painter.setPen(QPen(StateColour(state).darker(140), 1.5));
        painter.setBrush(StateColour(state));
        painter.drawEllipse(QPointF(48, 16), 9, 9);
    }
    painter.end();
    return icons.insert(key, QIcon(pixmap)).value();
}

QString AccessibleText(QString text, bool favourite, const RomVerdict& verdict,
                       const PlayRecord* record) {
    if (favourite)
        text += QStringLiteral(", favourite");
    if (verdict.state != RomState::Unchecked)
        text += QStringLiteral(", ROMs ") + RomStateText(verdict.state);
    if (record && record->plays > 0)
        text += record->plays == 1 ? QStringLiteral(", played once")
                                   : QStringLiteral(", played %1 times").arg(record->plays);
    return text;
}

QString ToolTip(QString text, bool favourite, const RomVerdict& verdict, const PlayRecord* record) {
    if (favourite)
        text += QStringLiteral("\nFavourite");
    if (verdict.state != RomState::Unchecked)
        text += QStringLiteral("\nROMs: ") + RomStateText(verdict.state) + u'\n' + verdict.details;
    if (record && record->plays > 0)
        text += u'\n' + PlayText(*record);
    return text;
}

// One game is selected: its whole row.
constexpr QItemSelectionModel::SelectionFlags kSelectRow =
    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;

// Draws a clone's description indented under its parent.
class IndentingDelegate final : public QStyledItemDelegate {
public:
    IndentingDelegate(const GameFilter& filter, const std::function<bool(qsizetype)>& indented,
                      QObject* parent)
        : QStyledItemDelegate(parent), m_filter(filter), m_indented(indented) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shifted(option);
        if (m_indented && index.column() == 0 && m_indented(m_filter.CatalogueRow(index)))
            shifted.rect.adjust(option.fontMetrics.horizontalAdvance(u'M') * 3 / 2, 0, 0, 0);
        QStyledItemDelegate::paint(painter, shifted, index);
    }

private:
    const GameFilter& m_filter;
    const std::function<bool(qsizetype)>& m_indented;
};

} // namespace

GameListNotes::GameListNotes(const PlayRecords& records,
                             std::function<RomVerdict(const QString&)> verdict,
                             const GameLibrary& library)
    : m_library(library), m_records(records), m_verdict(std::move(verdict)) {}

int GameListNotes::ColumnCount() const {
    return int(GameColumn::Count);
}

QVariant GameListNotes::Header(int column, int role) const {
    if (column < 0 || column >= int(GameColumn::Count))
        return {};
    if (role == Qt::DisplayRole)
        return ColumnTitle(GameColumn(column));
    if (role == Qt::TextAlignmentRole)
        return QVariant(int(ColumnAlignment(GameColumn(column))));
    return {};
}

QVariant GameListNotes::Cell(const QString& directory, int column, int role) const {
    if (column <= 0 || column >= int(GameColumn::Count))
        return {};
    return m_library.Cell(directory, GameColumn(column), role);
}

QVariant GameListNotes::Note(const QString& directory, const QString& description, int role) const {
    if (role != Qt::DecorationRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
        return {};
    const PlayRecord* record = m_records.Find(directory);
    const bool favourite = record && record->favourite;
    const RomVerdict verdict = m_verdict(directory);
    if (role == Qt::DecorationRole)
        return MarksIcon(favourite, verdict.state);
    if (role == Qt::AccessibleTextRole)
        return AccessibleText(description, favourite, verdict, record);
    return ToolTip(description, favourite, verdict, record);
}

GameListView::GameListView(GameFilter& filter, QWidget* parent)
    : QTreeView(parent), m_filter(filter) {
    setObjectName(QStringLiteral("lstGames"));
    setAccessibleName(QStringLiteral("Games"));
    setModel(&filter);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A flat list: no branches to open, the whole row marked.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    // Rows of one height are laid out at once, so the window is ready when
    // it shows, also with 45,000 games.
    setUniformRowHeights(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSortingEnabled(true);
    SetUpHeader();
    setMinimumSize(TwipsToPixels(this, 2655), TwipsToPixels(this, 2790));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                if (const qsizetype row = SelectedRow(); row >= 0)
                    m_keptHidden = m_filter.catalogue().KeyAt(Catalogue::List::Games, row);
                emit selectionMoved();
                if (!selected.isEmpty() && !m_restoring && SelectedRow() >= 0)
                    emit chosen();
            });
    // A selected game that the filter hides is no longer selected (no
    // command acts on a hidden game); shown again, it is selected again,
    // whether it came back as an inserted row or in a new layout (a filter
    // looked again, clones grouped).
    connect(&filter, &GameFilter::rowsInserted, this, &GameListView::SelectKeptHidden);
    connect(&filter, &GameFilter::layoutChanged, this, &GameListView::SelectKeptHidden);
    connect(&filter, &GameFilter::modelAboutToBeReset, this, &GameListView::KeepPlace);
    connect(&filter, &GameFilter::modelReset, this, &GameListView::RestorePlace);
}

// The header: a click sorts, the columns move (the description stays
// first), and its menu shows and hides them.
void GameListView::SetUpHeader() {
    header()->setSortIndicator(0, Qt::AscendingOrder);
    header()->setSectionsMovable(true);
    header()->setFirstSectionMovable(false);
    header()->setStretchLastSection(false);
    // The description takes the room the other columns leave.
    header()->setSectionResizeMode(int(GameColumn::Description), QHeaderView::Stretch);
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header(), &QWidget::customContextMenuRequested, this, &GameListView::ShowColumnsMenu);
    connect(header(), &QHeaderView::sortIndicatorChanged, this, [this] {
        scrollTo(currentIndex());
        emit columnsChanged();
    });
    connect(header(), &QHeaderView::sectionMoved, this, &GameListView::columnsChanged);
}

// Which columns show: every one but the description can be hidden.
void GameListView::ShowColumnsMenu(const QPoint& at) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuColumns"));
    for (int column = 1; column < model()->columnCount(); ++column) {
        QAction* action = menu.addAction(model()->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(!isColumnHidden(column));
        connect(action, &QAction::toggled, this, [this, column](bool on) {
            setColumnHidden(column, !on);
            if (on)
                resizeColumnToContents(column);
            emit columnsChanged();
        });
    }
    menu.exec(header()->mapToGlobal(at));
}

void GameListView::SelectKeptHidden() {
    if (!m_keptHidden || selectionModel()->hasSelection())
        return;
    const qsizetype row =
        m_filter.catalogue().FindIndexByKey(Catalogue::List::Games, *m_keptHidden);
    // Kept until the list holds its row: a filter that looks again may tell
    // of a new order before it shows the rows it lets through.
    if (row >= 0 && m_filter.IsShown(row) && m_filter.Shown(row).isValid()) {
        m_keptHidden.reset();
        RestoreSelection(row);
        scrollTo(m_filter.Shown(row));
    }
}

void GameListView::KeepPlace() {
    const Catalogue& catalogue = m_filter.catalogue();
    const qsizetype selected = SelectedRow(), top = TopRow();
    m_keptSelected = selected >= 0
                         ? std::optional(catalogue.KeyAt(Catalogue::List::Games, selected))
                         : std::nullopt;
    m_keptTop =
        top >= 0 ? std::optional(catalogue.KeyAt(Catalogue::List::Games, top)) : std::nullopt;
}

void GameListView::RestorePlace() {
    // The same game stays selected (without being chosen again: no new
    // preview) and the same game stays on top.
    const Catalogue& catalogue = m_filter.catalogue();
    if (m_keptSelected)
        RestoreSelection(catalogue.FindIndexByKey(Catalogue::List::Games, *m_keptSelected));
    if (m_keptTop)
        scrollTo(m_filter.Shown(catalogue.FindIndexByKey(Catalogue::List::Games, *m_keptTop)),
                 QAbstractItemView::PositionAtTop);
    m_keptSelected.reset();
    m_keptTop.reset();
}

qsizetype GameListView::SelectedRow() const {
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    return cells.isEmpty() ? -1 : m_filter.CatalogueRow(cells.first());
}

void GameListView::SelectRow(qsizetype row) {
    const QModelIndex index = m_filter.Shown(row);
    if (!index.isValid())
        return;
    const bool already = selectionModel()->isSelected(index);
    selectionModel()->setCurrentIndex(index, kSelectRow);
    scrollTo(index);
    if (already)
        emit chosen();
}

void GameListView::RestoreSelection(qsizetype row) {
    const QModelIndex index = m_filter.Shown(row);
    if (!index.isValid())
        return;
    m_restoring = true;
    selectionModel()->setCurrentIndex(index, kSelectRow);
    m_restoring = false;
}

void GameListView::FocusSelection() {
    setFocus(Qt::OtherFocusReason);
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    if (rows.isEmpty())
        return;
    // The current entry is the selected one, without choosing it again.
    m_restoring = true;
    selectionModel()->setCurrentIndex(rows.first().siblingAtColumn(0),
                                      QItemSelectionModel::NoUpdate);
    m_restoring = false;
}

void GameListView::SetGameMenu(const QList<QAction*>& actions) {
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this, actions](const QPoint& at) {
        const qsizetype row = m_filter.CatalogueRow(indexAt(at));
        if (row < 0)
            return;
        SelectRow(row);
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("mnuGame"));
        menu.addActions(actions);
        menu.exec(viewport()->mapToGlobal(at));
        emit gameMenuClosed();
    });
}

QList<int> GameListView::ShownColumns() const {
    QList<int> columns;
    for (int visual = 0; visual < header()->count(); ++visual)
        if (const int column = header()->logicalIndex(visual); !isColumnHidden(column))
            columns << column;
    return columns;
}

QList<int> GameListView::ColumnWidths() const {
    QList<int> widths;
    for (const int column : ShownColumns())
        widths << columnWidth(column);
    return widths;
}

void GameListView::ShowColumns(const QList<int>& columns, const QList<int>& widths) {
    const int count = model()->columnCount();
    for (int column = 0; column < count; ++column)
        setColumnHidden(column, column != 0 && !columns.contains(column));
    // The chosen order, the description always first.
    int visual = 0;
    for (const int column : columns) {
        if (column < 0 || column >= count)
            continue;
        header()->moveSection(header()->visualIndex(column), visual++);
    }
    // Widths kept are put back; the other columns fit their contents.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const int column = columns[i];
        if (column < 0 || column >= count)
            continue;
        const int kept = i < widths.size() ? widths[i] : 0;
        if (kept >= 16 && kept <= 4000)
            setColumnWidth(column, kept);
        else
            resizeColumnToContents(column);
    }
}

void GameListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    executeDelayedItemsLayout();
    QTreeView::scrollTo(index, hint);
}

void GameListView::SetIndented(std::function<bool(qsizetype row)> indented) {
    const bool had = bool(m_indented);
    m_indented = std::move(indented);
    if (had != bool(m_indented))
        setItemDelegateForColumn(0, m_indented ? new IndentingDelegate(m_filter, m_indented, this)
                                               : nullptr);
    viewport()->update();
}

qsizetype GameListView::TopRow() const {
    // The list scrolls by rows: the scroll bar's value is the top row. (It
    // is read so rather than from the view's rows, which a reset clears
    // before the list hears of it.)
    if (m_filter.rowCount() == 0)
        return -1;
    return m_filter.CatalogueRow(m_filter.index(verticalScrollBar()->value(), 0));
}

void GameListView::keyboardSearch(const QString& search) {
    m_searching = true;
    QTreeView::keyboardSearch(search);
    m_searching = false;
}

QItemSelectionModel::SelectionFlags GameListView::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    // A current entry set by the view itself (after a removal) is not a
    // selection by the user; the keyboard search's is.
    if (!event)
        return m_searching ? kSelectRow : QItemSelectionModel::NoUpdate;
    const auto command = QTreeView::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return kSelectRow;
    return command;
}

void GameListView::mousePressEvent(QMouseEvent* event) {
    // A press on the entry that was already selected: the selection does
    // not change, yet the user chose it again.
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool wasSelected = index.isValid() && selectionModel()->isSelected(index);
    QTreeView::mousePressEvent(event);
    if (wasSelected && event->button() == Qt::LeftButton && selectionModel()->isSelected(index))
        emit chosen();
}

} // namespace zarvel
