#pragma once

#include <QList>
#include <QString>

class QMainWindow;

namespace zarvel {

class Settings;

// What section "Window" keeps of the main window between runs: its size,
// place and maximised state and the game selected (the View filter, kept
// there too, is the list state's: see ListState).
struct WindowState {
    QString selected; // the directory of the game selected
    // The widths of the list's side and the preview in splMain; empty for
    // none kept.
    QList<int> split;
    bool placed = false; // a size and place were kept and put back
};

// Puts back the window's size and place (only a place still on a screen)
// and its maximised state; gives the rest.
WindowState RestoreWindowState(QMainWindow& window, const Settings& settings);
void SaveWindowState(const QMainWindow& window, const WindowState& state, Settings& settings);

} // namespace zarvel
