#include "main_window.h"

#include "about_dialog.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/find_dialog.h"
#include "catalogue/game_editor_dialog.h"
#include "launch/directory_dialog.h"
#include "launch/folder_scan.h"
#include "launch/launcher.h"
#include "launch/mame_exit.h"
#include "launch/mame_names.h"
#include "launch/setup_dialog.h"
#include "mame/mame_config.h"
#include "mame/mame_list_cache.h"
#include "mame/mame_location.h"
#include "mame/mame_query.h"
#include "options/options_dialog.h"
#include "platform/file_system.h"
#include "platform/program_run.h"
#include "platform/services.h"
#include "settings/names.h"
#include "settings/numbers.h"
#include "settings/settings.h"
#include "settings/text_case.h"
#include "ui/artwork.h"
#include "ui/path_text.h"
#include "ui/picture_box.h"
#include "ui/save_failure.h"
#include "ui/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace zarvel {

namespace {

// A JPEG picture where Qt has no JPEG reader (the Windows build's Qt has
// none): the user is told so rather than that the picture is missing.
bool IsUnreadableJpeg(const QString& path) {
    if (QImageReader::supportedImageFormats().contains("jpeg"))
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(3) == QByteArray("\xFF\xD8\xFF");
}

const QString& kTitle = kProgramTitle;
const QString kLeftKey = QStringLiteral("Left");
const QString kTopKey = QStringLiteral("Top");
const QString kWidthKey = QStringLiteral("Width");
const QString kHeightKey = QStringLiteral("Height");
const QString kMaximizedKey = QStringLiteral("Maximized");
const QString kSelectedKey = QStringLiteral("Selected");
const QString kFilterKey = QStringLiteral("Filter");
constexpr int kRecentGames = 10;

// The favourite's mark in the list: a gold star, drawn once.
QIcon StarIcon() {
    static const QIcon icon = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? 15.0 : 6.5;
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const QPointF point(16 + radius * std::cos(angle), 17 + radius * std::sin(angle));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        painter.setPen(QPen(QColor(150, 100, 0), 1.5));
        painter.setBrush(QColor(255, 196, 0));
        painter.drawPath(star);
        return QIcon(pixmap);
    }();
    return icon;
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
        return QColor(130, 130, 130);
    default:
        return Qt::transparent;
    }
}

// A game's marks in the list: the favourite's star and the dot of its ROMs'
// state, each in its own place so that the descriptions line up. Drawn
// once for each pair.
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
        painter.drawPixmap(0, 0, StarIcon().pixmap(32, 32));
    if (state != RomState::Unchecked) {
        painter.setPen(QPen(StateColour(state).darker(140), 1.5));
        painter.setBrush(StateColour(state));
        painter.drawEllipse(QPointF(48, 16), 9, 9);
    }
    painter.end();
    return icons.insert(key, QIcon(pixmap)).value();
}

// The list's notes on each game: the favourite's star and the ROMs' state
// as marks, the play history and MAME's words on the ROMs in the tooltip,
// and all of it in what a screen reader says.
class ListNotes final : public GameNotes {
public:
    ListNotes(const PlayRecords& records, std::function<RomVerdict(const QString&)> verdict)
        : m_records(records), m_verdict(std::move(verdict)) {}
    QVariant Note(const QString& directory, const QString& description, int role) const override {
        if (role != Qt::DecorationRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
            return {};
        const PlayRecord* record = m_records.Find(directory);
        const bool favourite = record && record->favourite;
        const RomVerdict verdict = m_verdict(directory);
        if (role == Qt::DecorationRole)
            return MarksIcon(favourite, verdict.state);
        QString text = description;
        if (role == Qt::AccessibleTextRole) {
            if (favourite)
                text += QStringLiteral(", favourite");
            if (verdict.state != RomState::Unchecked)
                text += QStringLiteral(", ROMs ") + RomStateText(verdict.state);
            if (record && record->plays > 0)
                text += record->plays == 1 ? QStringLiteral(", played once")
                                           : QStringLiteral(", played %1 times").arg(record->plays);
            return text;
        }
        if (favourite)
            text += QStringLiteral("\nFavourite");
        if (verdict.state != RomState::Unchecked)
            text +=
                QStringLiteral("\nROMs: ") + RomStateText(verdict.state) + u'\n' + verdict.details;
        if (record && record->plays > 0)
            text += u'\n' + PlayText(*record);
        return text;
    }

private:
    const PlayRecords& m_records;
    std::function<RomVerdict(const QString&)> m_verdict;
};

const MainWindow::MameQuestion kListQuestion{
    QStringLiteral("Reading MAME's list of machines\u2026"),
    QStringLiteral("MAME's list of machines"), QStringLiteral("MAME could not list its machines.")};
const MainWindow::MameQuestion kConfigQuestion{
    QStringLiteral("Asking MAME where it keeps its files\u2026"),
    QStringLiteral("MAME's configuration"),
    QStringLiteral("MAME could not tell where it keeps its files.")};

// The games list: one entry is selected at a time, and a click never
// deselects it (neither Ctrl+click nor a click beside the entries), so that
// the commands' enabled state always matches the selection. Every way the
// user moves in the list selects where it lands: clicks, arrows, Home/End,
// the page keys, and typing a letter (the keyboard search).
class GameListView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

    void keyboardSearch(const QString& search) override {
        m_searching = true;
        QListView::keyboardSearch(search);
        m_searching = false;
    }

signals:
    // A press on the entry that was already selected: the selection does not
    // change, yet the user selected it again.
    void reselected();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        if (!index.isValid())
            return QItemSelectionModel::NoUpdate;
        // A current entry set by the view itself (after a removal) is not a
        // selection by the user; the keyboard search's is.
        if (!event)
            return m_searching ? QItemSelectionModel::ClearAndSelect
                               : QItemSelectionModel::NoUpdate;
        const auto command = QListView::selectionCommand(index, event);
        if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
            return QItemSelectionModel::ClearAndSelect;
        return command;
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QModelIndex index = indexAt(event->position().toPoint());
        const bool wasSelected = index.isValid() && selectionModel()->isSelected(index);
        QListView::mousePressEvent(event);
        if (wasSelected && event->button() == Qt::LeftButton && selectionModel()->isSelected(index))
            emit reselected();
    }

private:
    bool m_searching = false;
};

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(TwipsToPixels(parent, 975), TwipsToPixels(parent, 375));
    // Enter presses the button that has the focus, as on the original.
    button->setAutoDefault(true);
    return button;
}

} // namespace

