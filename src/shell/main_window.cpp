#include "main_window.h"

#include "about_dialog.h"
#include "exit_save.h"
#include "game_list_view.h"
#include "help_window.h"
#include "library_bar.h"
#include "main_widgets.h"
#include "preview_picture.h"
#include "recent_menu.h"
#include "status_panel.h"
#include "window_state.h"

#include "catalogue/catalogue_store.h"
#include "catalogue/find_dialog.h"
#include "launch/directory_dialog.h"
#include "launch/game_scan.h"
#include "launch/game_starter.h"
#include "launch/launcher.h"
#include "launch/mame_names.h"
#include "launch/setup_dialog.h"
#include "mame/mame_location.h"
#include "mame/rom_check.h"
#include "options/options_dialog.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "platform/services.h"
#include "settings/names.h"
#include "settings/settings.h"
#include "ui/artwork.h"
#include "ui/picture_box.h"
#include "ui/qt_services.h"
#include "ui/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace zarvel {

namespace {

// One checkable action a choice (object name, caption) in menu and group,
// each with its place as its data; the first is checked.
void AddChoices(QMenu* menu, QActionGroup* group,
                std::initializer_list<std::pair<const char*, QString>> choices) {
    for (const auto& [name, caption] : choices) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setData(int(group->actions().size()));
        group->addAction(action);
    }
    group->actions().first()->setChecked(true);
}

const QString& kTitle = kProgramTitle;

} // namespace

MainWindow::MainWindow(const AppServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_catalogue(services.clock),
      m_options(services.settings),
      m_mame(std::make_unique<Mame>(services.fs, services.keptFolder)),
      m_romCheck(std::make_unique<RomCheck>(*m_mame, services.fs, services.keptFolder)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kTitle);
    setWindowIcon(ProgramIcon());
    BuildMenus();
    BuildWidgets();
    ConnectRooms();
    UpdateCommands();
    // The window's captions fit its font; each dialog fits its own.
    layout()->activate();
    FitFontToControls(this);
    // The first time, the window opens at its designed size in the middle
    // of the screen, polished and laid out first so that the size placed is
    // the size shown; StartUp puts back the size and place it had last.
    ensurePolished();
    layout()->activate();
    resize(QSize(TwipsToPixels(this, 6135), TwipsToPixels(this, 4335) +
                                                menuBar()->sizeHint().height() +
                                                statusBar()->sizeHint().height())
               .expandedTo(minimumSizeHint()));
    CenterForm(this);
}

MainWindow::~MainWindow() {
    // The list's notes ask the ROM check; the view goes first.
    m_catalogue.SetNotes(nullptr);
}

void MainWindow::BuildWidgets() {
    const auto verdict = [this](const QString& directory) { return VerdictFor(directory); };
    m_library = std::make_unique<GameLibrary>(
        m_catalogue, m_playRecords, [this] { return m_mame->KeptFacts(); }, verdict);
    m_notes = std::make_unique<GameListNotes>(m_playRecords, verdict, *m_library);
    m_catalogue.SetNotes(m_notes.get());
    m_filter = new GameFilter(
        m_catalogue, m_playRecords,
        [this](const QString& directory) { return WillPlay(VerdictFor(directory).state); }, this);
    m_state = new ListState(this);
    m_filter->SetRowTest(
        [this](qsizetype row) { return m_library->Accepts(row, m_state->view()); });
    m_filter->SetOrder([this](int column) { return m_library->SortValues(GameColumn(column)); },
                       [this](qsizetype row) { return m_library->ParentRow(row); });
    m_bar = new LibraryBar(this);
    addToolBar(Qt::TopToolBarArea, m_bar);
    QAction* bar = m_bar->toggleViewAction();
    bar->setText(QStringLiteral("Filter &Bar"));
    bar->setObjectName(QStringLiteral("M_ViewFilterBar"));
    m_viewMenu->insertAction(m_viewNonGames, bar);
    const MainWidgets widgets = BuildMainWidgets(
        this, *m_filter, {m_editAdd, m_editEdit, m_editDelete, m_autoScan, m_run, m_fileExit});
    m_lstGames = widgets.lstGames;
    m_imgGamePrev = widgets.imgGamePrev;
    m_lblGameFacts = widgets.lblGameFacts;
    m_status = new StatusPanel(statusBar());
    m_lstGames->ShowColumns(m_state->view().columns, m_state->view().widths);
}

