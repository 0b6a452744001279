#pragma once

#include "platform/result.h"

#include <QObject>
#include <functional>

namespace zarvel {

class IniFile;
class LockedSave;
class MessageService;

// The save at exit: the session's changes in one replacement of the
// settings file, made under the writers' lock without blocking the event
// loop. A save that fails asks the user: try again, quit without saving, or
// go back to the program. Nothing of the session is dropped unasked.
class ExitSave : public QObject {
    Q_OBJECT
public:
    ExitSave(IniFile& file, MessageService& messages, std::function<Result()> save,
             QObject* parent = nullptr);

    void Start();
    // The session ends (a logout, a shutdown): the same save, with no one
    // to ask; a save that cannot be made ends in unattendedFailure().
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
    // The unattended save could not be made: the session's work must be
    // kept elsewhere before the program ends.
    void unattendedFailure(const Result& result);

private:
    void Saved(const Result& result);

    IniFile& m_file;
    MessageService& m_messages;
    LockedSave* m_save;
    bool m_running = false;
    bool m_unattended = false;
    int m_longestWaitMs = 30000;
    // At a session's end the system waits only a little.
    static constexpr int kUnattendedWaitMs = 5000;
};

} // namespace zarvel
