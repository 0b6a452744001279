#include "main_window.h"

#include "exit_save.h"
#include "game_list_view.h"
#include "game_text_panel.h"
#include "games_panel.h"
#include "language_menu.h"
#include "library_bar.h"
#include "library_choices.h"
#include "main_widgets.h"
#include "menu_bar.h"
#include "preview_panel.h"
#include "session.h"
#include "session_status.h"
#include "status_panel.h"
#include "window_dialogs.h"
#include "window_state.h"

#include "catalogue/game_filter.h"
#include "launch/game_scan.h"
#include "launch/game_starter.h"
#include "launch/setup_dialog.h"
#include "mame/mame.h"
#include "mame/support_files.h"
#include "platform/services.h"
#include "settings/names.h"
#include "settings/settings.h"
#include "ui/artwork.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStatusBar>
#include <QTimer>

namespace zarvel {

MainWindow::MainWindow(const AppServices& services, QWidget* parent)
    : QMainWindow(parent), m_session(std::make_unique<Session>(services)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kProgramTitle);
    setWindowIcon(ProgramIcon());
    BuildMenus();
    BuildWidgets();
    ConnectList();
    ConnectListState();
    ConnectSession();
    ConnectWork();
    UpdateCommands();
    // StartUp puts back the size and place it had last.
    ShowAtFirstSize(this, m_lstGames, [this] { return m_games->FirstColumnsWidth(); });
}

MainWindow::~MainWindow() {
    // The list's notes ask the ROM check; the view goes first.
    m_session->catalogue().SetNotes(nullptr);
    // The panels and dialogs show the session's rooms and answer their
    // changes (the list's filter answers the catalogue's end by selecting
    // nothing, which the panels follow): they go while the rooms are whole.
    delete m_dialogs;
    delete takeCentralWidget();
}

void MainWindow::BuildWidgets() {
    m_bar = new LibraryBar(this);
    m_bar->SetClearCommand(m_menu->action(MenuBar::ClearFilters));
    addToolBar(Qt::TopToolBarArea, m_bar);
    m_choices = new CollectionChoicesCache(
        m_session->catalogue(), [this] { return m_session->mame().Facts(); }, this);
    // A game added or deleted may bring or take a maker or a decade.
    connect(m_choices, &CollectionChoicesCache::gamesChanged, this, &MainWindow::ShowBar,
            Qt::QueuedConnection);
    m_menu->AddFilterBarToggle(m_bar->toggleViewAction());
    m_games = new GamesPanel(*m_session);
    m_lstGames = m_games->list();
    m_filter = m_games->filter();
    m_preview = new PreviewPanel(*m_session);
    m_texts = new GameTextPanel(*m_session);
    m_choices->SetCategories([this] { return m_session->support().Categories(); });
    const auto command = [this](MenuBar::Command c) { return m_menu->action(c); };
    BuildMainWidgets(this, m_games, m_preview, m_texts,
                     {command(MenuBar::Add), command(MenuBar::Edit), command(MenuBar::Delete),
                      command(MenuBar::AutoScan), command(MenuBar::Run), command(MenuBar::Exit)});
    m_status = new StatusPanel(statusBar());
    m_dialogs = new WindowDialogs(*m_session, this, m_lstGames, m_filter, m_preview);
}

void MainWindow::BuildMenus() {
    m_menu = new MenuBar(m_session->playRecords(), m_session->catalogue(), this);
    setMenuBar(m_menu);
    const AppServices& services = m_session->services();
    m_menu->AddLanguageMenu(new LanguageMenu(services.settings, services.messages, m_menu));
    const std::pair<MenuBar::Command, std::function<void()>> commands[] = {
        {MenuBar::Setup, [this] { OpenSetupWith(QString()); }},
        {MenuBar::Options, [this] { m_dialogs->OpenOptions(); }},
        {MenuBar::Exit, [this] { ShutDown(); }},
        {MenuBar::Undo, [this] { UndoRemove(); }},
        {MenuBar::Add, [this] { m_dialogs->OpenGameEditor(GameEditorDialog::Adding); }},
        {MenuBar::Edit, [this] { m_dialogs->OpenGameEditor(GameEditorDialog::Editing); }},
        {MenuBar::GameOptions, [this] { m_dialogs->OpenGameOptions(); }},
        {MenuBar::Delete, [this] { RemoveGame(); }},
        {MenuBar::Find, [this] { m_dialogs->OpenFind(); }},
        {MenuBar::Names, [this] { NameGamesFromMame(); }},
        {MenuBar::Favourite, [this] { ToggleFavourite(); }},
        {MenuBar::CheckRoms, [this] { StartRomCheck(RomCheck::Scope::Changed); }},
        {MenuBar::CheckAllRoms, [this] { StartRomCheck(RomCheck::Scope::Every); }},
        {MenuBar::ClearFilters, [this] { m_session->state().ClearBarFilters(); }},
        {MenuBar::AutoScan, [this] { m_session->scan().Start(); }},
        {MenuBar::Run, [this] { m_session->starter().Run(); }},
        {MenuBar::Guide, [this] { m_dialogs->OpenHelp(); }},
        {MenuBar::About, [this] { m_dialogs->OpenAbout(); }},
    };
    // After every command and dialog the keyboard is back in the game list,
    // on the selected game, so that arrows and Enter act there.
    for (const auto& [command, run] : commands)
        connect(m_menu->action(command), &QAction::triggered, this, [this, run = run] {
            run();
            FocusList();
        });
}

