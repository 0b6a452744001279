#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

class QTimer;

namespace zarvel {

// How a started program ended, with the last part of what it wrote.
struct ProgramEnd {
    bool crashed = false; // ended by a signal (Linux) or an exception (Windows)
    int exitCode = 0;     // when it exited; on Windows also the exception's code
    int signal = 0;       // when it was ended by a signal
    QByteArray output;    // the tail of its standard output
    QByteArray errors;    // the tail of its standard error
};

// Whether an exit status Windows gives is an exception that ended the
// program (the error statuses of the 0xC0000000 range: an access violation
// is 0xC0000005), not an exit code the program chose.
bool IsWindowsCrashStatus(quint32 status);

// One argument of a Windows command line, quoted where it must be so that
// the C runtime's parser reads it back unchanged.
QString QuoteWindowsArgument(const QString& argument);

// A program started without waiting for it, watched from the event loop:
// ended() comes once, when the program has ended, with its exit status and
// the tails of its output. The program writes into unnamed temporary files
// (so it can never block on a full pipe or die of a closed one), and only
// their last kTailBytes are ever read. The program runs in a session of its
// own (on Windows: a process group of its own, without a console window):
// when this object goes away, or the whole front end ends, the program goes
// on running and its files vanish when it ends. It deletes itself after
// ended().
class ProgramRun : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kTailBytes = 64 * 1024;

    // Starts program with arguments in folder; nullptr and the reason when
    // it cannot be started. ours is set when the failure was Zarvel's own
    // (no folder took the files for its output), not the program's.
    static ProgramRun* Start(const QString& program, const QStringList& arguments,
                             const QString& folder, QString* reason, bool* ours = nullptr);
    ~ProgramRun() override;

    qint64 processId() const { return m_pid; }

signals:
    void ended(const zarvel::ProgramEnd& end);

private:
    // The process and its two output files: descriptors on Linux, handles
    // on Windows.
    ProgramRun(qint64 pid, qintptr process, qintptr out, qintptr err);
    void Poll();

    qint64 m_pid = 0;
    qintptr m_process = -1;
    qintptr m_out = -1;
    qintptr m_err = -1;
    QTimer* m_timer = nullptr;
};

} // namespace zarvel
