#pragma once

#include "game_library.h"

#include "catalogue/game_filter.h"

#include <QMenuBar>
#include <array>

class QAction;
class QActionGroup;

namespace zarvel {

class Catalogue;
class PlayRecords;
class RecentMenu;

// frmMain's menus: File, Edit, View and Help. It owns the commands, one
// QAction each (a button on the window follows its action), and sets their
// enabled state in one place from the window's State. The View menu's
// choices edit the list's state through signals and show it again through
// ShowListState.
class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    enum Command {
        Setup,
        Options,
        Exit,
        Undo,
        Add,
        Edit,
        GameOptions, // the selected game's own options
        Delete,
        Find,
        Search, // gives the keyboard to the filter bar's search
        Names,
        Favourite,
        CheckRoms,
        CheckAllRoms,
        ClearFilters, // View > Clear Filters and the filter bar's button
        AutoScan,     // a button only
        Run,          // a button, Enter and a double-click
        Guide,
        About,
    };
    static constexpr int kCommands = About + 1;

    // What the commands' enabled state follows.
    struct State {
        bool exiting = false;   // the exit save runs, or the program ends
        bool selected = false;  // a game is selected (and the program not exiting)
        bool favourite = false; // the selected game is a favourite
        bool hasGames = false;  // the catalogue is not empty
        bool mameSet = false;   // MAME's path is set
        bool canUndo = false;   // a game deleted in this session can come back
        bool checkingRoms = false;
        bool autoScanAllowed = false; // a start without MAME's path refuses it until Setup
        bool scanWaiting = false;     // Auto Scan waits for MAME
        bool barFiltered = false;     // a choice of the filter bar or its search narrows the list
    };

    MenuBar(const PlayRecords& records, Catalogue& catalogue, QWidget* parent = nullptr);

    QAction* action(Command command) const { return m_commands[command]; }
    // Help > Language, above About.
    void AddLanguageMenu(QMenu* language);
    // The enabled state of every command, from state.
    void UpdateCommands(const State& state);
    // Shows the list's View filter, clone mode, BIOS sets and devices, and
    // its order (View > Sort By offers the columns shown).
    void ShowListState(GameFilter::Filter filter, const LibraryView& view);
    // The filter bar's own toggle, in the View menu before the BIOS sets.
    void AddFilterBarToggle(QAction* toggle);

signals:
    void filterChosen(zarvel::GameFilter::Filter filter);
    void clonesChosen(zarvel::LibraryView::Clones clones);
    void nonGamesShown(bool shown);
    // View > Hide Mature Games.
    void matureHidden(bool hidden);
    // View > Sort By: the list sorted by this column, this way.
    void sortChosen(int column, bool descending);
    // View > Recently Played: the game with this directory.
    void recentChosen(const QString& directory);

private:
    QAction* AddCommand(QMenu* menu, Command command, const char* name, const QString& caption,
                        const QKeySequence& shortcut = {});
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu(const PlayRecords& records, Catalogue& catalogue);
    void BuildSortMenu(QMenu* view);
    // View > Sort By's columns: one for each column shown.
    void ShowSortColumns(const QList<int>& columns);
    void BuildHelpMenu();

    std::array<QAction*, kCommands> m_commands{};
    QActionGroup* m_viewFilters = nullptr;
    QActionGroup* m_viewClones = nullptr;
    QAction* m_viewNonGames = nullptr;
    QAction* m_viewMature = nullptr;
    QMenu* m_viewSort = nullptr;
    QActionGroup* m_sortColumns = nullptr;
    QActionGroup* m_sortOrder = nullptr;
    QAction* m_sortDescending = nullptr;
    QMenu* m_viewMenu = nullptr;
    RecentMenu* m_viewRecent = nullptr;
};

} // namespace zarvel
