#include "grouped_process.h"

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#endif

namespace zarvel {

#ifdef _WIN32

namespace {

// The exit code QProcess::kill() gives, which QProcess reads as a crash.
constexpr UINT kKilledExitCode = 0xf291;

} // namespace

GroupedProcess::GroupedProcess() {
    // The program starts suspended, so that it is in its job before it can
    // start anything; Begin() puts it there and lets it run.
    setCreateProcessArgumentsModifier([this](CreateProcessArguments* args) {
        args->flags |= CREATE_SUSPENDED;
        m_started = args->processInformation;
    });
    connect(this, &QProcess::finished, this, &GroupedProcess::EndLeftovers);
}

GroupedProcess::~GroupedProcess() {
    // QProcess's own destructor may still report the end: not to this part.
    disconnect(this, nullptr, this, nullptr);
    if (state() != QProcess::NotRunning)
        KillGroup();
    // Closing the last handle to the job ends whatever is left in it.
    if (m_job)
        CloseHandle(m_job);
}

void GroupedProcess::Begin() {
    // CreateProcess has run (or failed) when start() returns.
    start();
    JoinJob();
}

void GroupedProcess::JoinJob() {
    auto* started = static_cast<PROCESS_INFORMATION*>(std::exchange(m_started, nullptr));
    // A failed start has let its process information go.
    if (!started || state() == QProcess::NotRunning)
        return;
    m_job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (m_job && (!SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &limits,
                                           sizeof(limits)) ||
                  !AssignProcessToJobObject(m_job, started->hProcess))) {
        CloseHandle(m_job);
        m_job = nullptr;
    }
    // It runs whatever happened: without a job, KillGroup() still ends the
    // program itself, as before.
    ResumeThread(started->hThread);
}

void GroupedProcess::KillGroup() {
    if (m_job)
        TerminateJobObject(m_job, kKilledExitCode);
    kill();
}

void GroupedProcess::EndLeftovers() {
    if (m_job)
        TerminateJobObject(m_job, kKilledExitCode);
}

void GroupedProcess::HoldGroup(bool held) {
    // Windows cannot stop a process as a signal does: it gives way to
    // every other program instead.
    if (state() == QProcess::NotRunning)
        return;
    HANDLE process = OpenProcess(PROCESS_SET_INFORMATION, FALSE, DWORD(processId()));
    if (!process)
        return;
    SetPriorityClass(process, held ? IDLE_PRIORITY_CLASS : NORMAL_PRIORITY_CLASS);
    CloseHandle(process);
}

#else

GroupedProcess::GroupedProcess() {
    // The program leads a process group of its own, so that what it starts
    // (the MAME a script starts, MAME's own helpers) ends with it. Out of
    // Zarvel's group it no longer gets the terminal's Ctrl+C with Zarvel:
    // should Zarvel die without ending it (killed, crashed), the program
    // Zarvel started is killed all the same.
    setChildProcessModifier([parent = ::getpid()] {
        ::setpgid(0, 0);
#ifdef __linux__
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127); // Zarvel died before the request was made
#endif
    });
    connect(this, &QProcess::finished, this, &GroupedProcess::EndLeftovers);
    connect(this, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            m_group = 0; // the child is gone, and its id may be reused
    });
}

GroupedProcess::~GroupedProcess() {
    // QProcess's own destructor may still report the end: not to this part.
    disconnect(this, nullptr, this, nullptr);
    if (state() != QProcess::NotRunning)
        KillGroup();
}

void GroupedProcess::Begin() {
    start();
    // The group is set from this side too: start() may return before the
    // child has set it, and a kill in between must reach the child. Once
    // the child has run its program this fails, the child having set it.
    const qint64 pid = processId();
    if (pid <= 0)
        return;
    ::setpgid(pid_t(pid), pid_t(pid));
    m_group = pid;
}

void GroupedProcess::KillGroup() {
    // While the program has not been collected its id names its group, so
    // the signal cannot reach anyone else's.
    if (m_group > 0 && state() != QProcess::NotRunning)
        ::kill(-pid_t(m_group), SIGKILL);
    kill();
}

void GroupedProcess::HoldGroup(bool held) {
    // As KillGroup: while the program has not been collected, its id names
    // its group.
    if (m_group > 0 && state() != QProcess::NotRunning)
        ::kill(-pid_t(m_group), held ? SIGSTOP : SIGCONT);
}

void GroupedProcess::EndLeftovers() {
    // The program has just been collected; what it left in its group is
    // ended at once, before its id could be another group's, and the group
    // is not signalled again.
    if (m_group > 0)
        ::kill(-pid_t(m_group), SIGKILL);
    m_group = 0;
}

#endif

} // namespace zarvel
