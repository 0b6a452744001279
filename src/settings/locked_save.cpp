/*
 * Tries for the lock from a single-shot timer, so the event loop runs between tries. Start makes
 * the first try at once; each busy try arms the next, until one gets the lock, is refused or
 * outlasts the limit, and finished carries the result.
 */
#include "locked_save.h"

#include <QTimer>
#include <algorithm>

namespace zarvel {

LockedSave::LockedSave(IniFile& file, SaveFunction save, QObject* parent)
    : QObject(parent), m_file(file), m_save(std::move(save)), m_retry(new QTimer(this)) {
    m_retry->setSingleShot(true);
    m_retry->setInterval(kRetryMs);
    connect(m_retry, &QTimer::timeout, this, &LockedSave::Try);
}

void LockedSave::Start() {
    m_running = true;
    m_toldWaiting = false;
    m_waited.start();
    m_retry->stop();
    Try();
}

void LockedSave::ShortenWait(int ms) {
    const qint64 waited = m_running ? m_waited.elapsed() : 0;
    // Counted from the start of the wait: 10000 ms waited and ms 2000 give 12000, unless the limit
    // is already lower.
    m_longestWaitMs = int(std::min<qint64>(m_longestWaitMs, waited + ms));
}

void LockedSave::Try() {
    WriteResult result;
    switch (m_file.HoldLock(&result)) {
    case IniFile::LockAttempt::Busy:
        if (m_waited.elapsed() < m_longestWaitMs) {
            if (!m_toldWaiting) {
                m_toldWaiting = true;
                emit waiting();
            }
            m_retry->start();
            return;
        }
        if (result.ok)
            result = WriteResult::Failure(m_file.path(), IniFile::kLockedTooLong);
        break;
    case IniFile::LockAttempt::Held:
        result = m_save();
        m_file.ReleaseHeldLock();
        break;
    case IniFile::LockAttempt::Refused:
        break;
    }
    // Cleared before the signal, so that a slot may call Start again.
    m_running = false;
    emit finished(result);
}

} // namespace zarvel