QAction* MainWindow::AddCommand(QMenu* menu, const char* name, const QString& caption,
                                const QKeySequence& shortcut, void (MainWindow::*run)()) {
    auto* action = menu ? menu->addAction(caption) : new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // After every command and dialog the keyboard is back in the game list,
    // on the selected game, so that arrows and Enter act there.
    connect(action, &QAction::triggered, this, [this, run] {
        (this->*run)();
        FocusList();
    });
    return action;
}

void MainWindow::BuildMenus() {
    const auto key = [](QKeyCombination k) { return QKeySequence(k); };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile(0)"));
    m_fileSetup = AddCommand(file, "M_File(0)", QStringLiteral("&Setup"), key(Qt::CTRL | Qt::Key_S),
                             &MainWindow::OpenSetup);
    m_fileOptions = AddCommand(file, "M_File(1)", QStringLiteral("&Default options"),
                               key(Qt::CTRL | Qt::Key_D), &MainWindow::OpenOptions);
    m_fileExit = AddCommand(file, "M_File(2)", QStringLiteral("E&xit"), key(Qt::CTRL | Qt::Key_X),
                            &MainWindow::ShutDown);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit(0)"));
    m_editUndo = AddCommand(edit, "M_EditUndo", QStringLiteral("&Undo Delete"),
                            key(Qt::CTRL | Qt::Key_Z), &MainWindow::UndoRemove);
    edit->addSeparator();
    m_editAdd = AddCommand(edit, "M_Edit(0)", QStringLiteral("&Add game"),
                           key(Qt::SHIFT | Qt::Key_Insert), &MainWindow::OpenAddGame);
    m_editEdit = AddCommand(edit, "M_Edit(1)", QStringLiteral("Edi&t game"),
                            key(Qt::CTRL | Qt::Key_E), &MainWindow::OpenEditGame);
    m_editDelete = AddCommand(edit, "M_Edit(2)", QStringLiteral("&Delete game"),
                              key(Qt::SHIFT | Qt::Key_Delete), &MainWindow::RemoveGame);
    edit->addSeparator();
    m_editFind = AddCommand(edit, "M_EditFind", QStringLiteral("&Find\u2026"),
                            key(Qt::CTRL | Qt::Key_F), &MainWindow::OpenFind);
    m_editNames = AddCommand(edit, "M_EditNames", QStringLiteral("&Names from MAME"), {},
                             &MainWindow::NameGamesFromMame);
    edit->addSeparator();
    m_editFavourite = AddCommand(edit, "M_EditFavourite", QStringLiteral("Fa&vourite"),
                                 key(Qt::CTRL | Qt::Key_B), &MainWindow::ToggleFavourite);
    m_editFavourite->setCheckable(true);
    m_editCheckRoms = AddCommand(edit, "M_EditCheckRoms", QStringLiteral("Check &ROMs"),
                                 key(Qt::CTRL | Qt::Key_R), &MainWindow::CheckRoms);
    m_editCheckAllRoms =
        AddCommand(edit, "M_EditCheckAllRoms", QStringLiteral("Check All ROMs A&gain"), {},
                   &MainWindow::CheckAllRoms);
    m_autoScan = AddCommand(nullptr, "A_AutoScan", QStringLiteral("Auto &Scan"), {},
                            &MainWindow::AutoScanGames);
    m_run = AddCommand(nullptr, "A_Run", QStringLiteral("&Run"), {}, &MainWindow::RunGame);
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    m_viewFilters = new QActionGroup(this);
    AddChoices(view, m_viewFilters,
               {{"M_ViewAll", QStringLiteral("&All Games")},
                {"M_ViewFavourites", QStringLiteral("&Favourites Only")},
                {"M_ViewPlayed", QStringLiteral("&Played Games Only")},
                {"M_ViewPlayable", QStringLiteral("Games That Will Pla&y")}});
    view->addSeparator();
    // Clones: each a game of its own, under its parent, or not shown where
    // their parent is in the catalogue.
    m_viewClones = new QActionGroup(this);
    AddChoices(view, m_viewClones,
               {{"M_ViewClonesListed", QStringLiteral("C&lones as Games of Their Own")},
                {"M_ViewClonesGrouped", QStringLiteral("Clones &Under Their Parents")},
                {"M_ViewClonesHidden", QStringLiteral("&Hide Clones")}});
    m_viewNonGames = view->addAction(QStringLiteral("Show BIOS Sets and &Devices"));
    m_viewNonGames->setObjectName(QStringLiteral("M_ViewNonGames"));
    m_viewNonGames->setCheckable(true);
    m_viewMenu = view;
    view->addSeparator();
    m_viewRecent = new RecentMenu(m_playRecords, m_catalogue, view);
    view->addMenu(m_viewRecent);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp(0)"));
    AddCommand(help, "M_HelpGuide", QStringLiteral("Zarvel &Help"),
               QKeySequence(QKeySequence::HelpContents), &MainWindow::OpenHelp);
    m_helpAbout =
        AddCommand(help, "M_Help(0)", QStringLiteral("&About"), {}, &MainWindow::OpenAbout);
}

