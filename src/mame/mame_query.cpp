#include "mame_query.h"

#include "platform/file_system.h"

#include <QProcess>

namespace zarvel {

std::unique_ptr<MameQuery> MameQuery::Start(FileSystem& fs, const QString& commandLine,
                                            QString* reason) {
    QProcess* process = fs.StartReadingProgram(commandLine, reason);
    if (!process)
        return nullptr;
    return std::unique_ptr<MameQuery>(new MameQuery(process));
}

MameQuery::MameQuery(QProcess* process) : m_process(process) {
    connect(m_process.get(), &QProcess::readyReadStandardOutput, this,
            [this] { emit output(m_process->readAllStandardOutput()); });
    connect(m_process.get(), &QProcess::readyReadStandardError, this, [this] {
        m_end.errors += m_process->readAllStandardError();
        if (m_end.errors.size() > ProgramRun::kTailBytes)
            m_end.errors = m_end.errors.right(ProgramRun::kTailBytes);
    });
    connect(m_process.get(), &QProcess::finished, this, &MameQuery::Finish);
}

MameQuery::~MameQuery() {
    if (m_process && m_process->state() != QProcess::NotRunning)
        Cancel();
}

void MameQuery::Cancel() {
    m_process->disconnect(this);
    m_process->kill();
    m_process->waitForFinished(5000);
}

void MameQuery::Finish() {
    // What is still buffered comes before the end.
    const QByteArray rest = m_process->readAllStandardOutput();
    if (!rest.isEmpty())
        emit output(rest);
    m_end.errors += m_process->readAllStandardError();
    m_end.crashed = m_process->exitStatus() == QProcess::CrashExit;
    m_end.exitCode = m_process->exitCode();
#ifdef _WIN32
    // QProcess gives a program that an exception ended (an access
    // violation: 0xC0000005) a normal exit with that status as its code.
    if ((quint32(m_end.exitCode) & 0xF0000000u) == 0xC0000000u)
        m_end.crashed = true;
#endif
    m_finished = true;
    emit finished();
}

} // namespace zarvel
