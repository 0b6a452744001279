#include "program_run.h"
#include "windows_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#ifdef _WIN32
#include <windows.h>
#else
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

bool IsWindowsCrashStatus(quint32 status) {
    return (status & 0xF0000000u) == 0xC0000000u;
}

// One argument as the C runtime's command-line parser reads it back.
QString QuoteWindowsArgument(const QString& argument) {
    if (!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'\t') &&
        !argument.contains(u'"'))
        return argument;
    QString out = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        out += QString(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        out += c;
        backslashes = 0;
    }
    out += QString(backslashes * 2, u'\\');
    out += u'"';
    return out;
}

#ifdef _WIN32

namespace {

// The folders that may take the output files, best first: the user's
// temporary folder, then the program's own folder.
QStringList OutputFolders() {
    QStringList folders;
    wchar_t buffer[MAX_PATH + 2];
    const DWORD n = GetTempPathW(MAX_PATH + 2, buffer);
    if (n > 0 && n <= MAX_PATH + 1)
        folders << QString::fromWCharArray(buffer, int(n));
    if (QCoreApplication::instance())
        folders << QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    return folders;
}

// A file for a program's output that Windows deletes when the last handle
// to it closes (ours or the program's, whichever goes last), inheritable.
HANDLE OutputFile(DWORD* error) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    *error = ERROR_PATH_NOT_FOUND;
    for (const QString& folder : OutputFolders()) {
        wchar_t name[MAX_PATH + 1];
        if (GetTempFileNameW(reinterpret_cast<const wchar_t*>(folder.utf16()), L"zrv", 0, name) ==
            0) {
            *error = GetLastError();
            continue;
        }
        const HANDLE file = CreateFileW(
            name, GENERIC_READ | GENERIC_WRITE,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit, CREATE_ALWAYS,
            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        *error = GetLastError();
        DeleteFileW(name);
    }
    return INVALID_HANDLE_VALUE;
}

QByteArray Tail(HANDLE file) {
    LARGE_INTEGER size{};
    if (file == INVALID_HANDLE_VALUE || !GetFileSizeEx(file, &size))
        return {};
    const qint64 from = std::max<qint64>(0, size.QuadPart - ProgramRun::kTailBytes);
    QByteArray out(size.QuadPart - from, Qt::Uninitialized);
    qint64 done = 0;
    while (done < out.size()) {
        OVERLAPPED at{};
        at.Offset = DWORD(quint64(from + done) & 0xFFFFFFFFu);
        at.OffsetHigh = DWORD(quint64(from + done) >> 32);
        DWORD n = 0;
        if (!ReadFile(file, out.data() + done, DWORD(out.size() - done), &n, &at) || n == 0)
            break;
        done += n;
    }
    out.truncate(done);
    return out;
}

// Starts the program with only the three standard handles handed down;
// the system's error code when it could not be started.
bool CreateWithHandles(const std::wstring& application, std::wstring& command,
                       const std::wstring& directory, HANDLE input, HANDLE out, HANDLE err,
                       PROCESS_INFORMATION* process, DWORD* error) {
    HANDLE handed[] = {input, out, err};
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof(startup);
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = input;
    startup.StartupInfo.hStdOutput = out;
    startup.StartupInfo.hStdError = err;
    SIZE_T attributeSize = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &attributeSize);
    QByteArray attributes(qsizetype(attributeSize), Qt::Uninitialized);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data());
    DWORD flags = CREATE_NEW_PROCESS_GROUP | CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT;
    bool listed = attributeSize > 0 &&
                  InitializeProcThreadAttributeList(list, 1, 0, &attributeSize) &&
                  UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handed,
                                            sizeof(handed), nullptr, nullptr);
    if (listed) {
        startup.lpAttributeList = list;
        flags |= EXTENDED_STARTUPINFO_PRESENT;
    } else {
        startup.StartupInfo.cb = sizeof(STARTUPINFOW);
    }
    const BOOL started =
        CreateProcessW(application.c_str(), command.data(), nullptr, nullptr, TRUE, flags, nullptr,
                       directory.c_str(), &startup.StartupInfo, process);
    *error = GetLastError();
    if (listed)
        DeleteProcThreadAttributeList(list);
    return started;
}

HANDLE Handle(qintptr value) {
    return reinterpret_cast<HANDLE>(value);
}

} // namespace

