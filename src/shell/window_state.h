#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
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
    // The heights of the picture and the history under it in splPreview;
    // empty for none kept.
    QList<int> previewSplit;
    bool placed = false; // a size and place were kept and put back
};

// A screen as a kept place is fitted to it: its whole area and the area
// left by task bars and docks, in Qt's pixels, and its device pixels per
// pixel.
struct ScreenArea {
    QRect geometry;
    QRect available;
    qreal scale = 1;
};

// Where a window kept at `kept` goes on the screens there are now. `kept`
// is in pixels of a screen of scale `keptScale` (0: not known, as in a file
// from before the scale was kept); it is converted to the scale of the
// screen it lands on, relative to that screen's corner (the screen's own
// device pixels stay the same size whatever the scale). It lands on the
// first screen that holds its centre, else on `primary`, and is shrunk and
// moved so that it, with its `frame` around it, lies inside that screen's
// available area.
QRect PlaceOnScreens(const QRect& kept, qreal keptScale, const QList<ScreenArea>& screens,
                     qsizetype primary, const QMargins& frame = {});

// Puts back the window's size and place, brought onto a screen there is
// (PlaceOnScreens), and its maximised state; gives the rest.
WindowState RestoreWindowState(QMainWindow& window, const Settings& settings);
// The sizes of the window's splitters (splMain, splPreview), for the save.
void TakeSplits(const QMainWindow& window, WindowState& state);
// Puts back the sizes kept for the splitter named name; none kept, it
// stays as it is.
void PutBackSplit(QMainWindow& window, const char* name, const QList<int>& sizes);
void SaveWindowState(const QMainWindow& window, const WindowState& state, Settings& settings);

} // namespace zarvel
