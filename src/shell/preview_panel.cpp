#include "preview_panel.h"

#include "game_library.h"
#include "preview_picture.h"
#include "session.h"

#include "catalogue/catalogue.h"
#include "mame/mame.h"
#include "platform/run_then.h"
#include "platform/services.h"
#include "settings/names.h"
#include "settings/settings.h"
#include "settings/text_case.h"
#include "ui/artwork.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace zarvel {

namespace {

const QString kPictureKey = QStringLiteral("Picture");
const QString kOwnPictureKey = QStringLiteral("Game");

QString KeyOf(ArtworkKind kind) {
    for (const PictureKind& picture : PictureKinds())
        if (picture.artwork == kind)
            return picture.key;
    return {};
}

} // namespace

PreviewPanel::PreviewPanel(Session& session, QWidget* parent)
    //: The frame with the selected game's picture
    : QGroupBox(tr("Preview"), parent), m_session(session), m_picture(new PictureBox(this)),
      m_choice(new QComboBox(this)), m_facts(new QLabel(this)) {
    setObjectName(QStringLiteral("Frame1"));
    m_picture->setObjectName(QStringLiteral("imgGamePrev"));
    m_picture->setProperty(kGrowsWithText, true);
    m_picture->setAccessibleName(tr("Preview"));
    m_picture->setMinimumSize(TwipsToPixels(this, 2655), TwipsToPixels(this, 2775));
    m_picture->SetPicture(StartUpPicture());
    // Which of the game's pictures is shown: the kinds it has.
    m_choice->setObjectName(QStringLiteral("cboPicture"));
    //: The list that chooses which of the game's pictures is shown
    m_choice->setAccessibleName(tr("Picture"));
    // As wide as the panel: the kinds' names never widen the window.
    m_choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_choice->setMinimumContentsLength(6);
    m_choice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_choice->setEnabled(false);
    connect(m_choice, &QComboBox::activated, this, &PreviewPanel::Chosen);
    m_facts->setObjectName(QStringLiteral("lblGameFacts"));
    m_facts->setWordWrap(true);
    m_facts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_facts->setAccessibleName(tr("Game facts"));
    m_facts->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The facts keep a room of their own, as wide as the panel and as tall
    // as the lines they tell, so that no game's facts change the window's
    // size; what does not fit is cut (the whole text is in the tooltip).
    m_facts->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    FitFactsRoom();
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_picture, 1);
    column->addWidget(m_choice);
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
    const std::optional<QString> preview = catalogue.SelectedPreview();
    if (!preview)
        return; // nothing selected: the picture stays as it is
    m_shownKey = catalogue.SelectedKey();
    ShowFacts();
    const bool hasOwn = !preview->isEmpty();
    const std::optional<PictureKind> kept = PictureKindOf(KeptChoice());
    const std::optional<ArtworkKind> wanted = kept ? kept->artwork : std::nullopt;
    // The game's own picture comes first, shown at once as it always was,
    // unless the user chose a kind of MAME's: that is looked for first.
    const bool ownFirst = hasOwn && !wanted;
    if (ownFirst)
        ShowOwnPicture(*preview);
    else if (!hasOwn)
        m_picture->ClearPicture();
    FillChoices(hasOwn, {}, ownFirst ? kOwnPictureKey : QString());
    // MAME's pictures show once MAME has told where it keeps them
    // (MameChanged shows them then).
    Mame& mame = m_session.mame();
    if (!ownFirst && !mame.SupportFolders().known)
        mame.AskConfigQuietly();
    if (!AskArtwork(wanted, !hasOwn) && hasOwn && !ownFirst)
        ShowOwnPicture(*preview);
}

bool PreviewPanel::ShowOwnPicture(const QString& preview) {
    const PreviewPicture picture = LoadPreview(preview, m_session.services().fs, PictureRoom());
    if (!picture.problem.isEmpty()) {
        m_session.services().messages.Show(kProgramTitle, picture.problem, MessageIcon::Stop);
        return false;
    }
    if (picture.image.isNull())
        m_picture->ClearPicture();
    else
        m_picture->SetPicture(picture.image);
    return true;
}

