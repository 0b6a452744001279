#include "status_panel.h"

#include "mame/mame.h"
#include "mame/rom_check.h"
#include "platform/count_text.h"
#include "ui/eliding_label.h"
#include "ui/twips.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

namespace zarvel {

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
    m_progress->setMinimumWidth(m_progress->fontMetrics().horizontalAdvance(
                                    QStringLiteral("Checking ROMs: 200000 of 200000")) +
                                TwipsToPixels(bar, 300));
    m_progress->hide();
    m_cmdStop = new QPushButton(QStringLiteral("Stop"), bar);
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
        text = QStringLiteral("%1 of %2 shown").arg(CountText(shown), text);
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
    m_cmdStop->setAccessibleName(QStringLiteral("Stop: ") + text);
    m_progress->show();
    m_cmdStop->show();
}

void StatusPanel::ShowProgress(const QString& text, qsizetype done, qsizetype total) {
    if (!m_busyText.isEmpty() && m_bar->currentMessage() == m_busyText)
        m_bar->clearMessage();
    m_busyText.clear();
    m_progress->setRange(0, int(total));
    m_progress->setValue(int(done));
    m_progress->setFormat(text + QStringLiteral(": %v of %m"));
    m_progress->setAccessibleName(text);
    m_cmdStop->setAccessibleName(QStringLiteral("Stop ") + text.toLower());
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
    const QString checking = QStringLiteral("Checking ROMs");
    connect(&mame, &Mame::asking, this, &StatusPanel::ShowBusy);
    connect(&mame, &Mame::idle, this, &StatusPanel::HideProgress);
    connect(&check, &RomCheck::progress, this, [this, checking](qsizetype done, qsizetype total) {
        if (total == 0)
            ShowBusy(checking);
        else
            ShowProgress(checking, done, total);
    });
    connect(&check, &RomCheck::finished, this, [this](const QString& told) {
        HideProgress();
        if (!told.isEmpty())
            ShowOutcome(told);
    });
}

} // namespace zarvel