void MainWindow::ConnectRooms() {
    // The menu, the filter bar and the header edit the list's state; its
    // every change is shown by ShowListState.
    connect(m_state, &ListState::changed, this, &MainWindow::ShowListState);
    connect(m_viewFilters, &QActionGroup::triggered, this, [this](QAction* action) {
        m_state->SetFilter(Filter(action->data().toInt()));
        FocusList();
    });
    connect(m_viewClones, &QActionGroup::triggered, this, [this](QAction* action) {
        m_state->SetClones(LibraryView::Clones(action->data().toInt()));
        FocusList();
    });
    connect(m_viewNonGames, &QAction::triggered, this, [this](bool shown) {
        m_state->SetNonGames(shown);
        FocusList();
    });
    connect(m_bar, &LibraryBar::changed, this,
            [this] { m_state->SetBarFilters(m_bar->Apply(m_state->view())); });
    connect(m_lstGames->header(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                m_state->SetSort(column, order == Qt::DescendingOrder);
            });
    connect(m_lstGames, &GameListView::columnsChanged, this, [this] {
        m_state->SetColumns(m_lstGames->ShownColumns(), m_lstGames->ColumnWidths());
    });
    connect(m_viewRecent, &RecentMenu::chosen, this, [this](const QString& directory) {
        SelectGame(directory);
        FocusList();
    });
    // The list's own menu: what is done to the game under the mouse.
    m_lstGames->SetGameMenu({m_editFavourite, m_editEdit, m_editDelete});
    connect(m_lstGames, &GameListView::gameMenuClosed, this, &MainWindow::FocusList);
    // Only a double-click starts a game from the list; Enter reaches Run
    // through keyPressEvent, so the list's activated signal stays unused.
    connect(m_lstGames, &QTreeView::doubleClicked, m_run, &QAction::trigger);
    connect(m_lstGames, &GameListView::chosen, this, &MainWindow::ShowPreview);
    // The selection is the list's; the catalogue's selected game (which the
    // editor and the launcher act on) follows it here, and only here.
    // The preview shows the selected game, or nothing.
    const auto follow = [this] {
        m_catalogue.SetSelectedIndex(m_lstGames->SelectedRow());
        if (!m_catalogue.SelectedKey() && m_previewKey && !m_shutDown) {
            m_previewKey.reset();
            m_imgGamePrev->ClearPicture();
            ShowFacts();
        }
        // A game selected again without being chosen (shown again by a
        // filter) is shown once the selection settles; one chosen is shown
        // at once (GameListView::chosen).
        QTimer::singleShot(0, this, [this] {
            if (m_catalogue.SelectedKey() && m_catalogue.SelectedKey() != m_previewKey &&
                !m_shutDown)
                ShowPreview();
        });
        UpdateCommands();
    };
    connect(m_lstGames, &GameListView::selectionMoved, this, follow);
    for (const auto signal : {&GameFilter::rowsInserted, &GameFilter::rowsRemoved})
        connect(m_filter, signal, this, follow);
    connect(m_filter, &GameFilter::modelReset, this, follow);
    connect(m_filter, &GameFilter::layoutChanged, this, follow);
    // The count follows the catalogue, which tells of a change once it is
    // made (the filter may tell before).
    for (const auto signal : {&Catalogue::rowsInserted, &Catalogue::rowsRemoved})
        connect(&m_catalogue, signal, this, &MainWindow::UpdateCommands);
    connect(&m_catalogue, &Catalogue::modelReset, this, &MainWindow::UpdateCommands);
    // Whether a clone shows (or goes under its parent) depends on its
    // parent being in the catalogue: a game added or removed has the
    // filter look again, once the change is made.
    for (const auto signal : {&Catalogue::rowsInserted, &Catalogue::rowsRemoved})
        connect(&m_catalogue, signal, this, [this] {
            if (m_state->view().clones != LibraryView::Clones::Listed && m_mame->Facts())
                QTimer::singleShot(0, this, [this] { m_filter->Refresh(); });
        });
    ConnectWork();
}

