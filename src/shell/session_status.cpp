/*
 * Connects the session's jobs to the status bar and the message service; from then on the jobs'
 * signals drive everything. Failures of MAME or the ROM check open a message box, while the other
 * reports become status bar text. Call it once per session: a second call would connect the
 * handlers again and show each failure twice.
 */
#include "session_status.h"

#include "exit_save.h"
#include "session.h"
#include "status_panel.h"

#include "launch/game_scan.h"
#include "launch/game_starter.h"
#include "mame/mame.h"
#include "platform/services.h"
#include "settings/names.h"

#include <QStatusBar>

namespace zarvel {

namespace {

void ShowScans(GameScan& scan, StatusPanel* status) {
    QObject::connect(
        &scan, &GameScan::scanned, status,
        [status](qsizetype added, const QStringList& passedOver, const QStringList& notGames) {
            // The scan's summary stays in the status bar while the check
            // of the new games runs, its progress beside it.
            if (const GameScan::Told told = GameScan::Summary(added, passedOver, notGames);
                !told.text.isEmpty())
                status->ShowOutcome(told.text, told.details);
        });
    // Unlike above, an empty summary is passed on too: it then empties the message instead of
    // leaving the earlier text standing.
    QObject::connect(
        &scan, &GameScan::nonGamesRemoved, status,
        [status](qsizetype added, const QStringList& passedOver, const QStringList& notGames) {
            const GameScan::Told told = GameScan::Summary(added, passedOver, notGames);
            status->ShowOutcome(told.text, told.details);
        });
}

} // namespace

void ShowSessionWork(Session& session, StatusPanel* status, QStatusBar* bar) {
    // What MAME answered when it failed, in a message box.
    MessageService& messages = session.services().messages;
    // Details of nothing but white space count as none. The capture refers to the service itself,
    // not to the local name, so the handler still works after this function has returned.
    const auto failed = [&messages](const QString& text, const QString& details) {
        if (details.trimmed().isEmpty())
            messages.Show(kProgramTitle, text, MessageIcon::Stop);
        else
            messages.ShowReport(kProgramTitle, text, details);
    };
    QObject::connect(&session.mame(), &Mame::failed, status, failed);
    QObject::connect(&session.romCheck(), &RomCheck::failed, status, failed);
    status->ShowWorkOf(session.mame(), session.romCheck());
    QObject::connect(
        &session.exitSave(), &ExitSave::waiting, status, [status](const QString& path) {
            //: %1 is the settings file
            status->ShowWaiting(
                StatusPanel::tr("Waiting for another program to finish writing %1\u2026")
                    .arg(path));
        });
    QObject::connect(&session.mame(), &Mame::factsFailed, status,
                     [status](const QString& text, const QString& details) {
                         // The list works without them; the status bar says
                         // why they are missing, MAME's words in its tooltip.
                         QString said = text;
                         // The message is one line, so a paragraph break becomes a space.
                         said.replace(QStringLiteral("\n\n"), QStringLiteral(" "));
                         status->ShowOutcome(said, details);
                     });
    GameStarter* starter = &session.starter();
    // This form of connect ignores default arguments, so starting must carry showMessage's timeout
    // as well as the text.
    QObject::connect(starter, &GameStarter::starting, bar, &QStatusBar::showMessage);
    // Clears only the text this start put there: if another message has replaced it meanwhile,
    // that one stays.
    QObject::connect(starter, &GameStarter::ended, status, [status, bar](const QString& text) {
        if (bar->currentMessage() == text)
            status->Clear();
    });
    QObject::connect(starter, &GameStarter::played, status,
                     [status](const QString& text) { status->ShowOutcome(text); });
    ShowScans(session.scan(), status);
}

} // namespace zarvel
