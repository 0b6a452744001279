#include "mame_query.h"

#include "platform/file_system.h"
#include "platform/grouped_process.h"

#include <QLocale>
#include <QProcess>
#include <QTimer>

namespace zarvel {

std::unique_ptr<MameQuery> MameQuery::Start(FileSystem& fs, const QString& commandLine,
                                            QString* reason, Limits limits) {
    GroupedProcess* process = fs.StartReadingProgram(commandLine, reason);
    if (!process)
        return nullptr;
    return std::unique_ptr<MameQuery>(new MameQuery(process, limits));
}

MameQuery::MameQuery(GroupedProcess* process, Limits limits)
    : m_process(process), m_limits(limits) {
    connect(m_process.get(), &QProcess::readyReadStandardOutput, this, &MameQuery::ReadOutput);
    connect(m_process.get(), &QProcess::readyReadStandardError, this, [this] {
        m_end.errors += m_process->readAllStandardError();
        if (m_end.errors.size() > ProgramRun::kTailBytes)
            m_end.errors = m_end.errors.right(ProgramRun::kTailBytes);
    });
    connect(m_process.get(), &QProcess::finished, this, &MameQuery::Finish);
    connect(m_process.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A program that was found but would not start ends the question
        // with the system's reason.
        if (error != QProcess::FailedToStart || m_finished)
            return;
        m_stopReason = m_process->errorString();
        m_end.crashed = true;
        m_finished = true;
        emit finished();
    });
    m_timeLimit = new QTimer(this);
    m_timeLimit->setSingleShot(true);
    connect(m_timeLimit, &QTimer::timeout, this, [this] {
        StopBecause(tr("MAME gave no complete answer within %Ln second(s), so Zarvel stopped it.",
                       nullptr, m_limits.seconds));
    });
    m_timeLimit->start(m_limits.seconds * 1000);
}

MameQuery::~MameQuery() {
    if (m_process && m_process->state() != QProcess::NotRunning)
        Cancel();
}

void MameQuery::ReadOutput() {
    const QByteArray chunk = m_process->readAllStandardOutput();
    if (!m_stopReason.isEmpty() || chunk.isEmpty())
        return;
    m_outputSeen += chunk.size();
    if (m_outputSeen > m_limits.outputBytes) {
        //: %1 is a number of megabytes.
        StopBecause(tr("MAME wrote more than %1 MB in answer, far more than MAME writes, so "
                       "Zarvel stopped it.")
                        .arg(QLocale().toString(m_limits.outputBytes >> 20)));
        return;
    }
    emit output(chunk);
}

void MameQuery::StopBecause(const QString& reason) {
    if (m_finished || !m_stopReason.isEmpty())
        return;
    m_stopReason = reason;
    m_process->KillGroup(); // finished() follows from the event loop
}

void MameQuery::Cancel() {
    m_timeLimit->stop();
    m_process->disconnect(this);
    if (m_process->state() == QProcess::NotRunning)
        return;
    // MAME and what it started are killed, and MAME's end collected from
    // the event loop, so that nothing waits for it here.
    GroupedProcess* process = m_process.release();
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->KillGroup();
}

void MameQuery::Hold(bool held) {
    if (held == m_held || m_finished || !m_process)
        return;
    m_held = held;
    m_process->HoldGroup(held);
    // The time limit counts only while MAME runs.
    if (held) {
        m_timeLeft = m_timeLimit->remainingTime();
        m_timeLimit->stop();
    } else if (m_timeLeft >= 0) {
        m_timeLimit->start(m_timeLeft);
    }
}

void MameQuery::Finish() {
    if (m_finished)
        return;
    m_timeLimit->stop();
    // What is still buffered comes before the end.
    ReadOutput();
    m_end.errors += m_process->readAllStandardError();
    m_end.crashed = m_process->exitStatus() == QProcess::CrashExit;
    m_end.exitCode = m_process->exitCode();
#ifdef _WIN32
    // QProcess gives a program that an exception ended a normal exit with
    // that status as its code.
    if (IsWindowsCrashStatus(quint32(m_end.exitCode)))
        m_end.crashed = true;
#endif
    m_finished = true;
    emit finished();
}

} // namespace zarvel