// The rooms that work in the background or wait: MAME's questions, the ROM
// check, the exit save; the status bar shows them.
void MainWindow::ConnectWork() {
    connect(m_status, &StatusPanel::stopPressed, this, [this] {
        StopWork();
        FocusList();
    });
    // MAME upgraded in place is another MAME, as one named in Setup.
    connect(m_mame.get(), &Mame::programChanged, this, &MainWindow::ShowAnotherMame,
            Qt::QueuedConnection);
    m_exitSave = new ExitSave(
        m_services.settings, m_services.messages,
        [this](Settings& settings) { return SaveSettings(settings); }, this);
    connect(m_exitSave, &ExitSave::waiting, this, [this](const QString& path) {
        m_status->ShowWaiting(
            QStringLiteral("Waiting for another program to finish writing %1\u2026").arg(path));
    });
    connect(m_exitSave, &ExitSave::done, this, &MainWindow::FinishShutDown);
    connect(m_exitSave, &ExitSave::wentBack, this, [this] {
        m_status->Clear();
        centralWidget()->setEnabled(true);
        menuBar()->setEnabled(true);
        m_romCheck->LoadKept();
        UpdateCommands();
        FocusList();
    });
    m_status->ShowWorkOf(*m_mame, *m_romCheck);
    connect(m_mame.get(), &Mame::failed, this, &MainWindow::ReportMameFailure);
    // A snapshot can be shown now for a game without a picture of its own.
    connect(m_mame.get(), &Mame::configKnown, this, &MainWindow::ShowSnapshot);
    // MAME's facts fill the columns, the filters and the preview.
    connect(m_mame.get(), &Mame::factsKnown, this, &MainWindow::ShowNewFacts);
    connect(m_mame.get(), &Mame::factsFailed, this,
            [this](const QString& text, const QString& details) {
                // The list works without them; the status bar says why they
                // are missing, MAME's words in its tooltip.
                QString said = text;
                said.replace(QStringLiteral("\n\n"), QStringLiteral(" "));
                m_status->ShowOutcome(said, details);
            });
    connect(m_romCheck.get(), &RomCheck::verdictsChanged, this,
            [this] { m_catalogue.NotesChanged(); });
    connect(m_romCheck.get(), &RomCheck::finished, this, &MainWindow::UpdateCommands);
    connect(m_romCheck.get(), &RomCheck::failed, this, &MainWindow::ReportMameFailure);
    m_starter = new GameStarter(*m_mame, m_services.fs, m_services.messages, m_catalogue, m_options,
                                m_playRecords, this);
    connect(m_starter, &GameStarter::starting, statusBar(), &QStatusBar::showMessage);
    connect(m_starter, &GameStarter::ended, this, [this](const QString& text) {
        if (statusBar()->currentMessage() == text)
            m_status->Clear();
    });
    connect(m_starter, &GameStarter::played, m_status,
            [this](const QString& text) { m_status->ShowOutcome(text); });
    m_gameScan = new GameScan(*m_mame, m_services.fs, m_services.messages, m_catalogue, this);
    connect(m_gameScan, &GameScan::waitingChanged, this, &MainWindow::UpdateCommands);
    connect(m_gameScan, &GameScan::scanned, this,
            [this](qsizetype added, const QStringList& passedOver, const QStringList& notGames) {
                if (const GameScan::Told told = GameScan::Summary(added, passedOver, notGames);
                    !told.text.isEmpty())
                    m_status->ShowOutcome(told.text, told.details);
                // New games are checked at once (only they: the others are
                // known); the scan's summary stays in the status bar while
                // the check runs, its progress beside it.
                if (added > 0)
                    QTimer::singleShot(0, this, &MainWindow::CheckRoms);
            });
    connect(m_gameScan, &GameScan::nonGamesRemoved, this,
            [this](qsizetype added, const QStringList& passedOver, const QStringList& notGames) {
                const GameScan::Told told = GameScan::Summary(added, passedOver, notGames);
                m_status->ShowOutcome(told.text, told.details);
            });
}

