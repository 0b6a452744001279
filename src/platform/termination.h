#pragma once

#include <QObject>

class QSocketNotifier;

namespace zarvel {

// Turns the system's request to end the program (SIGTERM and SIGHUP on
// Linux: a logout, a shutdown, a closed terminal) into a signal of the event
// loop, so that the program ends as its Exit does instead of losing its
// work. One watch a process; on Windows the session's end reaches the
// program through Qt's session manager instead, and requested() never comes.
class TerminationWatch : public QObject {
    Q_OBJECT
public:
    explicit TerminationWatch(QObject* parent = nullptr);
    ~TerminationWatch() override;

signals:
    void requested();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace zarvel
