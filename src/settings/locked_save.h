#pragma once

#include "ini_file.h"

#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QTimer;

namespace zarvel {

// A save under the settings file's writers' lock that never blocks the
// event loop: while another program holds the lock, the lock is tried again
// from a timer; past the longest wait the save ends as refused ("Another
// program kept the file locked for too long."). The save itself runs with
// the lock held, so that its writes are one turn of the writers.
class LockedSave : public QObject {
    Q_OBJECT
public:
    using SaveFunction = std::function<WriteResult()>;

    LockedSave(IniFile& file, SaveFunction save, QObject* parent = nullptr);

    // Starts (or starts again) with a fresh wait.
    void Start();
    bool IsRunning() const { return m_running; }
    // How long another program's lock is waited for (30 s; tests shorten it).
    void SetLongestWait(int ms) { m_longestWaitMs = ms; }
    // A wait under way ends at most ms from now.
    void ShortenWait(int ms);

signals:
    // The lock is held by another program: the save waits (once a start).
    void waiting();
    void finished(const Result& result);

private:
    void Try();

    IniFile& m_file;
    SaveFunction m_save;
    QTimer* m_retry = nullptr;
    QElapsedTimer m_waited;
    int m_longestWaitMs = 30000;
    bool m_running = false;
    bool m_toldWaiting = false;
    static constexpr int kRetryMs = 50;
};

} // namespace zarvel
