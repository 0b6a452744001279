/*
 * Carries SIGTERM and SIGHUP from a signal handler, where few calls are allowed, into the Qt event
 * loop. The handler wakes a notifier through the socket pair, and the notifier's slot emits
 * requested(). The pair belongs to the whole process, so a second watch made while one lives gets
 * no notifier, and its destructor leaves the first one working.
 */
#include "termination.h"

#ifndef _WIN32
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace zarvel {

#ifndef _WIN32

namespace {

// The one process-wide state a signal handler can reach: the socket pair
// whose write end the handler writes a byte to, for the event loop to read.
int g_wakeFds[2] = {-1, -1};

void OnTermination(int) {
    // The handler can interrupt code that is about to read errno, and write may change it.
    const int saved = errno;
    const char byte = 1;
    (void)!::write(g_wakeFds[0], &byte, 1);
    errno = saved;
}

} // namespace

TerminationWatch::TerminationWatch(QObject* parent) : QObject(parent) {
    if (g_wakeFds[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_wakeFds) != 0)
        return;
    m_notifier = new QSocketNotifier(g_wakeFds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Emptied until the non-blocking read finds nothing, or the notifier would fire again;
        // signals that came close together give one requested().
        while (::read(g_wakeFds[1], bytes, sizeof bytes) > 0) {
        }
        emit requested();
    });
    struct sigaction action {};
    action.sa_handler = OnTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

TerminationWatch::~TerminationWatch() {
    if (!m_notifier)
        return;
    // The default action is put back before the sockets close, so that no later signal writes to a
    // closed descriptor.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (const int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    ::close(g_wakeFds[0]);
    ::close(g_wakeFds[1]);
    g_wakeFds[0] = g_wakeFds[1] = -1;
}

#else

TerminationWatch::TerminationWatch(QObject* parent) : QObject(parent) {}
TerminationWatch::~TerminationWatch() = default;

#endif

} // namespace zarvel
