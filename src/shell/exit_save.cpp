#include "exit_save.h"

#include "platform/services.h"
#include "settings/locked_save.h"
#include "settings/names.h"
#include "ui/save_failure.h"

#include <QDir>
#include <QTimer>

namespace zarvel {

ExitSave::ExitSave(IniFile& file, MessageService& messages, std::function<Result()> save,
                   QObject* parent)
    : QObject(parent), m_file(file), m_messages(messages),
      m_save(new LockedSave(file, std::move(save), this)) {
    connect(m_save, &LockedSave::waiting, this,
            [this] { emit waiting(QDir::toNativeSeparators(m_file.path())); });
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
    if (m_running)
        return; // the save under way ends unattended: never a second save
    m_running = true;
    m_save->SetLongestWait(std::min(m_longestWaitMs, kUnattendedWaitMs));
    m_save->Start();
}

void ExitSave::Saved(const Result& result) {
    if (result.ok) {
        m_running = false;
        emit done();
        return;
    }
    if (m_unattended) {
        m_running = false;
        emit unattendedFailure(result);
        return;
    }
    const int choice = m_messages.Ask(
        kProgramTitle,
        SaveFailureText(result) +
            QStringLiteral("\n\nThis session's changes are kept until you choose: try again, "
                           "quit without saving them, or go back to Zarvel."),
        MessageIcon::Stop,
        {QStringLiteral("&Try Again"), QStringLiteral("&Quit Without Saving"),
         QStringLiteral("&Go Back")});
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

} // namespace zarvel