MainWindow::MainWindow(const AppServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_catalogue(services.clock),
      m_options(services.settings) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kTitle);
    setWindowIcon(ProgramIcon());
    createWidgets();
    createMenus();
    connectWidgets();
    ApplySelectionState(SelectionState::NoSelection);
    // One font for every window: the fixed dialogs whose captions are the
    // tightest are built once now, so that the font they need is the
    // program's before the window shows, not after a dialog first opens.
    layout()->activate();
    FitFontToControls(this);
    AboutDialog(this).hide();
    SetupDialog(QString(), m_services.chooser, this).hide();
    // The first time, the window opens at its designed size in the middle
    // of the screen; it may grow from there (StartUp puts back the size and
    // place it had when Zarvel last ended).
    // Polished and laid out now, so that the size placed below is the size
    // shown (the style's margins and the status bar count).
    ensurePolished();
    layout()->activate();
    resize(QSize(TwipsToPixels(this, 6135), TwipsToPixels(this, 4335) +
                                                menuBar()->sizeHint().height() +
                                                statusBar()->sizeHint().height())
               .expandedTo(minimumSizeHint()));
    CenterForm(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::createWidgets() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    const int margin = TwipsToPixels(this, 120);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, margin / 2);
    layout->setSpacing(margin);

    // An etched rule directly under the menu bar.
    auto* rule = new QFrame(central);
    rule->setObjectName(QStringLiteral("Line4"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);

    // The list and the preview share the room the window has.
    auto* panes = new QHBoxLayout;
    panes->setContentsMargins(margin, 0, margin, 0);
    panes->setSpacing(margin * 3 / 4);
    layout->addLayout(panes, 1);

    auto* games = new QGroupBox(QStringLiteral("Games"), central);
    games->setObjectName(QStringLiteral("Frame2"));
    auto* list = new GameListView(games);
    m_lstGames = list;
    connect(list, &GameListView::reselected, this, &MainWindow::OnGameSelected);
    m_lstGames->setObjectName(QStringLiteral("lstGames"));
    m_lstGames->setAccessibleName(QStringLiteral("Games"));
    m_notes = std::make_unique<ListNotes>(
        m_playRecords, [this](const QString& directory) { return VerdictFor(directory); });
    m_catalogue.SetNotes(m_notes.get());
    m_lstGames->setModel(&m_catalogue);
    m_lstGames->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one height are laid out at once, so the window is ready when
    // it shows, also with 45,000 games.
    m_lstGames->setUniformItemSizes(true);
    m_lstGames->setMinimumSize(TwipsToPixels(this, 2655), TwipsToPixels(this, 2790));
    (new QVBoxLayout(games))->addWidget(m_lstGames);
    panes->addWidget(games, 1);

    auto* preview = new QGroupBox(QStringLiteral("Preview"), central);
    preview->setObjectName(QStringLiteral("Frame1"));
    m_imgGamePrev = new PictureBox(preview);
    m_imgGamePrev->setObjectName(QStringLiteral("imgGamePrev"));
    m_imgGamePrev->setProperty(kGrowsWithText, true);
    m_imgGamePrev->setAccessibleName(QStringLiteral("Preview"));
    m_imgGamePrev->setMinimumSize(TwipsToPixels(this, 2655), TwipsToPixels(this, 2775));
    m_imgGamePrev->SetPicture(StartUpPicture());
    (new QVBoxLayout(preview))->addWidget(m_imgGamePrev);
    panes->addWidget(preview, 1);

    // The buttons keep their designed order and size, centred below.
    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(TwipsToPixels(this, 105));
    buttons->setVerticalSpacing(TwipsToPixels(this, 105));
    m_cmdAdd = MakeButton(central, "cmdAdd", QStringLiteral("&Add"));
    m_cmdEdit = MakeButton(central, "cmdEdit", QStringLiteral("Ed&it"));
    m_cmdRemove = MakeButton(central, "cmdRemove", QStringLiteral("&Delete"));
    m_cmdAuto = MakeButton(central, "cmdAuto", QStringLiteral("Auto &Scan"));
    m_cmdRun = MakeButton(central, "cmdRun", QStringLiteral("&Run"));
    m_cmdExit = MakeButton(central, "cmdExit", QStringLiteral("E&xit"));
    buttons->addWidget(m_cmdAdd, 0, 0);
    buttons->addWidget(m_cmdEdit, 0, 1);
    buttons->addWidget(m_cmdRemove, 0, 2);
    buttons->addWidget(m_cmdAuto, 0, 3);
    buttons->addWidget(m_cmdRun, 1, 1);
    buttons->addWidget(m_cmdExit, 1, 2);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addLayout(buttons);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);
    m_cmdRun->setDefault(true);

    // The status bar: how many games there are, and what the last command did.
    statusBar()->setObjectName(QStringLiteral("staMain"));
    m_lblGameCount = new QLabel(this);
    m_lblGameCount->setObjectName(QStringLiteral("lblGameCount"));
    m_lblGameCount->setProperty(kGrowsWithText, true);
    statusBar()->addPermanentWidget(m_lblGameCount);
    // The ROM check's progress and its Stop button, while it runs.
    m_auditProgress = new QProgressBar(this);
    m_auditProgress->setObjectName(QStringLiteral("prgCheckRoms"));
    m_auditProgress->setAccessibleName(QStringLiteral("Checking ROMs"));
    m_auditProgress->setFormat(QStringLiteral("Checking ROMs: %v of %m"));
    // Room for the longest text it shows, on one line.
    m_auditProgress->setMinimumWidth(m_auditProgress->fontMetrics().horizontalAdvance(
                                         QStringLiteral("Checking ROMs: 200000 of 200000")) +
                                     TwipsToPixels(this, 300));
    m_auditProgress->hide();
    m_auditCancel = new QPushButton(QStringLiteral("Stop"), this);
    m_auditCancel->setObjectName(QStringLiteral("cmdStopCheck"));
    m_auditCancel->setAccessibleName(QStringLiteral("Stop checking ROMs"));
    m_auditCancel->setAutoDefault(false);
    m_auditCancel->hide();
    statusBar()->addWidget(m_auditProgress);
    statusBar()->addWidget(m_auditCancel);
}