// The list: its own menu, a double-click, and the selection, which the
// catalogue, the preview and the commands follow.
void MainWindow::ConnectList() {
    // The list's own menu: what is done to the game under the mouse.
    m_lstGames->SetGameMenu({m_menu->action(MenuBar::Favourite), m_menu->action(MenuBar::Edit),
                             m_menu->action(MenuBar::GameOptions),
                             m_menu->action(MenuBar::Delete)});
    connect(m_lstGames, &GameListView::gameMenuClosed, this, &MainWindow::FocusList);
    // Only a double-click starts a game from the list; Enter reaches Run
    // through keyPressEvent, so the list's activated signal stays unused.
    connect(m_lstGames, &QTreeView::doubleClicked, m_menu->action(MenuBar::Run), &QAction::trigger);
    connect(m_lstGames, &GameListView::chosen, m_preview, &PreviewPanel::ShowSelected);
    // The selection is the list's; the catalogue's selected game (which the
    // editor and the launcher act on) follows it here, and only here.
    // The preview shows the selected game, or nothing.
    const auto follow = [this] {
        m_session->catalogue().SetSelectedIndex(m_lstGames->SelectedRow());
        m_preview->SelectionMoved();
        m_texts->ShowSelected();
        UpdateCommands();
    };
    connect(m_lstGames, &GameListView::selectionMoved, this, follow);
    for (const auto signal : {&GameFilter::rowsInserted, &GameFilter::rowsRemoved})
        connect(m_filter, signal, this, follow);
    connect(m_filter, &GameFilter::modelReset, this, follow);
    connect(m_filter, &GameFilter::layoutChanged, this, follow);
    // The count follows the catalogue, which tells of a change once it is
    // made (the filter may tell before).
    Catalogue* catalogue = &m_session->catalogue();
    for (const auto signal : {&Catalogue::rowsInserted, &Catalogue::rowsRemoved})
        connect(catalogue, signal, this, &MainWindow::UpdateCommands);
    connect(catalogue, &Catalogue::modelReset, this, &MainWindow::UpdateCommands);
}

// The menu and the filter bar edit the list's state (the header too, in
// GamesPanel); its every change is shown by ShowListState.
void MainWindow::ConnectListState() {
    ListState* state = &m_session->state();
    connect(state, &ListState::changed, this, &MainWindow::ShowListState);
    connect(m_menu, &MenuBar::filterChosen, this, [this, state](GameFilter::Filter filter) {
        state->SetFilter(filter);
        FocusList();
    });
    connect(m_menu, &MenuBar::clonesChosen, this, [this, state](LibraryView::Clones clones) {
        state->SetClones(clones);
        FocusList();
    });
    connect(m_menu, &MenuBar::nonGamesShown, this, [this, state](bool shown) {
        state->SetNonGames(shown);
        FocusList();
    });
    connect(m_menu, &MenuBar::matureHidden, this, [this, state](bool hidden) {
        state->SetHideMature(hidden);
        FocusList();
    });
    connect(m_bar, &LibraryBar::changed, this,
            [this, state] { state->SetBarFilters(m_bar->Apply(state->view())); });
    connect(m_bar, &LibraryBar::searchLeft, this, &MainWindow::FocusList);
    // Edit > Search Games (Ctrl+K) gives the keyboard to the search box;
    // it is no command after which the list takes the keyboard.
    connect(m_menu->action(MenuBar::Search), &QAction::triggered, m_bar, &LibraryBar::FocusSearch);
    // View > Sort By edits the order as the header's click does.
    connect(m_menu, &MenuBar::sortChosen, this, [this, state](int column, bool descending) {
        state->SetSort(column, descending);
        FocusList();
    });
    connect(m_menu, &MenuBar::recentChosen, this, [this](const QString& directory) {
        m_games->SelectGame(directory);
        FocusList();
    });
}

