#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/game_editor_dialog.h"
#include "catalogue/game_filter.h"
#include "catalogue/play_records.h"
#include "catalogue/removed_games.h"
#include "launch/folder_scan.h"
#include "mame/mame.h"
#include "mame/mame_location.h"
#include "mame/rom_audit.h"
#include "mame/rom_check.h"
#include "options/option_schema.h"
#include "shell/game_library.h"
#include "shell/list_state.h"
#include "ui/app_services.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;

namespace zarvel {

class ExitSave;
class GameScan;
class GameStarter;
class GameListNotes;
class GameListView;
class LibraryBar;
class Mame;
class PictureBox;
class RecentMenu;
class Settings;
class RomCheck;
class StatusPanel;

// frmMain: the game list, the preview and the commands. It builds the
// widgets and menus, connects them to the rooms that do the work (the
// catalogue and its filter, the user's MAME, the ROM check, the exit save,
// the status bar) and shows what they report. The selected game is the
// list's selection, and nothing else.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    using Filter = GameFilter::Filter;

    explicit MainWindow(const AppServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Reads MAME's path (asking for it when there is none) and the catalogue.
    // False when the session ended before the catalogue was loaded (a
    // logout while a start-up question was open): the program ends at once,
    // and nothing was written.
    bool StartUp();
    // Saves the session in one write, then closes. Runs once, whichever
    // exit started it; see ExitSave.
    void ShutDown();
    // The system ends the session (SIGTERM, SIGHUP, the session manager):
    // the exit save without asking anyone, any open dialog closed as by
    // Esc; what it cannot save is kept in the recovery file, which the next
    // start offers to bring back. MAME games started are left running.
    // Before the catalogue is loaded there is nothing to save: the program
    // ends without writing.
    void EndSession();
    // How long a save (at exit, of the options) waits for another
    // program's lock before the user is asked (30 s; tests shorten it).
    void SetLockWait(int ms);
    // Shows the selected game's preview picture, or MAME's snapshot of it.
    void ShowPreview();

    const QString& MamePath() const;
    Catalogue& catalogue() { return m_catalogue; }
    OptionSchema& options() { return m_options; }
    Mame& mame() { return *m_mame; }
    GameEditorDialog::Mode EditMode() const { return m_editMode; }
    const PlayRecords& playRecords() const { return m_playRecords; }

    bool IsCheckingRoms() const;
    RomVerdict VerdictFor(const QString& directory) const;
    // How many names go to MAME in one call of the ROM check, and how many
    // calls run at once (tests make them small).
    void SetRomCheckBatch(int names, int parallel = 1);
    // Where a first start looks for MAME (tests point it at their own).
    void SetMamePlaces(const QStringList& places);
    // Which games the list shows; kept across starts.
    void SetFilter(Filter filter) { m_state->SetFilter(filter); }
    Filter CurrentFilter() const { return m_state->filter(); }
    // What the list shows of MAME's facts, its columns and its order; kept
    // across starts.
    const LibraryView& CurrentView() const { return m_state->view(); }
    void SetView(const LibraryView& view) { m_state->Set(view, m_state->filter()); }
    const GameLibrary& library() const { return *m_library; }
    // How long MAME must run a game for it to count as played (tests
    // shorten it).
    void SetMinimumPlaySeconds(qint64 seconds);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildWidgets();
    void BuildMenus();
    QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut, void (MainWindow::*run)());
    void ConnectRooms();
    void ConnectWork();
    void UpdateCommands();
    void FocusList();
    void SelectGame(const QString& directory);
    void ReportMameFailure(const QString& text, const QString& details);
    // Shows what the list's state says in the menu, the filter bar, the
    // header and the list's filter: after every edit, and when MAME's facts
    // come or go.
    void ShowListState(ListState::Change change);
    void ReadFacts();

    void OpenSetup();
    void OpenSetupWith(const QString& suggestion);
    // Another MAME (named in Setup, or its program replaced in place): its
    // kept verdicts, its snapshot, and its facts asked.
    void ShowAnotherMame();
    void OpenOptions();
    void OpenAddGame();
    void OpenEditGame();
    void OpenGameEditor(GameEditorDialog::Mode mode);
    std::optional<QString> PickDirectory(QWidget* parent);
    void RemoveGame();
    void UndoRemove();
    void AutoScanGames();
    void RunGame();
    void OpenAbout();
    void OpenHelp();
    void OpenFind();
    void NameGamesFromMame();
    void ToggleFavourite();
    void CheckRoms();
    void CheckAllRoms();
    void ShowSnapshot();
    void ShowFacts();
    // MAME's facts came or went: the columns, the filters and the preview.
    void ShowNewFacts();
    void StartRomCheck(RomCheck::Scope scope);
    void StopWork();
    Result SaveSettings(Settings& settings);
    void PrepareExit();
    void FinishShutDown();

    AppServices m_services;
    Catalogue m_catalogue;
    OptionSchema m_options;
    PlayRecords m_playRecords;
    std::unique_ptr<Mame> m_mame;
    std::unique_ptr<RomCheck> m_romCheck;
    std::unique_ptr<GameLibrary> m_library;
    std::unique_ptr<GameListNotes> m_notes;
    // The game the preview shows.
    std::optional<qint32> m_previewKey;
    // What the list shows: the one owner (see ListState).
    ListState* m_state = nullptr;
    LibraryBar* m_bar = nullptr;
    QLabel* m_lblGameFacts = nullptr;
    GameFilter* m_filter = nullptr;
    GameListView* m_lstGames = nullptr;
    PictureBox* m_imgGamePrev = nullptr;
    StatusPanel* m_status = nullptr;
    ExitSave* m_exitSave = nullptr;
    GameScan* m_gameScan = nullptr;
    GameStarter* m_starter = nullptr;
    GameEditorDialog::Mode m_editMode = GameEditorDialog::Adding;
    bool m_shutDown = false;
    // The catalogue is loaded: from then on the session's end saves it.
    bool m_loaded = false;
    // The session ended before that.
    bool m_abandoned = false;
    int m_lockWaitMs = 30000;
    // Auto Scan is refused from a start without MAME's path until the
    // setup dialog gives one.
    bool m_autoScanAllowed = true;
    RemovedGames m_removed;

    // Commands: each is one action; a button shows its action.
    QAction* m_fileSetup = nullptr;
    QAction* m_fileOptions = nullptr;
    QAction* m_fileExit = nullptr;
    QAction* m_editUndo = nullptr;
    QAction* m_editAdd = nullptr;
    QAction* m_editEdit = nullptr;
    QAction* m_editDelete = nullptr;
    QAction* m_editFind = nullptr;
    QAction* m_editNames = nullptr;
    QAction* m_editFavourite = nullptr;
    QAction* m_editCheckRoms = nullptr;
    QAction* m_editCheckAllRoms = nullptr;
    QStringList m_mamePlaces = UsualMamePlaces();
    QPointer<QDialog> m_help; // the user guide, while it is open
    QAction* m_autoScan = nullptr;
    QAction* m_run = nullptr;
    QAction* m_helpAbout = nullptr;
    QActionGroup* m_viewFilters = nullptr;
    QActionGroup* m_viewClones = nullptr;
    QAction* m_viewNonGames = nullptr;
    QMenu* m_viewMenu = nullptr;
    RecentMenu* m_viewRecent = nullptr;
};

} // namespace zarvel