// The enabled state of every command, set in this one place from the
// selection, the catalogue, MAME's path and the work that runs.
void MainWindow::UpdateCommands() {
    const bool exiting = m_shutDown || (m_exitSave && m_exitSave->IsRunning());
    const bool selected = m_lstGames->SelectedRow() >= 0 && !exiting;
    for (QAction* action : {m_run, m_editEdit, m_editDelete, m_editFavourite})
        action->setEnabled(selected);
    m_editAdd->setEnabled(!exiting);
    m_autoScan->setEnabled(m_autoScanAllowed && !m_gameScan->IsWaiting() && !exiting);
    m_editFind->setEnabled(m_catalogue.Count() > 0);
    m_editNames->setEnabled(m_mame->IsSet());
    m_editUndo->setEnabled(!m_removed.IsEmpty());
    m_editCheckRoms->setEnabled(m_mame->IsSet() && m_catalogue.Count() > 0 &&
                                !m_romCheck->IsRunning());
    m_editCheckAllRoms->setEnabled(m_editCheckRoms->isEnabled());
    m_editFavourite->setChecked(
        selected && m_playRecords.IsFavourite(m_catalogue.SelectedDirectory().value_or(QString())));
    const LibraryView& view = m_state->view();
    m_filter->SetNarrowed(view.NarrowsByFacts() ||
                          (!view.nonGames && m_filter->rowCount() < m_catalogue.Count()));
    m_status->SetCount(m_catalogue.Count(), m_filter->rowCount(), m_filter->IsNarrowed());
}

void MainWindow::FocusList() {
    if (m_shutDown || m_exitSave->IsRunning())
        return;
    m_lstGames->FocusSelection();
}

void MainWindow::SelectGame(const QString& directory) {
    QString name = directory;
    bool ok = false;
    const qint32 key = m_catalogue.KeyTextForDirectory(name).toInt(&ok);
    const qsizetype row = ok ? m_catalogue.FindIndexByKey(Catalogue::List::Games, key) : -1;
    if (row < 0)
        return;
    // A game that the filters hide is shown with all games.
    if (!m_filter->IsShown(row))
        m_state->SetFilter(Filter::All);
    if (!m_filter->IsShown(row))
        m_state->Set(ShowingAll(m_state->view()), Filter::All);
    m_lstGames->SelectRow(row);
}

void MainWindow::ReportMameFailure(const QString& text, const QString& details) {
    if (details.trimmed().isEmpty())
        m_services.messages.Show(kTitle, text, MessageIcon::Stop);
    else
        m_services.messages.ShowReport(kTitle, text, details);
}

