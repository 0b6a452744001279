#pragma once

#include <QGroupBox>
#include <optional>

class QLabel;

namespace zarvel {

class PictureBox;
class Session;

// The frame "Preview": the selected game's picture (its own, or MAME's
// snapshot of it) in imgGamePrev and MAME's facts of it under it. It shows
// the game the list has selected, or nothing; the window tells it when the
// selection, MAME's facts or MAME itself change; once the session has
// ended it shows nothing more.
class PreviewPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit PreviewPanel(Session& session, QWidget* parent = nullptr);

    // Shows the selected game; with nothing selected the picture stays as
    // it is.
    void ShowSelected();
    // The selection moved: with nothing selected the preview shows nothing;
    // a game selected again without being chosen (shown again by a filter)
    // is shown once the selection settles.
    void SelectionMoved();
    // MAME told where it keeps its snapshots, or another MAME answers: a
    // game without a picture of its own shows MAME's snapshot.
    void MameChanged();
    // MAME's facts of the selected game, under its picture.
    void ShowFacts();

protected:
    // The facts' room follows the font.
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kFactsLines = 4; // the most that the facts tell
    void FitFactsRoom();

    Session& m_session;
    PictureBox* m_picture;
    QLabel* m_facts;
    // The game shown.
    std::optional<qint32> m_shownKey;
};

} // namespace zarvel
