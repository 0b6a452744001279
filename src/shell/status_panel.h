#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace zarvel {

class ElidingLabel;
class Mame;
class RomCheck;

// staMain: what the last command did (for a few seconds), how many games
// there are and how many the filter shows, and the progress of work the
// program does in the background (a question to MAME, the ROM check) with
// its Stop button. Message, progress and count each keep their own place: a
// long message is cut with "…" and shown whole in its tooltip.
class StatusPanel : public QObject {
    Q_OBJECT
public:
    explicit StatusPanel(QStatusBar* bar);

    // Says what a command did, for a few seconds; details (the files it
    // passed over, say) are in the message's tooltip.
    void ShowOutcome(const QString& text, const QString& details = {});
    // Says what the program waits for, until Clear.
    void ShowWaiting(const QString& text);
    void Clear();
    void SetCount(qsizetype games, qsizetype shown, bool filtered);
    // Work without a known end: a moving bar with text as its words.
    void ShowBusy(const QString& text);
    // Work with a known end: "text: done of total"; stopName is what a
    // screen reader calls the Stop button ("Stop: text" when empty).
    void ShowProgress(const QString& text, qsizetype done, qsizetype total,
                      const QString& stopName = {});
    void HideProgress();
    bool IsShowingProgress() const;
    // Shows the progress of MAME's questions and of the ROM check, and says
    // how the check ended.
    void ShowWorkOf(Mame& mame, RomCheck& check);

signals:
    void stopPressed();

private:
    // What the status bar calls the ROM check.
    static QString CheckingRoms() { return tr("Checking ROMs"); }

    QStatusBar* m_bar;
    ElidingLabel* m_lblMessage = nullptr;
    QLabel* m_lblGameCount = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cmdStop = nullptr;
    QString m_busyText; // the message of the work without a known end
    QString m_outcome;  // the last outcome shown
    static constexpr int kTellMs = 8000;
};

} // namespace zarvel
