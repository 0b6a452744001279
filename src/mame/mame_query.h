#pragma once

#include "platform/program_run.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QProcess;

namespace zarvel {

class FileSystem;

// One question to MAME (-showconfig, -listfull): MAME runs in the current
// folder of the platform layer, where a game would start, without blocking
// the event loop. Its standard output is handed on as it comes (output());
// finished() comes once when MAME has ended, and end() then tells how.
// Cancel() stops MAME; nothing comes after it.
class MameQuery : public QObject {
    Q_OBJECT
public:
    // nullptr and the reason when MAME cannot be started.
    static std::unique_ptr<MameQuery> Start(FileSystem& fs, const QString& commandLine,
                                            QString* reason);
    ~MameQuery() override;

    void Cancel();
    bool isFinished() const { return m_finished; }
    // How MAME ended, with the tail of its standard error.
    const ProgramEnd& end() const { return m_end; }

signals:
    void output(const QByteArray& chunk);
    void finished();

private:
    explicit MameQuery(QProcess* process);
    void Finish();

    std::unique_ptr<QProcess> m_process;
    ProgramEnd m_end;
    bool m_finished = false;
};

} // namespace zarvel
