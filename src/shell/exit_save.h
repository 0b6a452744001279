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

    IniFile& m_file;
    MessageService& m_messages;
    LockedSave* m_save;
    bool m_running = false;
};

} // namespace zarvel
