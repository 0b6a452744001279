#include "status_panel.h"

#include "mame/mame.h"
#include "mame/rom_check.h"
#include "platform/count_text.h"
#include "ui/eliding_label.h"
#include "ui/twips.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

namespace zarvel {

namespace {

// The progress bar's words: "text: done of total", the numbers Qt's (in the
// user's locale).
QString ProgressFormat(const QString& text) {
    //: A progress bar's words: %1 is the work (Checking ROMs), %v how much is
    //: done and %m all there is; keep %v and %m as they are
    return StatusPanel::tr("%1: %v of %m").arg(text);
}

} // namespace

StatusPanel::StatusPanel(QStatusBar* bar) : QObject(bar), m_bar(bar) {
    bar->setObjectName(QStringLiteral("staMain"));
    // The bar's message shows in a label of its own, the first of the
    // permanent widgets: the bar then has no room to paint it itself.
    m_lblMessage = new ElidingLabel(bar);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    connect(bar, &QStatusBar::messageChanged, this,
            [this](const QString& text) { m_lblMessage->SetFullText(text); });
    m_progress = new QProgressBar(bar);
    m_progress->setObjectName(QStringLiteral("prgWork"));
    // Room for the longest text it shows, on one line.
    const QString largest = QLocale().toString(200000);
    m_progress->setMinimumWidth(
        m_progress->fontMetrics().horizontalAdvance(ProgressFormat(CheckingRoms())
                                                        .replace(QStringLiteral("%v"), largest)
                                                        .replace(QStringLiteral("%m"), largest)) +
        TwipsToPixels(bar, 300));
    m_progress->hide();
    //: The button that stops the work the status bar shows
    m_cmdStop = new QPushButton(tr("Stop"), bar);
    m_cmdStop->setObjectName(QStringLiteral("cmdStop"));
    m_cmdStop->setAutoDefault(false);
    m_cmdStop->hide();
    connect(m_cmdStop, &QPushButton::clicked, this, &StatusPanel::stopPressed);
    m_lblGameCount = new QLabel(bar);
    m_lblGameCount->setObjectName(QStringLiteral("lblGameCount"));
    m_lblGameCount->setProperty(kGrowsWithText, true);
    bar->addPermanentWidget(m_lblMessage, 1);
    bar->addPermanentWidget(m_progress);
    bar->addPermanentWidget(m_cmdStop);
    bar->addPermanentWidget(m_lblGameCount);
}

void StatusPanel::ShowOutcome(const QString& text, const QString& details) {
    m_bar->showMessage(text, kTellMs);
    m_lblMessage->SetFullText(text, details);
    m_outcome = text;
}

void StatusPanel::ShowWaiting(const QString& text) {
    m_bar->showMessage(text);
}

void StatusPanel::Clear() {
    m_bar->clearMessage();
}

void StatusPanel::SetCount(qsizetype games, qsizetype shown, bool filtered) {
    QString text = GamesText(games);
    if (filtered)
        //: The game count when a filter is on: %1 is how many the list shows, %2 the count
        //: of all games ("45,294 games")
        text = tr("%1 of %2 shown").arg(CountText(shown), text);
    m_lblGameCount->setText(text);
}

void StatusPanel::ShowBusy(const QString& text) {
    // A moving bar draws no words: the message says what it waits for.
    // An outcome still shown stays for its few seconds; the bar's tooltip
    // and name say what it waits for.
    if (m_outcome.isEmpty() || m_bar->currentMessage() != m_outcome) {
        m_busyText = text;
        m_bar->showMessage(text);
    }
    m_progress->setRange(0, 0);
    m_progress->setFormat(text);
    m_progress->setAccessibleName(text);
    m_progress->setToolTip(text);
    //: The Stop button's name for a screen reader: %1 is the work it stops
    m_cmdStop->setAccessibleName(tr("Stop: %1").arg(text));
    m_progress->show();
    m_cmdStop->show();
}

void StatusPanel::ShowProgress(const QString& text, qsizetype done, qsizetype total,
                               const QString& stopName) {
    if (!m_busyText.isEmpty() && m_bar->currentMessage() == m_busyText)
        m_bar->clearMessage();
    m_busyText.clear();
    m_progress->setRange(0, int(total));
    m_progress->setValue(int(done));
    m_progress->setFormat(ProgressFormat(text));
    m_progress->setAccessibleName(text);
    m_cmdStop->setAccessibleName(stopName.isEmpty() ? tr("Stop: %1").arg(text) : stopName);
    m_progress->show();
    m_cmdStop->show();
}

void StatusPanel::HideProgress() {
    if (!m_busyText.isEmpty() && m_bar->currentMessage() == m_busyText)
        m_bar->clearMessage();
    m_busyText.clear();
    m_progress->hide();
    m_cmdStop->hide();
}

bool StatusPanel::IsShowingProgress() const {
    return !m_progress->isHidden();
}

void StatusPanel::ShowWorkOf(Mame& mame, RomCheck& check) {
    connect(&mame, &Mame::asking, this, &StatusPanel::ShowBusy);
    connect(&mame, &Mame::idle, this, &StatusPanel::HideProgress);
    connect(&check, &RomCheck::progress, this, [this](qsizetype done, qsizetype total) {
        if (total == 0)
            ShowBusy(CheckingRoms());
        else
            //: The Stop button's name for a screen reader while the ROM check runs
            ShowProgress(CheckingRoms(), done, total, tr("Stop checking roms"));
    });
    connect(&check, &RomCheck::finished, this, [this](const QString& told) {
        HideProgress();
        if (!told.isEmpty())
            ShowOutcome(told);
    });
}

} // namespace zarvel
