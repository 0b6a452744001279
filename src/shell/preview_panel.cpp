#include "preview_panel.h"

#include "game_library.h"
#include "preview_picture.h"
#include "session.h"

#include "catalogue/catalogue.h"
#include "mame/mame.h"
#include "platform/services.h"
#include "settings/names.h"
#include "ui/artwork.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace zarvel {

PreviewPanel::PreviewPanel(Session& session, QWidget* parent)
    : QGroupBox(QStringLiteral("Preview"), parent), m_session(session),
      m_picture(new PictureBox(this)), m_facts(new QLabel(this)) {
    setObjectName(QStringLiteral("Frame1"));
    m_picture->setObjectName(QStringLiteral("imgGamePrev"));
    m_picture->setProperty(kGrowsWithText, true);
    m_picture->setAccessibleName(QStringLiteral("Preview"));
    m_picture->setMinimumSize(TwipsToPixels(this, 2655), TwipsToPixels(this, 2775));
    m_picture->SetPicture(StartUpPicture());
    m_facts->setObjectName(QStringLiteral("lblGameFacts"));
    m_facts->setWordWrap(true);
    m_facts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_facts->setAccessibleName(QStringLiteral("Game facts"));
    m_facts->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The facts keep a room of their own, as wide as the panel and as tall
    // as the lines they tell, so that no game's facts change the window's
    // size; what does not fit is cut (the whole text is in the tooltip).
    m_facts->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    FitFactsRoom();
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_picture, 1);
    column->addWidget(m_facts);
}

void PreviewPanel::FitFactsRoom() {
    const QMargins margins = m_facts->contentsMargins();
    m_facts->setFixedHeight(m_facts->fontMetrics().lineSpacing() * kFactsLines + margins.top() +
                            margins.bottom());
}

void PreviewPanel::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitFactsRoom();
}

void PreviewPanel::ShowSelected() {
    const Catalogue& catalogue = m_session.catalogue();
    Mame& mame = m_session.mame();
    const std::optional<QString> preview = catalogue.SelectedPreview();
    if (!preview)
        return; // nothing selected: the picture stays as it is
    m_shownKey = catalogue.SelectedKey();
    ShowFacts();
    // Without a picture of its own, MAME's snapshot shows once MAME has
    // told where it keeps them (MameChanged shows it then).
    if (preview->isEmpty() && !mame.Config().known)
        mame.AskConfigQuietly();
    const PreviewPicture picture =
        LoadPreview(*preview, catalogue.SelectedDirectory().value_or(QString()), mame.Config(),
                    m_session.services().fs);
    if (!picture.problem.isEmpty())
        m_session.services().messages.Show(kProgramTitle, picture.problem, MessageIcon::Stop);
    else if (picture.image.isNull())
        m_picture->ClearPicture();
    else
        m_picture->SetPicture(picture.image);
}

void PreviewPanel::SelectionMoved() {
    if (m_session.IsShutDown())
        return;
    if (!m_session.catalogue().SelectedKey() && m_shownKey) {
        m_shownKey.reset();
        m_picture->ClearPicture();
        ShowFacts();
    }
    // One chosen is shown at once (GameListView::chosen); one selected
    // otherwise once the selection settles.
    QTimer::singleShot(0, this, [this] {
        const std::optional<qint32> selected = m_session.catalogue().SelectedKey();
        if (selected && selected != m_shownKey && !m_session.IsShutDown())
            ShowSelected();
    });
}

void PreviewPanel::MameChanged() {
    // Only a game without a picture of its own shows MAME's snapshot.
    if (m_session.catalogue().SelectedPreview().value_or(QStringLiteral("-")).isEmpty())
        ShowSelected();
}

void PreviewPanel::ShowFacts() {
    const QString facts =
        m_session.library().Summary(m_session.catalogue().SelectedDirectory().value_or(QString()));
    m_facts->setText(facts);
    m_facts->setToolTip(facts);
}

} // namespace zarvel
