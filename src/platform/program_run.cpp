#include "program_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace zarvel {

#ifdef _WIN32

// On Windows MAME gets a console window of its own that shows what it says;
// the launcher starts it detached and does not watch it.
ProgramRun* ProgramRun::Start(const QString&, const QStringList&, const QString&, QString* reason,
                              bool*) {
    if (reason)
        *reason = QStringLiteral("Watching a program is not available on this system.");
    return nullptr;
}
ProgramRun::ProgramRun(qint64 pid, int outFd, int errFd)
    : m_pid(pid), m_outFd(outFd), m_errFd(errFd) {}
ProgramRun::~ProgramRun() = default;
void ProgramRun::Poll() {}

#else

namespace {

// The folders that may take the output files, best first: the user's
// temporary folder (TMPDIR), the system's, then the program's own folder,
// which is the settings file's and so writable.
QStringList OutputFolders() {
    QStringList folders;
    const QString user = qEnvironmentVariable("TMPDIR");
    if (!user.isEmpty())
        folders << user;
    folders << QStringLiteral("/tmp") << QStringLiteral("/var/tmp");
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    return folders;
}

// An unnamed file for a program's output in the first folder that takes
// one: nothing is left behind whatever happens, and the program may outlive
// us. -1 with errno set when no folder does.
int UnnamedTemporaryFile() {
    int error = ENOENT;
    for (const QString& candidate : OutputFolders()) {
        const QByteArray folder = QFile::encodeName(candidate);
#ifdef O_TMPFILE
        const int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
        error = errno;
#endif
        QByteArray name = folder + "/zarvel-output-XXXXXX";
        const int named = ::mkostemp(name.data(), O_CLOEXEC);
        if (named >= 0) {
            ::unlink(name.constData());
            return named;
        }
        // A folder that is missing says less than one that refused.
        if (errno != ENOENT || error == ENOENT)
            error = errno;
    }
    errno = error;
    return -1;
}

QByteArray Tail(int fd) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return {};
    const qint64 size = st.st_size;
    const qint64 from = std::max<qint64>(0, size - ProgramRun::kTailBytes);
    QByteArray out(size - from, Qt::Uninitialized);
    qint64 done = 0;
    while (done < out.size()) {
        const ssize_t n = ::pread(fd, out.data() + done, size_t(out.size() - done), from + done);
        if (n <= 0)
            break;
        done += n;
    }
    out.truncate(done);
    return out;
}

} // namespace

ProgramRun* ProgramRun::Start(const QString& program, const QStringList& arguments,
                              const QString& folder, QString* reason, bool* ours) {
    const int outFd = UnnamedTemporaryFile();
    const int errFd = UnnamedTemporaryFile();
    if (outFd < 0 || errFd < 0) {
        if (reason)
            *reason = QStringLiteral("Zarvel could not make a file for MAME's output in any "
                                     "temporary folder (%1): %2")
                          .arg(OutputFolders().join(QStringLiteral(", ")),
                               QString::fromLocal8Bit(std::strerror(errno)));
        if (ours)
            *ours = true;
        if (outFd >= 0)
            ::close(outFd);
        if (errFd >= 0)
            ::close(errFd);
        return nullptr;
    }
    QList<QByteArray> args;
    args << QFile::encodeName(program);
    for (const QString& a : arguments)
        args << a.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray dir = QFile::encodeName(folder);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    posix_spawn_file_actions_addchdir_np(&actions, dir.constData());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A session of its own, so that it outlives us and our terminal; the
    // signal mask and handlers it starts with are the defaults.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGHUP);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (error != 0) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(error));
        ::close(outFd);
        ::close(errFd);
        return nullptr;
    }
    return new ProgramRun(pid, outFd, errFd);
}

ProgramRun::ProgramRun(qint64 pid, int outFd, int errFd)
    : QObject(QCoreApplication::instance()), m_pid(pid), m_outFd(outFd), m_errFd(errFd) {
    // The end of the program is asked for a few times a second; a wait for
    // it would block the window.
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &ProgramRun::Poll);
    m_timer->start();
}

ProgramRun::~ProgramRun() {
    // The program itself is left alone: it keeps running, and its output
    // files live on for as long as it holds them.
    if (m_outFd >= 0)
        ::close(m_outFd);
    if (m_errFd >= 0)
        ::close(m_errFd);
}

void ProgramRun::Poll() {
    int status = 0;
    const pid_t done = ::waitpid(pid_t(m_pid), &status, WNOHANG);
    if (done == 0 || (done < 0 && errno == EINTR))
        return;
    m_timer->stop();
    ProgramEnd end;
    if (done > 0 && WIFSIGNALED(status)) {
        end.crashed = true;
        end.signal = WTERMSIG(status);
    } else if (done > 0 && WIFEXITED(status)) {
        end.exitCode = WEXITSTATUS(status);
    }
    end.output = Tail(m_outFd);
    end.errors = Tail(m_errFd);
    emit ended(end);
    deleteLater();
}

#endif

} // namespace zarvel
