#pragma once

#include "catalogue/game_editor_dialog.h"

#include <QObject>
#include <QPointer>
#include <optional>

class QDialog;
class QWidget;

namespace zarvel {

class GameFilter;
class GameListView;
class PreviewPanel;
class Session;

// The dialogs the main window's commands open (Options, the game editor and
// its directory picker, Find, About, the user guide): each is made when it
// opens and destroyed when it closes, and is given what it needs from the
// session and the list.
class WindowDialogs : public QObject {
    Q_OBJECT
public:
    WindowDialogs(Session& session, QWidget* window, GameListView* list, GameFilter* filter,
                  PreviewPanel* preview);

    void OpenOptions();
    // The selected game's own options.
    void OpenGameOptions();
    void OpenGameEditor(GameEditorDialog::Mode mode);
    void OpenFind();
    void OpenAbout();
    // One guide window, which blocks nothing: F1 again brings it forward.
    void OpenHelp();
    // Whether the game editor last opened to add a game or to edit one.
    GameEditorDialog::Mode EditMode() const { return m_editMode; }

private:
    std::optional<QString> PickDirectory(QWidget* parent);

    Session& m_session;
    QWidget* m_window;
    GameListView* m_list;
    GameFilter* m_filter;
    PreviewPanel* m_preview;
    GameEditorDialog::Mode m_editMode = GameEditorDialog::Adding;
    QPointer<QDialog> m_help; // the user guide, while it is open
};

} // namespace zarvel
