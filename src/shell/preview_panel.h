#pragma once

#include "mame/support_paths.h"

#include <QGroupBox>
#include <optional>

class QComboBox;
class QLabel;

namespace zarvel {

class PictureBox;
class Session;
class Settings;
struct ArtworkAnswer;

// The frame "Preview": the selected game's picture in imgGamePrev, the
// choice of which picture in cboPicture (its own, then MAME's snapshot,
// title screen, flyer and the other kinds MAME's artwork folders hold of
// it or of its parent), and MAME's facts of it under them. MAME's artwork
// is found and decoded off the window's thread. The kind chosen is kept in
// section "Window" as Picture; a game without it shows the first kind it
// has. It shows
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
    // The picture kind the user chose, into the settings file (with the
    // window's state at the session's end).
    void SaveChoice(Settings& settings) const;

protected:
    // The facts' room follows the font.
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kFactsLines = 4; // the most that the facts tell
    void FitFactsRoom();
    // The key of the kind the user chose ("" for none), read from the
    // settings file the first time it is needed.
    const QString& KeptChoice();
    void Chosen(int index);
    // The game's own picture; false when it could not be shown (the user
    // is told why).
    bool ShowOwnPicture(const QString& preview);
    // MAME's artwork of the selected game, looked for on the work pool;
    // wanted is shown when there is one, else (showFirst) the first kind.
    // False when MAME's folders are not known yet.
    bool AskArtwork(std::optional<ArtworkKind> wanted, bool showFirst);
    void ArtworkFound(const ArtworkAnswer& answer);
    // The choices offered: the own picture when the game has one, then the
    // kinds found; the one shown current.
    void FillChoices(bool hasOwn, const QList<ArtworkKind>& kinds, const QString& shownKey);
    QSize PictureRoom() const;

    Session& m_session;
    PictureBox* m_picture;
    QComboBox* m_choice;
    QLabel* m_facts;
    // The game shown.
    std::optional<qint32> m_shownKey;
    bool m_settling = false; // a look at the settled selection is on its way
    std::optional<QString> m_keptChoice;
    bool m_choiceChanged = false;
    // The artwork question last asked: an older answer is dropped.
    quint64 m_asked = 0;
};

} // namespace zarvel
