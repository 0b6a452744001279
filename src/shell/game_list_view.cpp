#include "game_list_view.h"

#include "game_library.h"

#include "catalogue/game_filter.h"
#include "catalogue/play_records.h"
#include "mame/rom_audit.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QHeaderView>
#include <QIconEngine>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <climits>
#include <cmath>

namespace zarvel {

namespace {

// A mark's shape in a square of side 1, filled in one colour, with an
// inner sign in another, or a hole that shows the row through it.
struct MarkShape {
    QPainterPath shape;
    QColor fill;
    QPainterPath sign;
    QColor signColour;
    QPainterPath hole;
};

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath Disc(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Lines drawn with a round pen, as one outline.
QPainterPath Stroked(const QPainterPath& lines, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(lines).simplified();
}

QPainterPath Line(std::initializer_list<QPointF> points) {
    QPainterPath path(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        path.lineTo(*it);
    return path;
}

// Two strokes across a square.
QPainterPath Cross() {
    QPainterPath cross = Line({{0.15, 0.15}, {0.85, 0.85}});
    cross.addPath(Line({{0.85, 0.15}, {0.15, 0.85}}));
    return cross;
}

// The favourite's star: five points.
MarkShape StarShape() {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 0.5 : 0.21;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(0.5 + radius * std::cos(angle), 0.54 + radius * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    return {star, QColor(255, 196, 0), {}, {}, {}};
}

// MAME's verdict on a game's ROMs, in a shape of its own for each (never
// by colour alone): a disc with a check for good, a triangle with "!" for
// best available, a diamond with a bar for a game that needs none, a cross
// for bad, a question mark for a name MAME does not know, and a hollow ring
// for a game not checked yet.
MarkShape RomShape(RomState state) {
    switch (state) {
    case RomState::Good:
        return {Disc({0.5, 0.5}, 0.5),
                QColor(30, 150, 60),
                Stroked(Line({{0.27, 0.52}, {0.44, 0.69}, {0.74, 0.34}}), 0.15),
                Qt::white,
                {}};
    case RomState::BestAvailable:
        return {Polygon({{0.5, 0.0}, {1.0, 0.95}, {0.0, 0.95}}),
                QColor(240, 180, 0),
                Stroked(Line({{0.5, 0.36}, {0.5, 0.6}}), 0.13) + Disc({0.5, 0.78}, 0.07),
                QColor(40, 30, 0),
                {}};
    case RomState::NoRoms:
        return {Polygon({{0.5, 0.0}, {1.0, 0.5}, {0.5, 1.0}, {0.0, 0.5}}),
                QColor(50, 110, 210),
                Stroked(Line({{0.3, 0.5}, {0.7, 0.5}}), 0.15),
                Qt::white,
                {}};
    case RomState::Bad:
        return {Stroked(Cross(), 0.3), QColor(215, 35, 35), {}, {}, {}};
    case RomState::NotAMachine: {
        QPainterPath hook(QPointF(0.24, 0.3));
        hook.arcTo(QRectF(0.24, 0.06, 0.52, 0.48), 180, -250);
        hook.lineTo(0.5, 0.64);
        return {Stroked(hook, 0.2) + Disc({0.5, 0.88}, 0.12), QColor(150, 80, 200), {}, {}, {}};
    }
    case RomState::Unchecked:
        break;
    }
    return {Disc({0.5, 0.5}, 0.5), QColor(175, 175, 175), {}, {}, Disc({0.5, 0.5}, 0.36)};
}

// Draws a mark in a square: a light halo, then the shape with a dark
// outline, so that it reads on light and dark palettes and on the
// selected row's highlight alike.
void DrawMark(QPainter& painter, const MarkShape& mark, const QRectF& square) {
    const qreal side = square.height();
    const qreal outline = std::max(1.0, side * 0.08);
    const qreal halo = std::max(1.5, side * 0.09);
    const qreal inset = outline / 2 + halo;
    QTransform place;
    place.translate(square.x() + inset, square.y() + inset);
    place.scale(side - 2 * inset, side - 2 * inset);
    const QPainterPath shape = place.map(mark.shape);
    painter.strokePath(shape, QPen(QColor(255, 255, 255), outline + 2 * halo, Qt::SolidLine,
                                   Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(shape, mark.fill);
    painter.strokePath(
        shape, QPen(mark.fill.darker(300), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (!mark.sign.isEmpty())
        painter.fillPath(place.map(mark.sign), mark.signColour);
    if (!mark.hole.isEmpty()) {
        const QPainterPath hole = place.map(mark.hole);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillPath(hole, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.strokePath(hole, QPen(mark.fill.darker(300), outline));
    }
}

// A game's marks at whatever size the list asks: the star in a square on
// the left, the ROMs' mark in one on the right, so that the descriptions
// line up. Drawn once for each size.
class MarksEngine final : public QIconEngine {
public:
    MarksEngine(bool favourite, RomState state) : m_favourite(favourite), m_state(state) {}
    QIconEngine* clone() const override { return new MarksEngine(*this); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), drawn);
    }
    // The selected row shows the marks as they are: their outlines keep
    // them readable on the highlight.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (size.isEmpty())
            return {};
        if (const auto it = m_drawn.constFind(size); it != m_drawn.cend())
            return *it;
        if (m_drawn.size() >= 8) // a few sizes at a time: the font's, the screens'
            m_drawn.clear();
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = std::min<qreal>(size.height(), size.width() / 2.0);
        const qreal top = (size.height() - side) / 2;
        if (m_favourite)
            DrawMark(painter, StarShape(), QRectF(0, top, side, side));
        DrawMark(painter, RomShape(m_state), QRectF(size.width() - side, top, side, side));
        painter.end();
        return m_drawn.insert(size, drawn).value();
    }

private:
    bool m_favourite;
    RomState m_state;
    QHash<QSize, QPixmap> m_drawn;
};

QIcon MarksIcon(bool favourite, RomState state) {
    static QHash<int, QIcon> icons;
    const int key = int(state) * 2 + (favourite ? 1 : 0);
    if (const auto it = icons.constFind(key); it != icons.cend())
        return *it;
    return icons.insert(key, QIcon(new MarksEngine(favourite, state))).value();
}

// What a screen reader says of a game: its description, then its marks and
// its plays, each added to what comes before.
QString AccessibleText(QString text, bool favourite, const RomVerdict& verdict,
                       const PlayRecord* record) {
    if (favourite)
        //: A screen reader's words for a game in the list: %1 the game, then its favourite mark
        text = GameListNotes::tr("%1, favourite").arg(text);
    if (verdict.state != RomState::Unchecked)
        //: A screen reader's words for a game: %1 the game so far, %2 MAME's verdict on its ROMs
        text = GameListNotes::tr("%1, ROMs %2").arg(text, RomStateText(verdict.state));
    if (record && record->plays > 0)
        //: A screen reader's words for a game: %1 the game so far, then how often it was played
        text = GameListNotes::tr("%1, played %Ln time(s)", nullptr,
                                 int(std::min<qint64>(record->plays, INT_MAX)))
                   .arg(text);
    return text;
}

// A game's tooltip: its description, then a line for each of its marks and
// its plays.
QString ToolTip(const QString& text, bool favourite, const RomVerdict& verdict,
                const PlayRecord* record) {
    QStringList lines{text};
    if (favourite)
        //: A game's tooltip: the line that says it is one of the user's favourites
        lines << GameListNotes::tr("Favourite");
    if (verdict.state != RomState::Unchecked)
        //: A game's tooltip: %1 MAME's verdict on its ROMs; MAME's own words follow on lines below
        lines << GameListNotes::tr("ROMs: %1").arg(RomStateText(verdict.state)) << verdict.details;
    if (record && record->plays > 0)
        lines << PlayText(*record);
    return lines.join(u'\n');
}

// The size of a game's marks: as tall as the text, wide enough for the
// star and the ROMs' mark side by side.
QSize MarksSize(const QFontMetrics& metrics) {
    const int height = metrics.height();
    return {height * 2 + height / 4, height};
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
    setAccessibleName(tr("Games"));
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
    setIconSize(MarksSize(fontMetrics()));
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

void GameListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles) {
    // The notes of every game change at once (MAME's verdicts read, the
    // categories known, a game played): Qt's tree view works out the place
    // of every row of the range, a third of a second at 45,000 games, to
    // repaint the few in view. The list scrolls by rows and each row is at
    // least a line of text high, so the rows in view are known without it.
    const int top = verticalScrollBar()->value();
    const int inView = viewport()->height() / std::max(1, fontMetrics().height()) + 1;
    if (topLeft.parent().isValid() || bottomRight.row() - topLeft.row() <= inView) {
        QTreeView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const int first = std::max(topLeft.row(), top);
    const int last = std::min(bottomRight.row(), top + inView);
    if (first <= last)
        QTreeView::dataChanged(topLeft.siblingAtRow(first), bottomRight.siblingAtRow(last), roles);
    // Assistive technology hears of the whole range, as from Qt's own.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(topLeft.row());
        event.setFirstColumn(topLeft.column());
        event.setLastRow(bottomRight.row());
        event.setLastColumn(bottomRight.column());
        QAccessible::updateAccessibility(&event);
    }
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

void GameListView::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        setIconSize(MarksSize(fontMetrics()));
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
