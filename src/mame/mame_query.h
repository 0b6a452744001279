#pragma once

#include "platform/program_run.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QTimer;

namespace zarvel {

class FileSystem;
class GroupedProcess;

// One question to MAME (-showconfig, -listfull, -verifyroms): MAME runs in
// the current folder of the platform layer, where a game would start, and
// nothing waits for it. Its standard output is handed on as it comes
// (output()); finished() comes once when MAME has ended, and end() then
// tells how. MAME's answer is outside input: past the output bound or the
// time limit, MAME is stopped and stopReason() says why. Cancel() stops
// MAME at once; nothing comes after it. MAME is stopped with every process
// it started (a script's MAME, MAME's own helpers): when it is stopped,
// when it passes a bound, when it ends, and when this object goes.
class MameQuery : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qint64 outputBytes = 64 << 20; // what MAME may write in all
        int seconds = 300;             // how long MAME may take
    };

    // nullptr and the reason when MAME cannot be started.
    static std::unique_ptr<MameQuery> Start(FileSystem& fs, const QString& commandLine,
                                            QString* reason, Limits limits);
    ~MameQuery() override;

    void Cancel();
    // Holds MAME back while a more urgent question runs (see
    // GroupedProcess::HoldGroup), and lets it go on; its time limit waits
    // meanwhile.
    void Hold(bool held);
    bool isFinished() const { return m_finished; }
    // How MAME ended, with the tail of its standard error.
    const ProgramEnd& end() const { return m_end; }
    // Why Zarvel stopped MAME (too much output, no answer in time, or it
    // could not start), in plain words; empty when MAME ended by itself.
    const QString& stopReason() const { return m_stopReason; }

signals:
    void output(const QByteArray& chunk);
    void finished();

private:
    MameQuery(GroupedProcess* process, Limits limits);
    void ReadOutput();
    void StopBecause(const QString& reason);
    void Finish();

    std::unique_ptr<GroupedProcess> m_process;
    QTimer* m_timeLimit = nullptr;
    Limits m_limits;
    qint64 m_outputSeen = 0;
    ProgramEnd m_end;
    QString m_stopReason;
    bool m_finished = false;
    bool m_held = false;
    int m_timeLeft = -1; // of the time limit, while held
};

} // namespace zarvel
