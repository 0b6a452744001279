#include "exit_save.h"

#include "catalogue/recovery_merge.h"
#include "platform/path_text.h"
#include "platform/services.h"
#include "settings/locked_save.h"
#include "settings/names.h"
#include "settings/recovery_file.h"
#include "settings/settings.h"
#include "ui/save_failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace zarvel {

ExitSave::ExitSave(Settings& settings, MessageService& messages,
                   std::function<Result(Settings&)> save, QObject* parent)
    : QObject(parent), m_settings(settings), m_messages(messages), m_write(std::move(save)),
      m_save(new LockedSave(
          settings.file(), [this] { return m_write(m_settings); }, this)) {
    connect(m_save, &LockedSave::waiting, this,
            [this] { emit waiting(QDir::toNativeSeparators(m_settings.IniFilePath())); });
    connect(m_save, &LockedSave::finished, this, &ExitSave::Saved);
}

void ExitSave::SetLongestWait(int ms) {
    m_longestWaitMs = ms;
    m_save->SetLongestWait(ms);
}

void ExitSave::Start() {
    if (m_running)
        return;
    m_running = true;
    m_save->Start();
}

void ExitSave::StartUnattended() {
    m_unattended = true;
    // The system waits only a little: a wait under way is cut short too.
    m_save->ShortenWait(kUnattendedWaitMs);
    if (m_running)
        return; // the save under way ends unattended: never a second save
    m_running = true;
    m_save->Start();
}

void ExitSave::KeepUnsaved() {
    // Nobody is there to ask: the work goes to the recovery file.
    (void)KeepForRecovery(m_settings.IniFilePath(), m_write);
    m_running = false;
    emit done();
}

void ExitSave::Saved(const Result& result) {
    if (result.ok) {
        m_running = false;
        emit done();
        return;
    }
    if (m_unattended) {
        KeepUnsaved();
        return;
    }
    const int choice = m_messages.Ask(
        kProgramTitle,
        //: %1 says why the settings could not be saved
        tr("%1\n\nThis session's changes are kept until you choose: try again, quit without "
           "saving them, or go back to Zarvel.")
            .arg(SaveFailureText(result)),
        MessageIcon::Stop, {tr("&Try Again"), tr("&Quit Without Saving"), tr("&Go Back")});
    // The session ended while the question was open (it was closed
    // unanswered): the work is kept as at any session's end.
    if (m_unattended) {
        KeepUnsaved();
        return;
    }
    if (choice == 0) {
        QTimer::singleShot(0, m_save, &LockedSave::Start);
        return;
    }
    m_running = false;
    if (choice == 1)
        emit done();
    else
        emit wentBack();
}

void OfferRecovery(Settings& settings, MessageService& messages) {
    const QString recovery = RecoveryFilePath(settings.IniFilePath());
    if (!QFileInfo::exists(recovery))
        return;
    // Esc (or a question ended by the session's end) is "Ask Later": only
    // an explicit choice lets the work go.
    const int choice = messages.Ask(
        kProgramTitle,
        //: %1 is the settings file, %2 the recovery file beside it
        ExitSave::tr("Your last session ended with the system before its changes "
                     "could be saved in %1. They were kept in %2.\n\nBring them "
                     "back now?")
            .arg(PathForMessage(settings.IniFilePath()), PathForMessage(recovery)),
        MessageIcon::Exclamation,
        {ExitSave::tr("&Bring Back"), ExitSave::tr("&Discard"), ExitSave::tr("Ask &Later")});
    if (choice == 1) {
        DiscardRecovery(settings.IniFilePath());
        return;
    }
    if (choice != 0)
        return; // asked again next time
    const RecoveryMerge merge = BringBackRecovery(settings);
    if (!merge.result)
        ReportSaveFailure(messages, merge.result);
    else if (!merge.conflicts.isEmpty())
        messages.Show(kProgramTitle,
                      //: %1 lists the changed things, one a line
                      ExitSave::tr("Your changes are back. Another program had "
                                   "changed some of the same things since:\n\n%1")
                          .arg(merge.conflicts.join(u'\n')),
                      MessageIcon::Information);
}

} // namespace zarvel
