#pragma once

#include <QString>

class QMainWindow;

namespace zarvel {

class Settings;

// What section "Window" keeps of the main window between runs: its size,
// place and maximised state, the game selected and the View filter.
struct WindowState {
    QString selected; // the directory of the game selected
    int filter = 0;   // the View filter's number
};

// Puts back the window's size and place (only a place still on a screen)
// and its maximised state; gives the rest.
WindowState RestoreWindowState(QMainWindow& window, const Settings& settings);
void SaveWindowState(const QMainWindow& window, const WindowState& state, Settings& settings);

} // namespace zarvel
