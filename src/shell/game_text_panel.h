#pragma once

#include <QGroupBox>

class QPlainTextEdit;

namespace zarvel {

class Session;
struct GameTexts;

// The frame "History" under the preview: the selected game's text from
// MAME's support files (its history, MAME's information on it and its
// commands) in txtHistory, read-only; its first lines show at once, the
// rest scrolls. A clone without texts of its own shows its parent's. The
// texts are read off the window's thread, from the place the index knows;
// a game selected before the index is ready shows once it is.
class GameTextPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit GameTextPanel(Session& session, QWidget* parent = nullptr);

    // Shows the texts of the game selected (nothing when none is).
    void ShowSelected();
    // Reads the selected game's texts again: the index came, or MAME's
    // facts (which tell a clone's parent).
    void Refresh();

private:
    void Show(const QString& directory, const GameTexts& texts);

    Session& m_session;
    QPlainTextEdit* m_text;
    QString m_asked; // the directory whose texts are being read or shown
    quint64 m_question = 0;
};

} // namespace zarvel