// The exit save and the Stop of the status bar.
void MainWindow::ConnectSession() {
    connect(m_status, &StatusPanel::stopPressed, this, [this] {
        m_session->StopWork();
        FocusList();
    });
    // The window repaints while the exit save waits, and takes no commands.
    connect(m_session.get(), &Session::exitStarted, this, [this] {
        centralWidget()->setEnabled(false);
        menuBar()->setEnabled(false);
        m_bar->setEnabled(false);
    });
    connect(m_session.get(), &Session::ended, this, [this] {
        m_status->Clear();
        close();
        QCoreApplication::quit();
    });
    connect(m_session.get(), &Session::wentBack, this, [this] {
        m_status->Clear();
        centralWidget()->setEnabled(true);
        menuBar()->setEnabled(true);
        m_bar->setEnabled(true);
        UpdateCommands();
        FocusList();
    });
    // The window's place, the selected game and the picture kind chosen are
    // saved with the session.
    m_session->SetWindowSave([this](Settings& settings) {
        WindowState state;
        state.selected = m_session->catalogue().SelectedDirectory().value_or(QString());
        TakeSplits(*this, state);
        SaveWindowState(*this, state, settings);
        m_preview->SaveChoice(settings);
    });
}

// The rooms that work in the background: MAME's questions, the ROM check,
// the game start and Auto Scan; the status bar shows them.
void MainWindow::ConnectWork() {
    Mame* mame = &m_session->mame();
    RomCheck* romCheck = &m_session->romCheck();
    // MAME upgraded in place is another MAME, as one named in Setup.
    connect(mame, &Mame::programChanged, this, &MainWindow::ShowAnotherMame, Qt::QueuedConnection);
    ShowSessionWork(*m_session, m_status, statusBar());
    // A snapshot can be shown now for a game without a picture of its own.
    connect(mame, &Mame::configKnown, m_preview, &PreviewPanel::MameChanged);
    // MAME's facts fill the columns, the filters and the preview.
    connect(mame, &Mame::factsKnown, this, &MainWindow::ShowNewFacts);
    // The category files fill their columns and the filter bar's categories.
    connect(&m_session->support(), &SupportFiles::categoriesKnown, this, &MainWindow::ShowNewFacts);
    connect(romCheck, &RomCheck::finished, this, &MainWindow::UpdateCommands);
    GameScan* scan = &m_session->scan();
    connect(scan, &GameScan::waitingChanged, this, &MainWindow::UpdateCommands);
    // New games are checked at once (only they: the others are known).
    connect(scan, &GameScan::scanned, this, [this](qsizetype added) {
        if (added > 0)
            QTimer::singleShot(0, this, [this] { StartRomCheck(RomCheck::Scope::Changed); });
    });
}

// The enabled state of every command, set in this one place from the
// selection, the catalogue, MAME's path and the work that runs.
void MainWindow::UpdateCommands() {
    Session& s = *m_session;
    const Catalogue& catalogue = s.catalogue();
    MenuBar::State state;
    state.exiting = s.IsExiting();
    state.selected = m_lstGames->SelectedRow() >= 0 && !state.exiting;
    state.favourite =
        s.playRecords().IsFavourite(catalogue.SelectedDirectory().value_or(QString()));
    state.hasGames = catalogue.Count() > 0;
    state.mameSet = s.mame().IsSet();
    state.canUndo = !s.removed().IsEmpty();
    state.checkingRoms = s.romCheck().IsRunning();
    state.autoScanAllowed = s.AutoScanAllowed();
    state.scanWaiting = s.scan().IsWaiting();
    state.barFiltered = s.state().HasBarFilters();
    m_menu->UpdateCommands(state);
    const LibraryView& view = s.state().view();
    m_filter->SetNarrowed(view.NarrowsByFacts() || !view.search.isEmpty() ||
                          !view.category.isEmpty() || view.hideMature ||
                          (!view.nonGames && m_filter->rowCount() < catalogue.Count()));
    m_status->SetCount(catalogue.Count(), m_filter->rowCount(), m_filter->IsNarrowed());
    // An empty list says what to do, which depends on MAME's path too.
    m_games->ShowEmptyHint();
}

void MainWindow::FocusList() {
    if (m_session->IsExiting())
        return;
    m_lstGames->FocusSelection();
}

