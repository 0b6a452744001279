#pragma once

class QAction;
class QMainWindow;
class QWidget;

namespace zarvel {

// The commands that have a button on the main window; each button is its
// action (one enabled state, one connection).
struct CommandActions {
    QAction *add, *edit, *remove, *autoScan, *run, *exit;
};

// Builds frmMain's central widget as designed: the rule under the menus,
// the frames "Games" (the list over filter) and "Preview" sharing the room
// the window has, and the command buttons centred below. The two frames
// are the window's own (GamesPanel, PreviewPanel), placed here.
void BuildMainWidgets(QMainWindow* window, QWidget* games, QWidget* preview,
                      const CommandActions& actions);

// The first time, the window opens at its designed size in the middle of
// the screen, its captions fitted to its font.
void ShowAtDesignedSize(QMainWindow* window);

} // namespace zarvel
