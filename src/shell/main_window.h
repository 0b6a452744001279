#pragma once

#include "list_state.h"

#include "catalogue/game_editor_dialog.h"
#include "mame/rom_check.h"
#include "ui/app_services.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

namespace zarvel {

class CollectionChoicesCache;
class GameFilter;
class GameTextPanel;
class GameListView;
class GamesPanel;
class LibraryBar;
class MenuBar;
class PreviewPanel;
class WindowDialogs;
class Session;
class StatusPanel;

// frmMain: the game list, the preview and the commands. It builds the
// widgets and menus, connects them to the session's rooms that do the work
// (the catalogue and its filter, the user's MAME, the ROM check, the exit
// save) and shows what they report. The selected game is the list's
// selection, and nothing else.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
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

    // The rooms the window shows.
    Session& session() { return *m_session; }
    // Whether the game editor last opened to add a game or to edit one.
    GameEditorDialog::Mode EditMode() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildWidgets();
    void BuildMenus();
    void ConnectList();
    void ConnectListState();
    void ConnectSession();
    void ConnectWork();
    void UpdateCommands();
    void FocusList();
    // Shows what the list's state says in the menu, the filter bar, the
    // header and the list's filter: after every edit, and when MAME's facts
    // come or go.
    void ShowListState(ListState::Change change);
    // The filter bar as the list's state has it, with the collection's
    // choices.
    void ShowBar();

    void OpenSetupWith(const QString& suggestion);
    // Another MAME (named in Setup, or its program replaced in place): its
    // kept verdicts, its snapshot, and its facts asked.
    void ShowAnotherMame();
    void RemoveGame();
    void UndoRemove();
    void NameGamesFromMame();
    void ToggleFavourite();
    // MAME's facts came or went: the columns, the filters and the preview.
    void ShowNewFacts();
    void StartRomCheck(RomCheck::Scope scope);

    std::unique_ptr<Session> m_session;
    LibraryBar* m_bar = nullptr;
    CollectionChoicesCache* m_choices = nullptr; // the years and makers the bar offers
    GamesPanel* m_games = nullptr;
    GameFilter* m_filter = nullptr;
    GameListView* m_lstGames = nullptr;
    StatusPanel* m_status = nullptr;
    MenuBar* m_menu = nullptr;
    PreviewPanel* m_preview = nullptr;
    GameTextPanel* m_texts = nullptr; // the history under the preview
    WindowDialogs* m_dialogs = nullptr;
};

} // namespace zarvel
