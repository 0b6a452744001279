#pragma once

#include <QProcess>

namespace zarvel {

// A program whose output the caller reads while it runs (a question to
// MAME), run together with every process it starts: on Linux in a process
// group of its own, on Windows in a job object of its own. KillGroup() ends
// them all without waiting; so does the program's own end (nothing it left
// behind runs on) and this object's destruction. Should Zarvel be killed
// or crash, no destructor runs: on Windows the job still ends them all, as
// its last handle closes with Zarvel; on Linux the program itself is killed
// with Zarvel (it asked for that before it began), not what it started.
class GroupedProcess : public QProcess {
    Q_OBJECT
public:
    GroupedProcess();
    ~GroupedProcess() override;

    // Starts program() with arguments() in the working folder; the outcome
    // is QProcess's (a failure to start comes as errorOccurred).
    void Begin();
    // Ends the program and everything it started, at once; its end is
    // collected later through finished(), as QProcess::kill() leaves it.
    void KillGroup();
    // Holds the program back while something more urgent runs, and lets it
    // go on again: on Linux its whole group is stopped and continued (it
    // keeps everything it did), on Windows it runs on at the lowest
    // priority. Nothing is lost either way; a held program can still be
    // killed.
    void HoldGroup(bool held);

private:
    void EndLeftovers();

#ifdef _WIN32
    void JoinJob();
    void* m_job = nullptr;     // the job's handle
    void* m_started = nullptr; // QProcess's PROCESS_INFORMATION, during start()
#else
    qint64 m_group = 0; // the process group's id while it may hold processes
#endif
};

} // namespace zarvel