void MainWindow::createMenus() {
    const auto addItem = [this](QMenu* menu, const char* name, const QString& caption,
                                const QKeySequence& shortcut) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile(0)"));
    m_fileSetup =
        addItem(file, "M_File(0)", QStringLiteral("&Setup"), QKeySequence(Qt::CTRL | Qt::Key_S));
    m_fileOptions = addItem(file, "M_File(1)", QStringLiteral("&Default options"),
                            QKeySequence(Qt::CTRL | Qt::Key_D));
    m_fileExit =
        addItem(file, "M_File(2)", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit(0)"));
    m_editUndo = addItem(edit, "M_EditUndo", QStringLiteral("&Undo Delete"),
                         QKeySequence(Qt::CTRL | Qt::Key_Z));
    edit->addSeparator();
    m_editAdd = addItem(edit, "M_Edit(0)", QStringLiteral("&Add game"),
                        QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    m_editEdit = addItem(edit, "M_Edit(1)", QStringLiteral("Edi&t game"),
                         QKeySequence(Qt::CTRL | Qt::Key_E));
    m_editDelete = addItem(edit, "M_Edit(2)", QStringLiteral("&Delete game"),
                           QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    edit->addSeparator();
    m_editFind = addItem(edit, "M_Edit(3)", QStringLiteral("&Find\u2026"),
                         QKeySequence(Qt::CTRL | Qt::Key_F));
    m_editNames = addItem(edit, "M_Edit(4)", QStringLiteral("&Names from MAME"), QKeySequence());
    edit->addSeparator();
    m_editFavourite = addItem(edit, "M_EditFavourite", QStringLiteral("Fa&vourite"),
                              QKeySequence(Qt::CTRL | Qt::Key_B));
    m_editFavourite->setCheckable(true);
    m_editCheckRoms = addItem(edit, "M_EditCheckRoms", QStringLiteral("Check &ROMs"),
                              QKeySequence(Qt::CTRL | Qt::Key_R));

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    m_viewFilters = new QActionGroup(this);
    const std::pair<const char*, QString> filters[] = {
        {"M_ViewAll", QStringLiteral("&All Games")},
        {"M_ViewFavourites", QStringLiteral("&Favourites Only")},
        {"M_ViewPlayed", QStringLiteral("&Played Games Only")},
        {"M_ViewPlayable", QStringLiteral("Games That Will Pla&y")}};
    for (const auto& [name, caption] : filters) {
        QAction* action = addItem(view, name, caption, QKeySequence());
        action->setCheckable(true);
        action->setData(int(m_viewFilters->actions().size()));
        m_viewFilters->addAction(action);
    }
    m_viewFilters->actions().first()->setChecked(true);
    view->addSeparator();
    m_viewRecent = view->addMenu(QStringLiteral("&Recently Played"));
    m_viewRecent->setObjectName(QStringLiteral("mnuViewRecent"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp(0)"));
    m_helpAbout = addItem(help, "M_Help(0)", QStringLiteral("&About"), QKeySequence());
}

void MainWindow::connectWidgets() {
    // After every command and dialog the focus is back in the game list, on
    // the selected game, so that arrows and Enter act there.
    const auto command = [this](void (MainWindow::*run)()) {
        return [this, run] {
            (this->*run)();
            FocusList();
        };
    };
    connect(m_cmdAdd, &QPushButton::clicked, this, command(&MainWindow::OpenAddGame));
    connect(m_editAdd, &QAction::triggered, this, command(&MainWindow::OpenAddGame));
    connect(m_cmdEdit, &QPushButton::clicked, this, command(&MainWindow::OpenEditGame));
    connect(m_editEdit, &QAction::triggered, this, command(&MainWindow::OpenEditGame));
    connect(m_cmdRemove, &QPushButton::clicked, this, command(&MainWindow::RemoveGame));
    connect(m_editDelete, &QAction::triggered, this, command(&MainWindow::RemoveGame));
    connect(m_editUndo, &QAction::triggered, this, command(&MainWindow::UndoRemove));
    connect(m_cmdAuto, &QPushButton::clicked, this, command(&MainWindow::AutoScanGames));
    connect(m_cmdRun, &QPushButton::clicked, this, command(&MainWindow::RunGame));
    connect(m_cmdExit, &QPushButton::clicked, this, &MainWindow::ShutDown);
    connect(m_fileExit, &QAction::triggered, this, &MainWindow::ShutDown);
    connect(m_fileSetup, &QAction::triggered, this, command(&MainWindow::OpenSetup));
    connect(m_fileOptions, &QAction::triggered, this, command(&MainWindow::OpenOptions));
    connect(m_helpAbout, &QAction::triggered, this, command(&MainWindow::OpenAbout));
    connect(m_editFind, &QAction::triggered, this, command(&MainWindow::OpenFind));
    connect(m_editNames, &QAction::triggered, this, command(&MainWindow::NameGamesFromMame));
    connect(m_editFavourite, &QAction::triggered, this, command(&MainWindow::ToggleFavourite));
    connect(m_editCheckRoms, &QAction::triggered, this, command(&MainWindow::CheckRoms));
    connect(m_auditCancel, &QPushButton::clicked, this, [this] {
        CancelRomCheck();
        FocusList();
    });
    connect(m_viewFilters, &QActionGroup::triggered, this, [this](QAction* action) {
        SetFilter(Filter(action->data().toInt()));
        FocusList();
    });
    connect(m_viewRecent, &QMenu::aboutToShow, this, &MainWindow::FillRecentMenu);
    // The list's own menu: what is done to the game under the mouse.
    m_lstGames->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_lstGames, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = m_lstGames->indexAt(at);
        if (!index.isValid())
            return;
        SelectRow(index.row());
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("mnuGame"));
        menu.addAction(m_editFavourite);
        menu.addAction(m_editEdit);
        menu.addAction(m_editDelete);
        menu.exec(m_lstGames->viewport()->mapToGlobal(at));
        FocusList();
    });
    for (const auto signal : {&Catalogue::rowsInserted, &Catalogue::rowsRemoved})
        connect(&m_catalogue, signal, this, &MainWindow::UpdateCommands);
    connect(&m_catalogue, &Catalogue::modelReset, this, &MainWindow::UpdateCommands);
    // New and moved rows are shown or hidden as the filter says.
    for (const auto signal : {&Catalogue::rowsInserted, &Catalogue::rowsRemoved})
        connect(&m_catalogue, signal, this, &MainWindow::ApplyFilter);
    connect(&m_catalogue, &Catalogue::rowsMoved, this, &MainWindow::ApplyFilter);
    connect(&m_catalogue, &Catalogue::modelReset, this, &MainWindow::ApplyFilter);
    // Only a double-click starts a game from the list; Enter reaches cmdRun
    // through keyPressEvent, so the list's activated signal stays unused.
    connect(m_lstGames, &QListView::doubleClicked, this, &MainWindow::RunGame);
    connect(m_lstGames->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                const QModelIndexList rows = m_lstGames->selectionModel()->selectedRows();
                m_catalogue.SetSelectedIndex(rows.isEmpty() ? -1 : rows.first().row());
                if (!selected.isEmpty() && !rows.isEmpty() && !m_restoringSelection)
                    OnGameSelected();
            });
}

void MainWindow::ApplySelectionState(SelectionState state) {
    m_selectionState = state;
    UpdateCommands();
}

// The enabled state of every command, set in this one place from the
// window's state: the selection, the catalogue and MAME's path.
void MainWindow::UpdateCommands() {
    const bool selected = m_selectionState == SelectionState::GameSelected;
    for (QPushButton* button : {m_cmdRun, m_cmdEdit, m_cmdRemove})
        button->setEnabled(selected);
    for (QAction* action : {m_editEdit, m_editDelete})
        action->setEnabled(selected);
    m_cmdAdd->setEnabled(true);
    m_editAdd->setEnabled(true);
    m_cmdAuto->setEnabled(m_autoScanAllowed);
    m_editFind->setEnabled(m_catalogue.Count() > 0);
    m_editNames->setEnabled(!m_mamePath.isEmpty());
    m_editUndo->setEnabled(!m_removed.empty());
    m_editFavourite->setEnabled(selected);
    m_editCheckRoms->setEnabled(!m_mamePath.isEmpty() && m_catalogue.Count() > 0 &&
                                !m_auditRunning);
    m_editFavourite->setChecked(
        selected && m_playRecords.IsFavourite(m_catalogue.SelectedDirectory().value_or(QString())));
    const qsizetype count = m_catalogue.Count();
    const QLocale english(QLocale::English);
    QString text = count == 1 ? QStringLiteral("1 game")
                              : QStringLiteral("%1 games").arg(english.toString(count));
    if (m_filter != Filter::All)
        text = QStringLiteral("%1 of %2 shown").arg(english.toString(m_shownCount), text);
    m_lblGameCount->setText(text);
}

void MainWindow::FocusList() {
    if (m_shutDown || m_exitSaving)
        return;
    m_lstGames->setFocus(Qt::OtherFocusReason);
    const QModelIndexList rows = m_lstGames->selectionModel()->selectedRows();
    if (!rows.isEmpty()) {
        // The current entry is the selected one, without choosing it again.
        m_restoringSelection = true;
        m_lstGames->selectionModel()->setCurrentIndex(rows.first(), QItemSelectionModel::NoUpdate);
        m_restoringSelection = false;
    }
}

void MainWindow::Tell(const QString& text) {
    statusBar()->showMessage(text, kStatusMs);
}

void MainWindow::OnGameSelected() {
    ApplySelectionState(SelectionState::GameSelected);
    ShowPreview();
}

void MainWindow::StartUp() {
    m_mamePath = m_services.settings.ReadIniValue(kSetupSection, kMamePathKey);
    // A settings file that cannot be read (or is a device, a pipe, a
    // folder) is not read at all; the user hears why, and the exit save
    // will refuse to replace it.
    if (const Result& read = m_services.settings.file().LastReadResult(); !read)
        m_services.messages.Show(
            kTitle,
            QStringLiteral("Settings could not be read from %1.\n\n%2\n\nZarvel starts "
                           "without them.")
                .arg(PathForMessage(read.path), read.reason),
            MessageIcon::Exclamation);
    if (m_mamePath.isEmpty())
        OpenSetup(FindInstalledMame());
    if (m_mamePath.isEmpty())
        m_autoScanAllowed = false;
    // Read from the same parse as the games: the load lets that parse go.
    const QString selected = RestoreWindowState();
    m_options.LoadOptionSchema(kDefaultSection);
    m_playRecords.Load(m_services.settings);
    LoadGames(m_catalogue, m_services.settings, kGamesSection);
    SelectDirectory(selected);
    // MAME's verdicts on the ROMs come from their cache once the window is
    // up, so that the start does not wait for them.
    QTimer::singleShot(0, this, &MainWindow::LoadRomAuditCache);
    UpdateCommands();
    // After the Setup of a first start too, the keyboard is in the list.
    FocusList();
}

QString MainWindow::RestoreWindowState() {
    const Settings& settings = m_services.settings;
    const auto number = [&](const QString& key) -> std::optional<int> {
        const std::optional<double> n = ReadNumber(settings.ReadIniValue(kWindowSection, key));
        if (!n || *n < -100000 || *n > 100000)
            return std::nullopt;
        return int(*n);
    };
    const auto left = number(kLeftKey), top = number(kTopKey);
    const auto width = number(kWidthKey), height = number(kHeightKey);
    if (left && top && width && height && *width > 0 && *height > 0) {
        // Only a place that is still on a screen (screens change) is taken.
        const QRect wanted(*left, *top, std::max(*width, minimumSizeHint().width()),
                           std::max(*height, minimumSizeHint().height()));
        bool onScreen = false;
        for (const QScreen* screen : QGuiApplication::screens())
            onScreen = onScreen || screen->availableGeometry().intersects(wanted.adjusted(
                                       wanted.width() / 4, 0, -wanted.width() / 4, 0));
        if (onScreen) {
            delete findChild<QObject*>(QStringLiteral("zarvelFramePlacement"),
                                       Qt::FindDirectChildrenOnly);
            setGeometry(wanted);
        }
    }
    if (number(kMaximizedKey).value_or(0) != 0)
        setWindowState(windowState() | Qt::WindowMaximized);
    const int filter = number(kFilterKey).value_or(0);
    m_filter = filter >= 0 && filter <= int(Filter::Playable) ? Filter(filter) : Filter::All;
    m_viewFilters->actions().at(int(m_filter))->setChecked(true);

    return settings.ReadIniValue(kWindowSection, kSelectedKey);
}

void MainWindow::SelectDirectory(QString directory) {
    // The game selected when Zarvel last ended is selected again, in view.
    if (directory.isEmpty())
        return;
    bool ok = false;
    const qint32 key = m_catalogue.KeyTextForDirectory(directory).toInt(&ok);
    const qsizetype row = ok ? m_catalogue.FindIndexByKey(Catalogue::List::Games, key) : -1;
    if (row >= 0) {
        SelectRow(row);
        m_lstGames->scrollTo(m_catalogue.index(int(row)), QAbstractItemView::PositionAtCenter);
    }
}

void MainWindow::SaveWindowState(Settings& settings) {
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    settings.WriteIniValue(kWindowSection, kLeftKey, NumberText(normal.x()));
    settings.WriteIniValue(kWindowSection, kTopKey, NumberText(normal.y()));
    settings.WriteIniValue(kWindowSection, kWidthKey, NumberText(normal.width()));
    settings.WriteIniValue(kWindowSection, kHeightKey, NumberText(normal.height()));
    settings.WriteIniValue(kWindowSection, kMaximizedKey, isMaximized() ? u"1"_s : u"0"_s);
    settings.WriteIniValue(kWindowSection, kSelectedKey,
                           m_catalogue.SelectedDirectory().value_or(QString()));
    settings.WriteIniValue(kWindowSection, kFilterKey, NumberText(int(m_filter)));
}

void MainWindow::ShutDown() {
    if (m_shutDown || m_exitSaving)
        return;
    // The save waits for another writer through the event loop, never in
    // it: the window repaints meanwhile and takes no commands.
    m_exitSaving = true;
    m_exitWait.start();
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
    // A ROM check ends here, its verdicts kept in their cache; they are let
    // go for the save, which then has their memory (Go Back reads them again).
    CancelRomCheck();
    m_audit = {};
    m_auditProgram.clear();
    TryExitSave();
}

WriteResult MainWindow::SaveSettings() {
    Settings& settings = m_services.settings;
    SettingsWriteGroup group(settings);
    settings.WriteIniValue(kSetupSection, kMamePathKey, m_mamePath);
    SaveGames(m_catalogue, settings);
    SaveWindowState(settings);
    m_playRecords.Save(settings);
    // The sample's options, offered to a settings file that had none, are
    // kept now like any other change.
    if (m_options.FromSample())
        m_options.SaveOptionSchema(kDefaultSection);
    return group.Commit();
}

void MainWindow::TryExitSave() {
    IniFile& file = m_services.settings.file();
    WriteResult failure;
    switch (file.HoldLock(&failure)) {
    case IniFile::LockAttempt::Busy:
        if (m_exitWait.elapsed() < m_exitLockWaitMs) {
            statusBar()->showMessage(
                QStringLiteral("Waiting for another program to finish writing %1\u2026")
                    .arg(QDir::toNativeSeparators(file.path())));
            QTimer::singleShot(kExitRetryMs, this, &MainWindow::TryExitSave);
            return;
        }
        break;
    case IniFile::LockAttempt::Held:
        failure = SaveSettings();
        file.ReleaseHeldLock();
        break;
    case IniFile::LockAttempt::Refused:
        break;
    }
    statusBar()->clearMessage();
    if (failure.ok) {
        FinishShutDown();
        return;
    }
    // Nothing of the session is dropped unasked: the games and options are
    // still in memory, and the user decides.
    const int choice = m_services.messages.Ask(
        kTitle,
        SaveFailureText(failure) +
            QStringLiteral("\n\nThis session's changes are kept until you choose: try again, "
                           "quit without saving them, or go back to Zarvel."),
        MessageIcon::Stop,
        {QStringLiteral("&Try Again"), QStringLiteral("&Quit Without Saving"),
         QStringLiteral("&Go Back")});
    switch (choice) {
    case 0:
        m_exitWait.restart();
        QTimer::singleShot(0, this, &MainWindow::TryExitSave);
        return;
    case 1:
        FinishShutDown();
        return;
    default:
        m_exitSaving = false;
        centralWidget()->setEnabled(true);
        menuBar()->setEnabled(true);
        m_lstGames->setFocus();
        LoadRomAuditCache();
        return;
    }
}

void MainWindow::FinishShutDown() {
    m_exitSaving = false;
    m_shutDown = true;
    close();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window closes once the settings are saved, or the user chose to
    // leave without them; while the save waits, it stays.
    ShutDown();
    if (m_shutDown)
        event->accept();
    else
        event->ignore();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // The window's default button: Enter presses Run while it is enabled.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (m_cmdRun->isEnabled())
            m_cmdRun->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::ShowPreview() {
    const std::optional<QString> path = m_catalogue.SelectedPreview();
    if (!path)
        return; // nothing selected: the picture stays as it is
    if (path->isEmpty()) {
        // No picture of its own: MAME's snapshot of the game, when MAME
        // has told where it keeps them and has one.
        const QString snapshot =
            m_mameConfig.known && LocateMameProgram(m_mamePath, m_services.fs)
                ? FindSnapshot(m_mameConfig.snapshotDirectory,
                               LowerOneToOne(m_catalogue.SelectedDirectory().value_or(QString())))
                : QString();
        if (!m_mameConfig.known)
            AskMameConfigInBackground();
        const QImage image = snapshot.isEmpty() ? QImage() : QImageReader(snapshot).read();
        if (image.isNull())
            m_imgGamePrev->ClearPicture();
        else
            m_imgGamePrev->SetPicture(image);
        return;
    }
    const QString host = m_services.fs.ToHostPath(*path);
    QImageReader reader(host);
    const QImage image = reader.read();
    if (image.isNull()) {
        m_services.messages.Show(kTitle,
                                 IsUnreadableJpeg(host)
                                     ? QStringLiteral("Game preview %1 is a JPEG picture, which "
                                                      "this Zarvel cannot show. Save it as PNG "
                                                      "or BMP to see it here.")
                                           .arg(PathForMessage(*path))
                                     : QStringLiteral("Game preview not found."),
                                 MessageIcon::Stop);
        return;
    }
    m_imgGamePrev->SetPicture(image);
}

void MainWindow::OpenSetup() {
    OpenSetup(QString());
}

void MainWindow::OpenSetup(const QString& suggestion) {
    SetupDialog dialog(m_mamePath, m_services.chooser, isVisible() ? this : nullptr);
    dialog.Suggest(suggestion);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.path() != m_mamePath) {
        // Another MAME: what the last one said of its folders and machines
        // no longer holds.
        m_mameConfig = MameConfig();
        m_mameConfigStamp.clear();
        m_machines.reset();
    }
    m_mamePath = dialog.path();
    if (!m_mamePath.isEmpty())
        m_autoScanAllowed = true;
    UpdateCommands();
}

void MainWindow::OpenOptions() {
    OptionsDialog dialog(m_options, m_services.messages, this);
    dialog.exec();
}

void MainWindow::OpenGameEditor(GameEditorDialog::Mode mode) {
    m_editMode = mode;
    // The directory picker: the game folders of MAME's folder that no game
    // holds yet. The walk shows its own message, then the picker opens.
    const auto pick = [this](QWidget* parent) -> std::optional<QString> {
        QStringList names;
        const MameFolders more = MameFoldersForScan(nullptr);
        ScanMameFolder(
            m_mamePath, m_services.fs, m_services.messages,
            [&](QString& name) { return !m_catalogue.KeyTextForDirectory(name).isEmpty(); },
            [&](const QString& name) { names << name; }, more);
        DirectoryDialog picker(names, parent);
        if (picker.exec() != QDialog::Accepted)
            return std::nullopt;
        return picker.chosenDirectory();
    };
    GameEditorDialog dialog(
        mode, m_catalogue, m_services, pick, [this] { ShowPreview(); }, this);
    dialog.exec();
}

void MainWindow::OpenAddGame() {
    OpenGameEditor(GameEditorDialog::Adding);
}

void MainWindow::OpenEditGame() {
    if (m_catalogue.SelectedKey())
        OpenGameEditor(GameEditorDialog::Editing);
}

void MainWindow::RemoveGame() {
    const qsizetype row = m_catalogue.SelectedIndex();
    if (row < 0)
        return;
    RemovedGame game{m_catalogue.DescriptionAt(row), m_catalogue.DirectoryAt(row),
                     m_catalogue.PreviewAt(row)};
    if (!m_catalogue.RemoveSelectedGame())
        return;
    Tell(QStringLiteral("Deleted %1. Ctrl+Z brings it back.").arg(game.description));
    m_removed.push_back(std::move(game));
    m_lstGames->selectionModel()->clearSelection();
    ApplySelectionState(SelectionState::NoSelection);
}

void MainWindow::UndoRemove() {
    if (m_removed.empty())
        return;
    const RemovedGame game = std::move(m_removed.back());
    m_removed.pop_back();
    // Back at its sorted place, with its texts; it is selected, as it was
    // when it was deleted.
    m_catalogue.AddGame(game.description, game.directory, game.preview);
    for (qsizetype row = m_catalogue.Count() - 1; row >= 0; --row) {
        if (m_catalogue.DescriptionAt(row) == game.description &&
            m_catalogue.DirectoryAt(row) == game.directory &&
            m_catalogue.PreviewAt(row) == game.preview) {
            SelectRow(row);
            break;
        }
    }
    Tell(QStringLiteral("Brought back %1.").arg(game.description));
    UpdateCommands();
}

void MainWindow::AutoScanGames() {
    // Many new games reach the list as one reset, which clears the view's
    // selection and scroll position: the same game stays selected (without
    // being chosen again: no new preview) and the same game stays on top.
    const QModelIndex top = m_lstGames->indexAt(QPoint(1, 1));
    const std::optional<qint32> topKey =
        top.isValid() ? std::optional<qint32>(m_catalogue.KeyAt(Catalogue::List::Games, top.row()))
                      : std::nullopt;
    qsizetype passedOver = 0;
    const MameFolders more = MameFoldersForScan(&passedOver);
    const qsizetype added =
        AutoScan(m_mamePath, m_services.fs, m_services.messages, m_catalogue, more);
    const QLocale english(QLocale::English);
    QString told;
    if (added == 0)
        told = QStringLiteral("Nothing new in MAME's folders");
    else if (added > 0)
        told = added == 1 ? QStringLiteral("Auto Scan added 1 game")
                          : QStringLiteral("Auto Scan added %1 games").arg(english.toString(added));
    if (added >= 0 && passedOver > 0)
        told += passedOver == 1
                    ? QStringLiteral("; 1 file in MAME's ROM folders is no machine MAME knows")
                    : QStringLiteral("; %1 files in MAME's ROM folders are no machines MAME knows")
                          .arg(english.toString(passedOver));
    if (!told.isEmpty())
        Tell(told);
    // New games are checked at once (only they: the others are known).
    if (added > 0 && !m_auditRunning)
        QTimer::singleShot(0, this, &MainWindow::CheckRoms);
    const qsizetype selected = m_catalogue.SelectedIndex();
    if (selected >= 0) {
        m_restoringSelection = true;
        m_lstGames->selectionModel()->setCurrentIndex(m_catalogue.index(int(selected)),
                                                      QItemSelectionModel::ClearAndSelect);
        m_restoringSelection = false;
    }
    if (topKey) {
        const qsizetype row = m_catalogue.FindIndexByKey(Catalogue::List::Games, *topKey);
        if (row >= 0)
            m_lstGames->scrollTo(m_catalogue.index(int(row)), QAbstractItemView::PositionAtTop);
    }
}

void MainWindow::RunGame() {
    const QString description = m_catalogue.SelectedDescription().value_or(QString());
    const LaunchResult launched =
        RunSelectedGame(m_mamePath, m_services.fs, m_services.messages, m_catalogue, m_options,
                        m_mameConfig.known ? m_mameConfig.romPaths : QStringList());
    if (!launched.started)
        return;
    // MAME takes a few seconds to open its window: the status bar says it
    // is coming until MAME has run for a moment or has ended.
    const QString text = QStringLiteral("Starting %1\u2026").arg(description);
    statusBar()->showMessage(text, kStartingMs);
    if (launched.run) {
        const QString directory = m_catalogue.SelectedDirectory().value_or(QString());
        QElapsedTimer clock;
        clock.start();
        connect(launched.run, &ProgramRun::ended, this,
                [this, text, directory, description, clock](const ProgramEnd& end) {
                    if (statusBar()->currentMessage() == text)
                        statusBar()->clearMessage();
                    // A game played counts when MAME ran it for a while and
                    // ended without an error.
                    if (!end.crashed && end.exitCode == 0)
                        GamePlayed(directory, description, clock.elapsed() / 1000);
                });
    }
}

void MainWindow::GamePlayed(const QString& directory, const QString& description, qint64 seconds) {
    if (seconds < m_minimumPlaySeconds ||
        !m_playRecords.RecordPlay(directory, QDateTime::currentDateTimeUtc(), seconds))
        return;
    m_catalogue.NotesChanged();
    if (m_filter == Filter::Played)
        ApplyFilter();
    if (const PlayRecord* record = m_playRecords.Find(directory))
        Tell(QStringLiteral("%1: %2").arg(description, PlayText(*record)));
}

RomVerdict MainWindow::VerdictFor(const QString& directory) const {
    return m_audit.value(LowerOneToOne(directory));
}

QStringList MainWindow::RomFolders() const {
    // Where MAME looks for a game's files: its own ROM folders where it
    // told them, else its folder (the DOS layout).
    if (m_mameConfig.known && !m_mameConfig.romPaths.isEmpty())
        return m_mameConfig.romPaths;
    return {QFileInfo(MameProgramHostPath()).absolutePath()};
}

void MainWindow::LoadRomAuditCache() {
    if (m_mamePath.isEmpty() || m_auditRunning)
        return;
    const QString program = MameProgramHostPath();
    if (program == m_auditProgram)
        return;
    m_auditProgram = program;
    m_audit = LoadRomAudit(RomAuditCachePath(m_services.settings.IniFilePath()), program);
    m_catalogue.NotesChanged();
    if (m_filter == Filter::Playable)
        ApplyFilter();
}

void MainWindow::CheckRoms() {
    if (m_auditRunning || m_mamePath.isEmpty() || m_catalogue.Count() == 0)
        return;
    if (EnterMameDirectory(m_mamePath, m_services.fs) != kMameDirectoryEntered) {
        m_services.messages.Show(kTitle, kNoMamePathMessage, MessageIcon::Stop);
        return;
    }
    // Another MAME than the verdicts are of: every game is asked again.
    if (MameProgramHostPath() != m_auditProgram)
        LoadRomAuditCache();
    EnsureMameConfig();
    m_auditFolders = RomFolders();
    // MAME looks where a game start makes it look: the same -rompath.
    const QStringList words =
        BuildOptionArgs(m_options, kDefaultSection).split(u' ', Qt::SkipEmptyParts);
    const qsizetype rompath = words.indexOf(QStringLiteral("-rompath"));
    m_auditCommand = MameProgramName(m_mamePath, m_services.fs) + QStringLiteral(" -verifyroms");
    if (rompath >= 0 && rompath + 1 < words.size())
        m_auditCommand += QStringLiteral(" -rompath ") + words[rompath + 1];
    m_auditRunning = true;
    m_auditQueue.clear();
    m_auditStamps.clear();
    m_auditScanRow = 0;
    m_auditProgress->setRange(0, 0); // busy while the games' files are looked at
    m_auditProgress->show();
    m_auditCancel->show();
    UpdateCommands();
    ScanRomFiles();
}

void MainWindow::ScanRomFiles() {
    if (!m_auditRunning || m_auditQuery)
        return;
    // The games' files are looked at a slice at a time (45,294 games take
    // about 0.15 s a folder), so that the window stays responsive; only what
    // is not known, or whose files changed since MAME was asked, is queued.
    constexpr qsizetype kSlice = 2000;
    const qsizetype end = std::min(m_catalogue.Count(), m_auditScanRow + kSlice);
    for (; m_auditScanRow < end; ++m_auditScanRow) {
        const QString machine = LowerOneToOne(m_catalogue.DirectoryAt(m_auditScanRow));
        if (machine.isEmpty() || m_auditStamps.contains(machine))
            continue;
        const quint64 stamp = RomFilesStamp(machine, m_auditFolders);
        m_auditStamps.insert(machine, stamp);
        const auto known = m_audit.constFind(machine);
        if (known == m_audit.cend() || known->stamp != stamp)
            m_auditQueue << machine;
    }
    if (m_auditScanRow < m_catalogue.Count()) {
        QTimer::singleShot(0, this, &MainWindow::ScanRomFiles);
        return;
    }
    if (m_auditQueue.isEmpty()) {
        EndRomCheck(QStringLiteral("Every game's ROMs are checked; none changed since"));
        return;
    }
    m_auditTotal = m_auditQueue.size();
    m_auditProgress->setRange(0, int(m_auditTotal));
    m_auditProgress->setValue(0);
    NextRomBatch();
}

void MainWindow::NextRomBatch() {
    if (m_auditQueue.isEmpty()) {
        EndRomCheck(m_auditTotal == 1 ? QStringLiteral("ROMs checked: 1 game")
                                      : QStringLiteral("ROMs checked: %1 games")
                                            .arg(QLocale(QLocale::English).toString(m_auditTotal)));
        return;
    }
    m_auditBatch = m_auditQueue.mid(0, m_auditBatchSize);
    m_auditQueue.remove(0, m_auditBatch.size());
    m_auditOutput.clear();
    QString reason;
    if (EnterMameDirectory(m_mamePath, m_services.fs) == kMameDirectoryEntered)
        m_auditQuery = MameQuery::Start(m_services.fs,
                                        m_auditCommand + u' ' + m_auditBatch.join(u' '), &reason);
    if (!m_auditQuery) {
        EndRomCheck(QString());
        m_services.messages.Show(kTitle,
                                 QStringLiteral("MAME could not be started.\n\n%1").arg(reason),
                                 MessageIcon::Stop);
        return;
    }
    connect(m_auditQuery.get(), &MameQuery::output, this,
            [this](const QByteArray& chunk) { m_auditOutput += chunk; });
    connect(m_auditQuery.get(), &MameQuery::finished, this, &MainWindow::FinishRomBatch,
            Qt::QueuedConnection);
}

void MainWindow::FinishRomBatch() {
    if (!m_auditQuery || !m_auditQuery->isFinished())
        return;
    const ProgramEnd end = m_auditQuery->end();
    m_auditQuery.reset();
    // MAME ends with 2 when a set is bad and 5 when a name is no machine;
    // anything else is a failure of MAME itself.
    if (end.crashed || (end.exitCode != 0 && end.exitCode != 2 && end.exitCode != 5)) {
        EndRomCheck(QString());
        m_services.messages.ShowReport(
            kTitle,
            end.crashed
                ? QStringLiteral("MAME crashed while checking the ROMs.")
                : QStringLiteral("MAME could not check the ROMs (exit code %1).").arg(end.exitCode),
            QString::fromLocal8Bit(end.errors));
        return;
    }
    // MAME names the sets it does not know on standard error.
    QHash<QString, RomVerdict> verdicts =
        ParseVerifyRoms(m_auditOutput + '\n' + end.errors, m_auditBatch);
    for (auto it = verdicts.begin(); it != verdicts.end(); ++it) {
        // The stamp taken when the game was queued (a parent MAME named
        // besides is looked at now).
        const auto stamp = m_auditStamps.constFind(it.key());
        it->stamp =
            stamp != m_auditStamps.cend() ? *stamp : RomFilesStamp(it.key(), m_auditFolders);
        m_audit.insert(it.key(), *it);
    }
    m_auditProgress->setValue(int(m_auditTotal - m_auditQueue.size()));
    m_catalogue.NotesChanged();
    if (m_filter == Filter::Playable)
        ApplyFilter();
    NextRomBatch();
}

void MainWindow::CancelRomCheck() {
    if (!m_auditRunning)
        return;
    if (m_auditQuery)
        m_auditQuery->Cancel();
    m_auditQuery.reset();
    EndRomCheck(QStringLiteral("ROM check stopped; what MAME said so far is kept"));
}

void MainWindow::EndRomCheck(const QString& told) {
    m_auditRunning = false;
    m_auditProgress->hide();
    m_auditCancel->hide();
    m_auditQueue.clear();
    m_auditStamps.clear();
    // The verdicts are kept for the next start; a cache that cannot be
    // written only means asking MAME again then.
    (void)SaveRomAudit(RomAuditCachePath(m_services.settings.IniFilePath()), m_auditProgram,
                       m_audit);
    if (!told.isEmpty())
        Tell(told);
    UpdateCommands();
}

void MainWindow::ToggleFavourite() {
    const std::optional<QString> directory = m_catalogue.SelectedDirectory();
    if (!directory || m_catalogue.SelectedIndex() < 0)
        return;
    const bool favourite = !m_playRecords.IsFavourite(*directory);
    m_playRecords.SetFavourite(*directory, favourite);
    m_catalogue.NotesChanged(m_catalogue.SelectedIndex());
    const QString description = m_catalogue.SelectedDescription().value_or(QString());
    Tell(favourite ? QStringLiteral("%1 is a favourite.").arg(description)
                   : QStringLiteral("%1 is no longer a favourite.").arg(description));
    if (m_filter == Filter::Favourites)
        ApplyFilter();
    UpdateCommands();
}

bool MainWindow::IsShown(qsizetype row) const {
    if (m_filter == Filter::All)
        return true;
    const QString directory = m_catalogue.DirectoryAt(row);
    if (m_filter == Filter::Playable)
        return WillPlay(VerdictFor(directory).state);
    const PlayRecord* record = m_playRecords.Find(directory);
    return record && (m_filter == Filter::Favourites ? record->favourite : record->plays > 0);
}

void MainWindow::SetFilter(Filter filter) {
    m_filter = filter;
    m_viewFilters->actions().at(int(filter))->setChecked(true);
    ApplyFilter();
    // The selected game stays selected and in view while it is shown.
    const qsizetype selected = m_catalogue.SelectedIndex();
    if (selected >= 0 && IsShown(selected))
        m_lstGames->scrollTo(m_catalogue.index(int(selected)));
}

void MainWindow::ApplyFilter() {
    const qsizetype count = m_catalogue.Count();
    m_shownCount = 0;
    for (qsizetype row = 0; row < count; ++row) {
        const bool hidden = !IsShown(row);
        m_shownCount += hidden ? 0 : 1;
        if (m_lstGames->isRowHidden(int(row)) != hidden)
            m_lstGames->setRowHidden(int(row), hidden);
    }
    UpdateCommands();
}

void MainWindow::FillRecentMenu() {
    m_viewRecent->clear();
    const QStringList recent = m_playRecords.RecentlyPlayed(kRecentGames);
    int shown = 0;
    for (QString directory : recent) {
        bool ok = false;
        const qint32 key = m_catalogue.KeyTextForDirectory(directory).toInt(&ok);
        const qsizetype row = ok ? m_catalogue.FindIndexByKey(Catalogue::List::Games, key) : -1;
        if (row < 0)
            continue; // deleted since
        const QString description = m_catalogue.DescriptionAt(row);
        QAction* action = m_viewRecent->addAction(
            QStringLiteral("&%1 %2")
                .arg(++shown % 10)
                .arg(QString(description).replace(QStringLiteral("&"), QStringLiteral("&&"))));
        action->setObjectName(QStringLiteral("M_ViewRecent%1").arg(shown));
        action->setToolTip(PlayText(*m_playRecords.Find(directory)));
        connect(action, &QAction::triggered, this, [this, directory]() mutable {
            // A recent game that the filter hides is shown with all games.
            bool found = false;
            const qint32 gameKey = m_catalogue.KeyTextForDirectory(directory).toInt(&found);
            const qsizetype at =
                found ? m_catalogue.FindIndexByKey(Catalogue::List::Games, gameKey) : -1;
            if (at < 0)
                return;
            if (!IsShown(at))
                SetFilter(Filter::All);
            SelectRow(at);
            FocusList();
        });
    }
    if (shown == 0)
        m_viewRecent->addAction(QStringLiteral("No games played yet"))->setEnabled(false);
}

void MainWindow::OpenAbout() {
    AboutDialog dialog(this);
    dialog.exec();
}

void MainWindow::SelectRow(qsizetype row) {
    const QModelIndex index = m_catalogue.index(int(row));
    if (!index.isValid())
        return;
    QItemSelectionModel* selection = m_lstGames->selectionModel();
    const bool already = selection->isSelected(index);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_lstGames->scrollTo(index);
    // Selecting the entry that is selected already still counts.
    if (already)
        OnGameSelected();
}

void MainWindow::OpenFind() {
    if (m_catalogue.Count() == 0)
        return;
    // Find searches what the list shows.
    const QString scope = m_filter == Filter::Favourites ? QStringLiteral("favourites")
                          : m_filter == Filter::Played   ? QStringLiteral("played games")
                          : m_filter == Filter::Playable ? QStringLiteral("games that will play")
                                                         : QString();
    FindDialog dialog(
        m_catalogue, this,
        scope.isEmpty() ? std::function<bool(qsizetype)>()
                        : [this](qsizetype row) { return IsShown(row); },
        scope);
    if (dialog.exec() == QDialog::Accepted && dialog.chosenRow() >= 0)
        SelectRow(dialog.chosenRow());
}

std::optional<QByteArray> MainWindow::AskMame(const QString& arguments,
                                              const MameQuestion& question,
                                              const std::function<void(const QByteArray&)>& feed) {
    if (m_mamePath.isEmpty())
        return std::nullopt;
    switch (EnterMameDirectory(m_mamePath, m_services.fs)) {
    case kMameDriveRefused:
        m_services.messages.Show(kTitle, kBadDriveMessage, MessageIcon::Stop);
        return std::nullopt;
    case kMameFolderRefused:
        m_services.messages.Show(kTitle, kNoMamePathMessage, MessageIcon::Stop);
        return std::nullopt;
    default:
        break;
    }
    // MAME is asked the way Run starts it: by its name, in its folder, so
    // that it reads the same ini files.
    const QString command = MameProgramName(m_mamePath, m_services.fs) + u' ' + arguments;
    QString reason;
    std::unique_ptr<MameQuery> query = MameQuery::Start(m_services.fs, command, &reason);
    if (!query) {
        m_services.messages.Show(kTitle,
                                 QStringLiteral("MAME could not be started.\n\n%1").arg(reason),
                                 MessageIcon::Stop);
        return std::nullopt;
    }
    // MAME's answer is read as it comes; the window stays alive meanwhile.
    QByteArray output;
    // Over whatever dialog is open (the game editor asks through its picker),
    // so that Cancel can be reached.
    QWidget* over = QApplication::activeModalWidget();
    QProgressDialog progress(question.asking, QStringLiteral("&Cancel"), 0, 0, over ? over : this);
    progress.setObjectName(QStringLiteral("frmNames"));
    progress.setWindowTitle(kTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    connect(query.get(), &MameQuery::output, &progress, [&](const QByteArray& chunk) {
        if (feed)
            feed(chunk);
        else
            output += chunk;
    });
    connect(query.get(), &MameQuery::finished, &progress, &QProgressDialog::accept);
    progress.exec();
    if (!query->isFinished()) {
        // Cancelled: MAME is stopped and nothing changes.
        query->Cancel();
        return std::nullopt;
    }
    const ProgramEnd& end = query->end();
    GameStart start;
    start.description = question.subject;
    start.folder = m_services.fs.CurrentDirectory();
    start.commandLine = command;
    if (const auto report = ExplainMameExit(end, start)) {
        m_services.messages.ShowReport(
            kTitle, question.failure + QStringLiteral("\n\n") + report->text, report->details);
        return std::nullopt;
    }
    return output;
}

QString MainWindow::MameProgramHostPath() const {
    if (const auto program = LocateMameProgram(m_mamePath, m_services.fs))
        return program->programPath;
    return m_services.fs.ToHostPath(m_mamePath);
}

QString MainWindow::MameConfigStamp() const {
    // MAME's answer holds while its program and the ini files it reads are
    // as they were.
    QString stamp = m_mamePath;
    const auto program = LocateMameProgram(m_mamePath, m_services.fs);
    const QString folder = program ? QFileInfo(program->programPath).absolutePath() : QString();
    for (const QString& file : {MameProgramHostPath(), folder + QStringLiteral("/mame.ini"),
                                QDir::homePath() + QStringLiteral("/.mame/mame.ini"),
                                QStringLiteral("/etc/mame/mame.ini")}) {
        const FileStamp s = ReadFileStamp(file);
        stamp += QStringLiteral("|%1:%2:%3").arg(s.size).arg(s.modifiedNs).arg(s.inode);
    }
    return stamp;
}

const MameConfig* MainWindow::EnsureMameConfig() {
    if (!LocateMameProgram(m_mamePath, m_services.fs))
        return nullptr; // the DOS layout: game folders beside MAME.EXE only
    const QString stamp = MameConfigStamp();
    if (m_mameConfig.known && m_mameConfigStamp == stamp)
        return &m_mameConfig;
    const std::optional<QByteArray> output =
        AskMame(QStringLiteral("-showconfig"), kConfigQuestion);
    if (!output)
        return nullptr;
    m_mameConfig = ParseShowConfig(*output, QFileInfo(MameProgramHostPath()).absolutePath(),
                                   ProcessEnvironment());
    m_mameConfig.known = true;
    m_mameConfigStamp = stamp;
    return &m_mameConfig;
}

void MainWindow::AskMameConfigInBackground() {
    // Where MAME keeps its snapshots is asked once, without a window: the
    // preview shows the snapshot when MAME has answered.
    const QString stamp = MameConfigStamp();
    // Asked once for each MAME (a MAME that does not answer is not asked at
    // every selection).
    if (m_configQuery || m_configAskedStamp == stamp ||
        !LocateMameProgram(m_mamePath, m_services.fs) ||
        EnterMameDirectory(m_mamePath, m_services.fs) != kMameDirectoryEntered)
        return;
    m_configAskedStamp = stamp;
    m_configQuery = MameQuery::Start(
        m_services.fs, MameProgramName(m_mamePath, m_services.fs) + QStringLiteral(" -showconfig"),
        nullptr);
    if (!m_configQuery)
        return;
    const QString folder = QFileInfo(MameProgramHostPath()).absolutePath();
    auto output = std::make_shared<QByteArray>();
    connect(m_configQuery.get(), &MameQuery::output, this,
            [output](const QByteArray& chunk) { *output += chunk; });
    connect(m_configQuery.get(), &MameQuery::finished, this, [this, stamp, folder, output] {
        const ProgramEnd end = m_configQuery->end();
        // The query is let go once this handler has returned.
        m_configQuery.release()->deleteLater();
        // An answer of a MAME that is no longer the one in Setup is dropped.
        if (end.crashed || end.exitCode != 0 || m_mameConfig.known || stamp != MameConfigStamp())
            return;
        m_mameConfig = ParseShowConfig(*output, folder, ProcessEnvironment());
        m_mameConfig.known = true;
        m_mameConfigStamp = stamp;
        if (m_catalogue.SelectedPreview().value_or(QStringLiteral("-")).isEmpty())
            ShowPreview();
    });
}

const QHash<QString, QString>* MainWindow::EnsureMachines() {
    const QString program = MameProgramHostPath();
    if (m_machines && m_machinesProgram == program + MameConfigStamp())
        return &*m_machines;
    const QString cache = MameListCachePath(m_services.settings.IniFilePath());
    if (auto kept = LoadMameList(cache, program)) {
        m_machines = std::move(*kept);
        m_machinesProgram = program + MameConfigStamp();
        return &*m_machines;
    }
    MameListReader reader;
    if (!AskMame(QStringLiteral("-listfull"), kListQuestion,
                 [&](const QByteArray& chunk) { reader.Feed(chunk); }))
        return nullptr;
    reader.Finish();
    m_machines = reader.descriptions();
    m_machinesProgram = program + MameConfigStamp();
    // The copy beside the settings file is a convenience: a failure to
    // write it only means MAME is asked again next time.
    SaveMameList(cache, program, *m_machines);
    return &*m_machines;
}

MameFolders MainWindow::MameFoldersForScan(qsizetype* passedOver) {
    MameFolders more;
    if (const MameConfig* config = EnsureMameConfig()) {
        more.romFolders = config->romPaths;
        more.machines = EnsureMachines();
        more.passedOver = passedOver;
    }
    return more;
}

void MainWindow::NameGamesFromMame() {
    if (m_mamePath.isEmpty())
        return;
    MameListReader reader;
    if (!AskMame(QStringLiteral("-listfull"), kListQuestion,
                 [&](const QByteArray& chunk) { reader.Feed(chunk); }))
        return;
    reader.Finish();
    const NamingResult named = zarvel::NameGamesFromMame(m_catalogue, reader.descriptions());
    // The renamed games moved; the selection stayed on the same game.
    const QModelIndexList rows = m_lstGames->selectionModel()->selectedRows();
    m_catalogue.SetSelectedIndex(rows.isEmpty() ? -1 : rows.first().row());
    if (!rows.isEmpty())
        m_lstGames->scrollTo(rows.first());
    m_services.messages.Show(kTitle, NamingSummary(named), MessageIcon::Information);
}

} // namespace zarvel

#include "main_window.moc"
