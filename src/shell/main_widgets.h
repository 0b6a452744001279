#pragma once

class QAction;
class QLabel;
class QMainWindow;

namespace zarvel {

class GameFilter;
class GameListView;
class PictureBox;

// The commands that have a button on the main window; each button is its
// action (one enabled state, one connection).
struct CommandActions {
    QAction *add, *edit, *remove, *autoScan, *run, *exit;
};

// The main window's widgets that the window talks to.
struct MainWidgets {
    GameListView* lstGames = nullptr;
    PictureBox* imgGamePrev = nullptr;
    QLabel* lblGameFacts = nullptr; // MAME's facts of the selected game, under its picture
};

// Builds frmMain's central widget as designed: the rule under the menus,
// the frames "Games" (the list over filter) and "Preview" sharing the room
// the window has, and the command buttons centred below.
MainWidgets BuildMainWidgets(QMainWindow* window, GameFilter& filter,
                             const CommandActions& actions);

} // namespace zarvel