bool MainWindow::StartUp() {
    OfferRecovery(m_services.settings, m_services.messages);
    if (m_abandoned)
        return false;
    // A settings file that cannot be read (or is a device, a pipe, a
    // folder) is not read at all; the user hears why, and the exit save
    // will refuse to replace it.
    m_mame->SetPath(m_services.settings.ReadIniValue(kSetupSection, kMamePathKey));
    if (const Result& read = m_services.settings.file().LastReadResult(); !read)
        m_services.messages.Show(
            kTitle,
            QStringLiteral("Settings could not be read from %1.\n\n%2\n\nZarvel starts "
                           "without them.")
                .arg(PathForMessage(read.path), read.reason),
            MessageIcon::Exclamation);
    // So is a file that cannot be written (a read-only program folder, a
    // full or read-only disk): before any work is done that would be lost.
    else if (const Result writable = m_services.settings.file().CheckWritable(); !writable)
        m_services.messages.Show(
            kTitle,
            QStringLiteral("Settings cannot be saved in %1.\n\n%2\n\nZarvel starts, but what "
                           "you change is not kept until this is put right.")
                .arg(PathForMessage(writable.path), writable.reason),
            MessageIcon::Exclamation);
    if (!m_mame->IsSet() && !m_abandoned)
        OpenSetupWith(FindInstalledMame(m_mamePlaces));
    if (m_abandoned)
        return false;
    m_autoScanAllowed = m_mame->IsSet();
    // A MAME that is gone (uninstalled, a moved folder) is said at once,
    // not found out at the first Run.
    if (m_mame->IsSet() && !QFileInfo(m_mame->ProgramHostPath()).isFile())
        m_status->ShowWaiting(QStringLiteral("MAME is missing: %1 is not there. Check Setup.")
                                  .arg(PathForMessage(m_mame->ProgramHostPath())));
    // Read from the same parse as the games: the load lets that parse go.
    const WindowState state = RestoreWindowState(*this, m_services.settings);
    m_options.LoadOptionSchema(kDefaultSection);
    m_playRecords.Load(m_services.settings);
    // The list's state is read while the list is empty, so that the games
    // are filtered and sorted once, as they load.
    m_state->Load(m_services.settings);
    LoadGames(m_catalogue, m_services.settings, kGamesSection);
    m_loaded = true;
    if (!state.selected.isEmpty())
        SelectGame(state.selected);
    m_lstGames->scrollTo(m_lstGames->currentIndex(), QAbstractItemView::PositionAtCenter);
    // Once more when the window shows at its size: the rows in view
    // depend on it.
    QTimer::singleShot(0, this, [this] {
        m_lstGames->scrollTo(m_lstGames->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
    // MAME's verdicts come from their file once the window is up, so that
    // the start does not wait for them.
    QTimer::singleShot(0, m_romCheck.get(), &RomCheck::LoadKept);
    // So do MAME's facts: kept ones at once, else MAME is asked in the
    // background, with the progress and Stop in the status bar.
    QTimer::singleShot(0, this, &MainWindow::ReadFacts);
    UpdateCommands();
    // After the Setup of a first start too, the keyboard is in the list.
    FocusList();
    return true;
}

void MainWindow::ShutDown() {
    if (!m_loaded) {
        EndSession(); // nothing loaded, nothing to save
        return;
    }
    if (m_shutDown || m_exitSave->IsRunning())
        return;
    PrepareExit();
    m_exitSave->Start();
    UpdateCommands();
}

void MainWindow::EndSession() {
    if (m_shutDown)
        return;
    // Nobody is there to answer a dialog, and an open one must not keep the
    // program alive.
    CloseModalDialogs();
    if (!m_loaded) {
        // A start-up question was open: the catalogue was never loaded, so
        // the exit save would write an empty one. Every event loop ends
        // (also those of dialogs opened after this), and StartUp returns.
        m_abandoned = true;
        m_shutDown = true;
        QCoreApplication::exit(0);
        return;
    }
    if (!m_exitSave->IsRunning())
        PrepareExit();
    m_exitSave->StartUnattended();
    UpdateCommands();
}

void MainWindow::PrepareExit() {
    // The window repaints while the save waits, and takes no commands.
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
    // Work in the background ends here, its verdicts kept in their file;
    // they are let go for the save, which then has their memory.
    StopWork();
    m_romCheck->Forget();
}

void MainWindow::SetLockWait(int ms) {
    m_lockWaitMs = ms;
    m_exitSave->SetLongestWait(ms);
}

Result MainWindow::SaveSettings(Settings& settings) {
    SettingsWriteGroup group(settings);
    settings.WriteIniValue(kSetupSection, kMamePathKey, m_mame->Path());
    SaveGames(m_catalogue, settings);
    SaveWindowState(*this, {m_catalogue.SelectedDirectory().value_or(QString())}, settings);
    m_playRecords.Save(settings);
    m_state->Save(settings);
    // The sample's options, offered to a settings file that had none, are
    // kept now like any other change.
    if (m_options.FromSample() && &settings == &m_services.settings)
        m_options.SaveOptionSchema(kDefaultSection);
    return group.Commit();
}

void MainWindow::FinishShutDown() {
    m_status->Clear();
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
    // A held Enter repeats: only its first press starts a game, and a press
    // that closed a message box repeats here without starting one.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (m_run->isEnabled() && !event->isAutoRepeat())
            m_run->trigger();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    // Back in Zarvel: MAME may have been upgraded meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_mame)
        m_mame->CheckProgram();
    QMainWindow::changeEvent(event);
}

void MainWindow::ShowPreview() {
    const std::optional<QString> preview = m_catalogue.SelectedPreview();
    if (!preview)
        return; // nothing selected: the picture stays as it is
    m_previewKey = m_catalogue.SelectedKey();
    ShowFacts();
    // Without a picture of its own, MAME's snapshot shows once MAME has
    // told where it keeps them (configKnown() shows it then).
    if (preview->isEmpty() && !m_mame->Config().known)
        m_mame->AskConfigQuietly();
    const PreviewPicture picture =
        LoadPreview(*preview, m_catalogue.SelectedDirectory().value_or(QString()), m_mame->Config(),
                    m_services.fs);
    if (!picture.problem.isEmpty())
        m_services.messages.Show(kTitle, picture.problem, MessageIcon::Stop);
    else if (picture.image.isNull())
        m_imgGamePrev->ClearPicture();
    else
        m_imgGamePrev->SetPicture(picture.image);
}

void MainWindow::ShowFacts() {
    const QString facts = m_library->Summary(m_catalogue.SelectedDirectory().value_or(QString()));
    m_lblGameFacts->setText(facts);
    m_lblGameFacts->setVisible(!facts.isEmpty());
}

void MainWindow::ShowNewFacts() {
    m_catalogue.NotesChanged();
    ShowListState(ListState::Change::Rows);
    ShowFacts();
}

void MainWindow::ShowSnapshot() {
    // Only a game without a picture of its own shows MAME's snapshot.
    if (m_catalogue.SelectedPreview().value_or(QStringLiteral("-")).isEmpty())
        ShowPreview();
}

void MainWindow::ShowListState(ListState::Change change) {
    const LibraryView& view = m_state->view();
    m_viewFilters->actions().at(int(m_state->filter()))->setChecked(true);
    m_viewClones->actions().at(int(view.clones))->setChecked(true);
    m_viewNonGames->setChecked(view.nonGames);
    m_gameScan->SetTakeNonGames(view.nonGames);
    if (change == ListState::Change::Columns) {
        UpdateCommands();
        return; // the header shows them already
    }
    if (change == ListState::Change::All)
        m_lstGames->ShowColumns(view.columns, view.widths);
    const Qt::SortOrder order = view.descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    const QHeaderView* header = m_lstGames->header();
    if (header->sortIndicatorSection() != view.sortColumn || header->sortIndicatorOrder() != order)
        m_lstGames->sortByColumn(view.sortColumn, order);
    const MachineFacts* facts = m_mame->Facts();
    m_bar->Show(view, facts ? facts->Manufacturers() : QStringList());
    if (m_filter->CurrentFilter() != m_state->filter())
        m_filter->SetFilter(m_state->filter());
    m_filter->SetGrouped(view.clones == LibraryView::Clones::Grouped);
    m_filter->Refresh();
    m_lstGames->SetIndented(view.clones == LibraryView::Clones::Grouped
                                ? std::function<bool(qsizetype)>([this](qsizetype row) {
                                      return m_library->ParentRow(row) >= 0;
                                  })
                                : std::function<bool(qsizetype)>());
    // The selected game stays in view while the list shows it.
    const qsizetype selected = m_lstGames->SelectedRow();
    if (selected >= 0)
        m_lstGames->scrollTo(m_filter->Shown(selected));
    UpdateCommands();
}

void MainWindow::ReadFacts() {
    if (m_shutDown || !m_mame->IsProgram() || m_mame->Facts() ||
        !QFileInfo(m_mame->ProgramHostPath()).isFile())
        return;
    m_mame->Prepare(Mame::NeedFacts, this, [](Mame::Outcome) {});
}

const QString& MainWindow::MamePath() const {
    return m_mame->Path();
}

void MainWindow::OpenSetup() {
    OpenSetupWith(QString());
}

void MainWindow::OpenSetupWith(const QString& suggestion) {
    SetupDialog dialog(m_mame->Path(), m_services.chooser, isVisible() ? this : nullptr);
    dialog.Suggest(suggestion);
    dialog.CheckProgramsWith(m_services.fs);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_mame->SetPath(dialog.path());
    if (m_mame->IsSet())
        m_autoScanAllowed = true;
    ShowAnotherMame();
}

void MainWindow::ShowAnotherMame() {
    // Its kept verdicts, its snapshot of the game shown, and its facts (the
    // columns are empty until it tells them).
    m_romCheck->LoadKept();
    ShowSnapshot();
    ShowNewFacts();
    QTimer::singleShot(0, this, &MainWindow::ReadFacts);
    UpdateCommands();
}

void MainWindow::OpenOptions() {
    OptionsDialog dialog(m_options, m_services.messages, this);
    dialog.SetLongestLockWait(m_lockWaitMs);
    dialog.exec();
}

void MainWindow::OpenAddGame() {
    OpenGameEditor(GameEditorDialog::Adding);
}

void MainWindow::OpenEditGame() {
    if (m_catalogue.SelectedKey())
        OpenGameEditor(GameEditorDialog::Editing);
}

void MainWindow::OpenGameEditor(GameEditorDialog::Mode mode) {
    m_editMode = mode;
    GameEditorDialog dialog(
        mode, m_catalogue, m_services, [this](QWidget* parent) { return PickDirectory(parent); },
        [this] { ShowPreview(); }, this);
    dialog.exec();
}

std::optional<QString> MainWindow::PickDirectory(QWidget* parent) {
    // The picker opens at once; where MAME is asked first, it fills when
    // MAME answers.
    DirectoryDialog picker({}, parent);
    picker.SetWaiting(QStringLiteral("Asking MAME\u2026"));
    m_gameScan->FindNew(
        &picker, [&picker](const QStringList& names) { picker.SetNames(names); },
        [&picker] { picker.reject(); });
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.chosenDirectory();
}

void MainWindow::RemoveGame() {
    if (m_lstGames->SelectedRow() < 0)
        return;
    if (const auto description = m_removed.RemoveSelected(m_catalogue))
        m_status->ShowOutcome(
            QStringLiteral("Deleted %1. Ctrl+Z brings it back.").arg(*description));
    m_lstGames->selectionModel()->clearSelection();
    UpdateCommands();
}

void MainWindow::UndoRemove() {
    // Back at its sorted place, with its texts; it is selected, as it was
    // when it was deleted.
    QString description;
    const qsizetype row = m_removed.Restore(m_catalogue, &description);
    if (row < 0)
        return;
    if (!m_filter->IsShown(row))
        m_state->SetFilter(Filter::All);
    m_lstGames->SelectRow(row);
    m_status->ShowOutcome(QStringLiteral("Brought back %1.").arg(description));
    UpdateCommands();
}

void MainWindow::AutoScanGames() {
    m_gameScan->Start();
}

void MainWindow::RunGame() {
    m_starter->Run();
}

RomVerdict MainWindow::VerdictFor(const QString& directory) const {
    return m_romCheck->VerdictFor(directory);
}

bool MainWindow::IsCheckingRoms() const {
    return m_romCheck->IsRunning();
}

void MainWindow::SetMinimumPlaySeconds(qint64 seconds) {
    m_starter->SetMinimumPlaySeconds(seconds);
}

void MainWindow::SetMamePlaces(const QStringList& places) {
    m_mamePlaces = places;
}

void MainWindow::SetRomCheckBatch(int names, int parallel) {
    m_romCheck->SetBatchSize(names);
    m_romCheck->SetParallelCalls(parallel);
}

void MainWindow::CheckRoms() {
    StartRomCheck(RomCheck::Scope::Changed);
}

void MainWindow::CheckAllRoms() {
    StartRomCheck(RomCheck::Scope::Every);
}

void MainWindow::StartRomCheck(RomCheck::Scope scope) {
    if (m_romCheck->IsRunning() || !m_mame->IsSet() || m_catalogue.Count() == 0)
        return;
    if (EnterMameFolder(m_mame->Location(), m_services.fs).entered != MameDirectory::Entered) {
        m_services.messages.Show(kTitle, kNoMamePathMessage, MessageIcon::Stop);
        return;
    }
    // MAME looks where a game start makes it look: the same -rompath.
    m_romCheck->Start(m_catalogue.MachineNames(), GameOptionsFor(m_options, {}).rompath, scope);
    UpdateCommands();
}

void MainWindow::StopWork() {
    m_mame->Stop();
    m_romCheck->Stop();
}

void MainWindow::ToggleFavourite() {
    const std::optional<QString> directory = m_catalogue.SelectedDirectory();
    if (!directory)
        return;
    const bool favourite = !m_playRecords.IsFavourite(*directory);
    const QString description = m_catalogue.SelectedDescription().value_or(QString());
    m_playRecords.SetFavourite(*directory, favourite);
    m_catalogue.NotesChanged(m_catalogue.SelectedIndex());
    m_status->ShowOutcome(favourite
                              ? QStringLiteral("%1 is a favourite.").arg(description)
                              : QStringLiteral("%1 is no longer a favourite.").arg(description));
    UpdateCommands();
}

void MainWindow::OpenAbout() {
    AboutDialog dialog(m_services.settings.IniFilePath(), this);
    connect(&dialog, &AboutDialog::helpWanted, this, &MainWindow::OpenHelp);
    dialog.exec();
}

void MainWindow::OpenHelp() {
    // One guide window: F1 again brings it forward.
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void MainWindow::OpenFind() {
    if (m_catalogue.Count() == 0)
        return;
    // Find searches what the list shows.
    const QString scope = m_filter->Scope();
    FindDialog dialog(
        m_catalogue, this,
        scope.isEmpty() ? std::function<bool(qsizetype)>()
                        : [this](qsizetype row) { return m_filter->IsShown(row); },
        scope);
    if (dialog.exec() == QDialog::Accepted && dialog.chosenRow() >= 0)
        m_lstGames->SelectRow(dialog.chosenRow());
}

void MainWindow::NameGamesFromMame() {
    if (!m_mame->IsSet())
        return;
    m_mame->Prepare(Mame::NeedMachines, this, [this](Mame::Outcome outcome) {
        const QHash<QString, QString>* machines = m_mame->Machines();
        if (outcome != Mame::Outcome::Ready || !machines)
            return;
        const NamingResult named = zarvel::NameGamesFromMame(m_catalogue, *machines);
        // The renamed games moved; the selection stayed on the same game.
        m_lstGames->scrollTo(m_lstGames->currentIndex());
        m_services.messages.Show(kTitle, NamingSummary(named), MessageIcon::Information);
    });
}

} // namespace zarvel
