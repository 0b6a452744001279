#pragma once

#include "platform/result.h"

#include <QObject>
#include <functional>

namespace zarvel {

class LockedSave;
class MessageService;
class Settings;

// The save at exit: the session's changes in one replacement of the
// settings file, made under the writers' lock without blocking the event
// loop. A save that fails asks the user: try again, quit without saving, or
// go back to the program. Nothing of the session is dropped unasked: at the
// session's end, with no one to ask, it goes to the recovery file, which
// the next start offers to bring back (OfferRecovery).
class ExitSave : public QObject {
    Q_OBJECT
public:
    // save writes the session into the settings it is given (the settings
    // file, or the recovery file's copy of it).
    ExitSave(Settings& settings, MessageService& messages, std::function<Result(Settings&)> save,
             QObject* parent = nullptr);

    void Start();
    // The session ends (a logout, a shutdown): the same save, with no one
    // to ask; what it cannot save is kept in the recovery file.
    void StartUnattended();
    bool IsRunning() const { return m_running; }
    // How long another program's lock is waited for before the user is
    // asked (30 s; tests shorten it).
    void SetLongestWait(int ms);

signals:
    // Another program holds the lock: the save waits for it.
    void waiting(const QString& path);
    // Saved, or the user chose to quit without saving: the program ends.
    void done();
    // The user chose to go back to the program.
    void wentBack();

private:
    void Saved(const Result& result);
    void KeepUnsaved();

    Settings& m_settings;
    MessageService& m_messages;
    std::function<Result(Settings&)> m_write;
    LockedSave* m_save;
    bool m_running = false;
    bool m_unattended = false;
    int m_longestWaitMs = 30000;
    // At a session's end the system waits only a little.
    static constexpr int kUnattendedWaitMs = 5000;
};

// Where a session's end left its work in the recovery file, asks whether to
// bring it back into the settings file (or discard it).
void OfferRecovery(Settings& settings, MessageService& messages);

} // namespace zarvel