ProgramRun* ProgramRun::Start(const QString& program, const QStringList& arguments,
                              const QString& folder, QString* reason, bool* ours) {
    DWORD error = 0;
    const HANDLE out = OutputFile(&error);
    const HANDLE err = out == INVALID_HANDLE_VALUE ? out : OutputFile(&error);
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inherit, OPEN_EXISTING, 0, nullptr);
    const auto closeAll = [&] {
        for (HANDLE h : {out, err, input})
            if (h != INVALID_HANDLE_VALUE)
                CloseHandle(h);
    };
    if (out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE) {
        if (reason)
            //: %1 is a list of folders, %2 the system's reason.
            *reason =
                QCoreApplication::translate("ProgramRun", "Zarvel could not make a file for MAME's "
                                                          "output in any temporary folder (%1): %2")
                    .arg(OutputFolders().join(QStringLiteral(", ")), WindowsErrorText(error));
        if (ours)
            *ours = true;
        closeAll();
        return nullptr;
    }

    // The program is named in full, so that Windows' own search (which
    // looks in Zarvel's folder before the current one) is never used.
    const QString nativeProgram = QDir::toNativeSeparators(program);
    QString commandLine = QuoteWindowsArgument(nativeProgram);
    for (const QString& a : arguments)
        commandLine += u' ' + QuoteWindowsArgument(a);
    std::wstring command = commandLine.toStdWString();
    const std::wstring application = nativeProgram.toStdWString();
    const std::wstring directory = QDir::toNativeSeparators(folder).toStdWString();

    PROCESS_INFORMATION process{};
    DWORD startError = 0;
    const bool started =
        CreateWithHandles(application, command, directory, input, out, err, &process, &startError);
    CloseHandle(input);
    if (!started) {
        if (reason)
            //: %1 is the program, %2 the system's reason.
            *reason = QCoreApplication::translate("ProgramRun", "%1 could not be run: %2")
                          .arg(nativeProgram, WindowsErrorText(startError, nativeProgram));
        CloseHandle(out);
        CloseHandle(err);
        return nullptr;
    }
    CloseHandle(process.hThread);
    return new ProgramRun(qint64(process.dwProcessId), reinterpret_cast<qintptr>(process.hProcess),
                          reinterpret_cast<qintptr>(out), reinterpret_cast<qintptr>(err));
}

ProgramRun::ProgramRun(qint64 pid, qintptr processHandle, qintptr out, qintptr err)
    : QObject(QCoreApplication::instance()), m_pid(pid), m_process(processHandle), m_out(out),
      m_err(err) {
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &ProgramRun::Poll);
    m_timer->start();
}

ProgramRun::~ProgramRun() {
    // The program keeps running; its output files go when it lets them go.
    for (qintptr h : {m_process, m_out, m_err})
        if (h != -1)
            CloseHandle(Handle(h));
}

void ProgramRun::Poll() {
    if (WaitForSingleObject(Handle(m_process), 0) != WAIT_OBJECT_0)
        return;
    m_timer->stop();
    ProgramEnd end;
    DWORD code = 0;
    GetExitCodeProcess(Handle(m_process), &code);
    end.crashed = IsWindowsCrashStatus(code);
    end.exitCode = int(code);
    end.output = Tail(Handle(m_out));
    end.errors = Tail(Handle(m_err));
    emit ended(end);
    deleteLater();
}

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

// A session of its own, so that the program outlives us and our terminal;
// the signal mask and handlers it starts with are the defaults.
void InitSpawnAttributes(posix_spawnattr_t* attr) {
    posix_spawnattr_init(attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (const int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(attr, &none);
    posix_spawnattr_setsigdefault(attr, &defaults);
    posix_spawnattr_setflags(attr,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

} // namespace

ProgramRun* ProgramRun::Start(const QString& program, const QStringList& arguments,
                              const QString& folder, QString* reason, bool* ours) {
    const int outFd = UnnamedTemporaryFile();
    const int errFd = UnnamedTemporaryFile();
    if (outFd < 0 || errFd < 0) {
        if (reason)
            //: %1 is a list of folders, %2 the system's reason.
            *reason =
                QCoreApplication::translate("ProgramRun", "Zarvel could not make a file for MAME's "
                                                          "output in any temporary folder (%1): %2")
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
    InitSpawnAttributes(&attr);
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
    return new ProgramRun(pid, -1, outFd, errFd);
}

ProgramRun::ProgramRun(qint64 pid, qintptr, qintptr out, qintptr err)
    : QObject(QCoreApplication::instance()), m_pid(pid), m_out(out), m_err(err) {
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
    if (m_out >= 0)
        ::close(int(m_out));
    if (m_err >= 0)
        ::close(int(m_err));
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
    end.output = Tail(int(m_out));
    end.errors = Tail(int(m_err));
    emit ended(end);
    deleteLater();
}

#endif

} // namespace zarvel