bool MainWindow::StartUp() {
    Session& s = *m_session;
    if (!s.Begin([this](const QString& suggestion) { OpenSetupWith(suggestion); }))
        return false;
    if (const QString missing = s.MissingMame(); !missing.isEmpty())
        m_status->ShowWaiting(missing);
    // Read from the same parse as the games: the load lets that parse go.
    const WindowState state = RestoreWindowState(*this, s.services().settings);
    if (!state.placed) // sized for the screen it opens on
        ShowAtFirstSize(this, m_lstGames, [this] { return m_games->FirstColumnsWidth(); });
    PutBackSplit(*this, "splMain", state.split);
    s.Load();
    if (!state.selected.isEmpty())
        m_games->SelectGame(state.selected);
    m_lstGames->scrollTo(m_lstGames->currentIndex(), QAbstractItemView::PositionAtCenter);
    // Once more when the window shows at its size: the rows in view
    // depend on it.
    // The picture's and the history's heights too: before the window has
    // its height the splitter would share out the difference.
    QTimer::singleShot(0, this, [this, previewSplit = state.previewSplit] {
        PutBackSplit(*this, "splPreview", previewSplit);
        m_lstGames->scrollTo(m_lstGames->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
    // MAME's verdicts and facts come once the window is up, so that the
    // start does not wait for them.
    s.LoadKeptAnswers();
    UpdateCommands();
    // After the Setup of a first start too, the keyboard is in the list.
    FocusList();
    return true;
}

GameEditorDialog::Mode MainWindow::EditMode() const {
    return m_dialogs->EditMode();
}

void MainWindow::ShutDown() {
    m_session->ShutDown();
    UpdateCommands();
}

void MainWindow::EndSession() {
    m_session->EndSession();
    UpdateCommands();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window closes once the settings are saved, or the user chose to
    // leave without them; while the save waits, it stays.
    ShutDown();
    if (m_session->IsShutDown())
        event->accept();
    else
        event->ignore();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // The window's default button: Enter presses Run while it is enabled.
    // A held Enter repeats: only its first press starts a game, and a press
    // that closed a message box repeats here without starting one.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (QAction* run = m_menu->action(MenuBar::Run); run->isEnabled() && !event->isAutoRepeat())
            run->trigger();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    // Back in Zarvel: MAME may have been upgraded meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_session)
        m_session->mame().CheckProgram();
    QMainWindow::changeEvent(event);
}

void MainWindow::ShowNewFacts() {
    m_choices->Invalidate();
    m_session->catalogue().NotesChanged();
    ShowListState(ListState::Change::Rows);
    m_games->FitNewColumns();
    m_preview->ShowFacts();
    m_texts->Refresh();
}

void MainWindow::ShowListState(ListState::Change change) {
    const ListState& state = m_session->state();
    m_menu->ShowListState(state.filter(), state.view());
    m_session->scan().SetTakeNonGames(state.view().nonGames);
    if (change == ListState::Change::All || change == ListState::Change::Rows)
        ShowBar();
    if (change != ListState::Change::Columns)
        m_games->ShowListState(change);
    UpdateCommands();
}

void MainWindow::ShowBar() {
    const LibraryView& view = m_session->state().view();
    m_bar->Show(view, m_choices->For(view.nonGames));
}

void MainWindow::OpenSetupWith(const QString& suggestion) {
    const AppServices& services = m_session->services();
    SetupDialog dialog(m_session->mame().Path(), services.chooser, isVisible() ? this : nullptr);
    dialog.Suggest(suggestion);
    dialog.CheckProgramsWith(services.fs);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_session->SetMamePath(dialog.path());
    ShowAnotherMame();
}

void MainWindow::ShowAnotherMame() {
    // Its kept verdicts, its snapshot of the game shown, and its facts (the
    // columns are empty until it tells them).
    m_session->romCheck().LoadKept();
    m_preview->MameChanged();
    ShowNewFacts();
    QTimer::singleShot(0, m_session.get(), &Session::ReadFacts);
    UpdateCommands();
}

void MainWindow::RemoveGame() {
    if (m_lstGames->SelectedRow() < 0)
        return;
    if (const auto description = m_session->RemoveSelectedGame())
        m_status->ShowOutcome(
            //: %1 is the game's description; Ctrl+Z is the key of Edit > Undo
            tr("Deleted %1. Ctrl+Z brings it back.").arg(*description));
    m_lstGames->selectionModel()->clearSelection();
    UpdateCommands();
}

void MainWindow::UndoRemove() {
    // Back at its sorted place, with its texts; it is selected, as it was
    // when it was deleted.
    QString description;
    const qsizetype row = m_session->RestoreGame(&description);
    if (row < 0)
        return;
    m_games->SelectShown(row);
    m_status->ShowOutcome(tr("Brought back %1.").arg(description));
    UpdateCommands();
}

void MainWindow::StartRomCheck(RomCheck::Scope scope) {
    if (m_session->StartRomCheck(scope))
        UpdateCommands();
}

void MainWindow::ToggleFavourite() {
    if (const QString told = m_session->ToggleFavourite(); !told.isEmpty()) {
        m_status->ShowOutcome(told);
        UpdateCommands();
    }
}

void MainWindow::NameGamesFromMame() {
    m_session->NameGamesFromMame(this, [this](const QString& summary) {
        // The renamed games moved; the selection stayed on the same game.
        m_lstGames->scrollTo(m_lstGames->currentIndex());
        m_session->services().messages.Show(kProgramTitle, summary, MessageIcon::Information);
    });
}

} // namespace zarvel