bool PreviewPanel::AskArtwork(std::optional<ArtworkKind> wanted, bool showFirst) {
    const quint64 asked = ++m_asked;
    ArtworkQuestion question;
    question.paths = m_session.mame().SupportFolders();
    if (!question.paths.known)
        return false;
    const QString directory =
        LowerOneToOne(m_session.catalogue().SelectedDirectory().value_or(QString()));
    question.names = {directory};
    // A clone without a picture of its own shows its parent's.
    if (const std::optional<MachineFact> fact = m_session.library().FactOf(directory);
        fact && !fact->cloneOf.isEmpty())
        question.names << fact->cloneOf;
    question.wanted = wanted;
    question.firstIfMissing = showFirst;
    question.box = PictureRoom();
    RunThen([question] { return FindGameArtwork(question); }, this,
            [this, asked](const ArtworkAnswer& answer) {
                if (asked == m_asked && !m_session.IsShutDown())
                    ArtworkFound(answer);
            });
    return true;
}

void PreviewPanel::ArtworkFound(const ArtworkAnswer& answer) {
    const std::optional<QString> preview = m_session.catalogue().SelectedPreview();
    if (!preview)
        return;
    const bool hasOwn = !preview->isEmpty();
    QString shown = kOwnPictureKey;
    if (answer.shown) {
        m_picture->SetPicture(answer.image);
        shown = KeyOf(*answer.shown);
    } else if (hasOwn && m_choice->currentData().toString() != kOwnPictureKey) {
        // The kind chosen is not there: the game's own picture instead.
        ShowOwnPicture(*preview);
    }
    FillChoices(hasOwn, answer.kinds, hasOwn || answer.shown ? shown : QString());
}

void PreviewPanel::FillChoices(bool hasOwn, const QList<ArtworkKind>& kinds,
                               const QString& shownKey) {
    const QSignalBlocker quiet(m_choice);
    m_choice->clear();
    for (const PictureKind& kind : PictureKinds())
        if (kind.artwork ? kinds.contains(*kind.artwork) : hasOwn)
            m_choice->addItem(kind.Caption(), kind.key);
    m_choice->setCurrentIndex(m_choice->findData(shownKey));
    m_choice->setEnabled(m_choice->count() > 0);
}

void PreviewPanel::Chosen(int index) {
    const QString key = m_choice->itemData(index).toString();
    if (key.isEmpty())
        return;
    m_keptChoice = key;
    m_choiceChanged = true;
    ShowSelected();
}

const QString& PreviewPanel::KeptChoice() {
    if (!m_keptChoice) {
        const std::optional<PictureKind> kind =
            PictureKindOf(m_session.services().settings.ReadIniValue(kWindowSection, kPictureKey));
        m_keptChoice = kind ? kind->key : QString();
    }
    return *m_keptChoice;
}

void PreviewPanel::SaveChoice(Settings& settings) const {
    if (m_choiceChanged && m_keptChoice)
        settings.WriteIniValue(kWindowSection, kPictureKey, *m_keptChoice);
}

QSize PreviewPanel::PictureRoom() const {
    // The picture is decoded at the most the box can show, on this screen.
    const qreal ratio = m_picture->devicePixelRatioF();
    const QSize box = m_picture->size().expandedTo(m_picture->minimumSize()) * ratio;
    return box.expandedTo({64, 64});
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
    // otherwise once the selection settles: a filter that moves thousands
    // of rows tells each range, and one look follows them all.
    if (m_settling)
        return;
    m_settling = true;
    QTimer::singleShot(0, this, [this] {
        m_settling = false;
        const std::optional<qint32> selected = m_session.catalogue().SelectedKey();
        if (selected && selected != m_shownKey && !m_session.IsShutDown())
            ShowSelected();
    });
}

void PreviewPanel::MameChanged() {
    const std::optional<QString> preview = m_session.catalogue().SelectedPreview();
    if (!preview || m_session.IsShutDown())
        return;
    // A game without a picture of its own, or one whose kind chosen is
    // MAME's, is shown again; one showing its own picture keeps it, and
    // is offered MAME's kinds.
    const std::optional<PictureKind> kept = PictureKindOf(KeptChoice());
    if (preview->isEmpty() || (kept && kept->artwork))
        ShowSelected();
    else
        AskArtwork(std::nullopt, false);
}

void PreviewPanel::ShowFacts() {
    const QString facts =
        m_session.library().Summary(m_session.catalogue().SelectedDirectory().value_or(QString()));
    m_facts->setText(facts);
    m_facts->setToolTip(facts);
}

} // namespace zarvel
