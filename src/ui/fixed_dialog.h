#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <functional>

class QPushButton;

namespace zarvel {

// The window flags of every dialog of fixed size: a title and a close box,
// no resizing.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// What names and sizes a fixed dialog.
struct FixedDialogFrame {
    QString name;  // the object name, e.g. "frmSetup"
    QString title; // the window title
    QIcon icon;    // the title bar's icon (an empty icon shows none)
    int widthTwips = 0;
    int heightTwips = 0; // the inner size
};

// What every fixed dialog's constructor does, in one order: its name, title,
// icon and inner size; then build(), which makes and connects its widgets
// (createWidgets, connectWidgets); then its font fitted to the controls and
// the dialog centred on the screen.
void BuildFixedDialog(QDialog* dialog, const FixedDialogFrame& frame,
                      const std::function<void()>& build);

// A push button of a dialog, named, with its caption, at its place in
// twips (375 twips high, as every dialog button is).
QPushButton* MakeDialogButton(QWidget* parent, const char* name, const QString& caption, int left,
                              int top, int width);

} // namespace zarvel
