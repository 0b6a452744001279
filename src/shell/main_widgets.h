#pragma once

#include <functional>

class QAction;
class QMainWindow;
class QWidget;

namespace zarvel {

// The commands that have a button on the main window; each button is its
// action (one enabled state, one connection).
struct CommandActions {
    QAction *add, *edit, *remove, *autoScan, *run, *exit;
};

// Builds frmMain's central widget: the rule under the menus, then the
// frames "Games" and "Preview" side by side in a splitter (splMain) whose
// spare room goes to the games, with the command buttons in one row along
// the bottom of the list; the preview over the history in a splitter of
// their own (splPreview). The frames are the window's own (GamesPanel,
// PreviewPanel, GameTextPanel), placed here.
void BuildMainWidgets(QMainWindow* window, QWidget* games, QWidget* preview, QWidget* texts,
                      const CommandActions& actions);

// The first time, the window opens large enough to show the list's first
// columns whole, the preview, the filter bar and the status bar's message,
// within about two thirds of its screen's available area, in the middle of
// the screen; its captions fitted to its font. listWidth tells the width the
// list wants for those columns (in the fitted font).
void ShowAtFirstSize(QMainWindow* window, QWidget* list, const std::function<int()>& listWidth);

} // namespace zarvel
