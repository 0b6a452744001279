#include "dos_file_system.h"

#include "folder_listing.h"
#include "grouped_process.h"
#include "program_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace zarvel {

namespace {

QString CleanHostFolder(const QString& folder) {
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    return clean.isEmpty() ? QStringLiteral("/") : clean;
}

QString JoinHost(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The entry of a host folder that a DOS name stands for: the exact name when
// it exists, else the first entry, in sorted order, equal to it without
// regard to case.
std::optional<QString> MatchEntry(const QString& folder, const QString& name,
                                  bool (*accept)(const QFileInfo&) = nullptr) {
    const QFileInfo exact(JoinHost(folder, name));
    if (exact.exists() && (!accept || accept(exact)))
        return name;
    QStringList matches;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString entry = it.fileName();
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (!accept || accept(it.fileInfo())))
            matches << entry;
    }
    if (matches.isEmpty())
        return std::nullopt;
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

bool IsExecutableFile(const QFileInfo& info) {
    return info.isFile() && info.isExecutable();
}

} // namespace

QStringList SplitCommandLine(const QString& commandLine) {
    QStringList parts;
    QString current;
    bool quoted = false;  // inside "..."
    bool started = false; // a word has begun (a quoted word may be empty)
    for (QChar c : commandLine) {
        if (c == u'"') {
            quoted = !quoted;
            started = true;
        } else if ((c == u' ' || c == u'\t') && !quoted) {
            if (started)
                parts << std::exchange(current, QString());
            started = false;
        } else {
            current += c;
            started = true;
        }
    }
    if (started)
        parts << current;
    return parts;
}

QString QuotedWord(const QString& word) {
    const bool plain =
        !word.isEmpty() && !word.contains(u' ') && !word.contains(u'\t') && !word.contains(u'"');
    if (plain)
        return word;
    QString out = word;
    out.remove(u'"'); // a quote cannot be part of a word on either system's command line
    return u'"' + out + u'"';
}

DosFileSystem::DosFileSystem(const QMap<QChar, QString>& drives, const QString& hostWorkingFolder) {
    m_roots.insert(u'Z', QStringLiteral("/"));
    for (auto it = drives.begin(); it != drives.end(); ++it)
        m_roots.insert(it.key().toUpper(), CleanHostFolder(it.value()));

    // The current drive is the one whose folder holds the working folder;
    // the deepest mapping wins.
    const QString cwd =
        CleanHostFolder(hostWorkingFolder.isEmpty() ? QDir::currentPath() : hostWorkingFolder);
    qsizetype best = -1;
    for (auto it = m_roots.begin(); it != m_roots.end(); ++it) {
        const QString& root = it.value();
        const bool inside = root == u'/' || cwd == root || cwd.startsWith(root + u'/');
        if (inside && root.size() > best) {
            best = root.size();
            m_current = it.key();
        }
    }
    const QString root = m_roots.value(m_current);
    const QString rest = cwd.mid(root == u'/' ? 1 : root.size() + 1);
    m_folders.insert(m_current, rest.split(u'/', Qt::SkipEmptyParts));
}

QString DosFileSystem::HostFor(QChar drive, const QStringList& components) const {
    QString host = m_roots.value(drive);
    for (const QString& c : components)
        host = JoinHost(host, c);
    return host;
}

std::optional<DosFileSystem::Resolved> DosFileSystem::Resolve(const QString& dosPath) const {
    QString path = dosPath;
    path.replace(u'/', u'\\');
    Resolved out;
    out.drive = m_current;
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 128) {
        out.drive = path[0].toUpper();
        path = path.mid(2);
    }
    if (!m_roots.contains(out.drive))
        return std::nullopt;
    QStringList wanted;
    if (!path.startsWith(u'\\'))
        wanted = m_folders.value(out.drive);
    for (const QString& part : path.split(u'\\', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (!wanted.isEmpty())
                wanted.removeLast();
            continue;
        }
        wanted << part;
    }
    // Find each component on disk; once one is missing the rest are taken
    // as written.
    QString host = m_roots.value(out.drive);
    bool found = true;
    for (const QString& part : wanted) {
        std::optional<QString> entry = found ? MatchEntry(host, part) : std::nullopt;
        if (!entry)
            found = false;
        out.components << (entry ? *entry : part);
        host = JoinHost(host, out.components.back());
    }
    out.host = host;
    return out;
}

QString DosFileSystem::ToHostPath(const QString& dosPath) const {
    const auto resolved = Resolve(dosPath);
    return resolved ? resolved->host : QString();
}

QString DosFileSystem::ToDosPath(const QString& hostPath) const {
    const QString clean = CleanHostFolder(QFileInfo(hostPath).absoluteFilePath());
    QChar drive = u'Z';
    QString root = QStringLiteral("/");
    for (auto it = m_roots.begin(); it != m_roots.end(); ++it) {
        const QString& r = it.value();
        if ((clean == r || clean.startsWith(r + u'/')) && r.size() > root.size()) {
            drive = it.key();
            root = r;
        }
    }
    if (root == u'/' && m_roots.value(u'Z') != u'/') {
        // Z: was mapped elsewhere; a path outside every drive has no DOS form.
        if (!(clean == m_roots.value(u'Z') || clean.startsWith(m_roots.value(u'Z') + u'/')))
            return {};
    }
    QString rest = clean.mid(root == u'/' ? 1 : root.size() + 1);
    rest.replace(u'/', u'\\');
    return QString(drive) + QStringLiteral(":\\") + rest;
}

bool DosFileSystem::ChangeDrive(const QString& drive) {
    if (drive.isEmpty())
        return false;
    const QChar letter = drive[0].toUpper();
    if (!m_roots.contains(letter) || !QFileInfo(m_roots.value(letter)).isDir())
        return false;
    m_current = letter;
    return true;
}

bool DosFileSystem::ChangeDirectory(const QString& path) {
    const auto resolved = Resolve(path);
    if (!resolved || !QFileInfo(resolved->host).isDir())
        return false;
    m_folders.insert(resolved->drive, resolved->components);
    return true;
}

QString DosFileSystem::CurrentDirectory() const {
    return QString(m_current) + QStringLiteral(":\\") + m_folders.value(m_current).join(u'\\');
}

QString DosFileSystem::CurrentHostFolder() const {
    return HostFor(m_current, m_folders.value(m_current));
}

QString DosFileSystem::FindFileName(const QString& path) {
    const auto resolved = Resolve(path);
    if (!resolved || resolved->components.isEmpty())
        return {};
    const QFileInfo info(resolved->host);
    const QString name = resolved->components.back();
    if (!info.exists() || info.isDir() || name.startsWith(u'.'))
        return {};
    return name;
}

std::optional<QList<FolderEntry>> DosFileSystem::ListFolder(const QString& folder,
                                                            bool directories) {
    const auto resolved = Resolve(folder);
    if (!resolved || !QFileInfo(resolved->host).isDir())
        return std::nullopt;
    QList<FolderEntry> names;
    if (!resolved->components.isEmpty())
        names << FolderEntry{QStringLiteral("."), true} << FolderEntry{QStringLiteral(".."), true};
#ifdef _WIN32
    // Drives are real on Windows, where WinFileSystem stands in; this form
    // only keeps the class whole there.
    QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot | QDir::System;
    if (directories)
        filters |= QDir::Dirs;
    QDirIterator it(resolved->host, filters);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.fileName().contains(u'\\'))
            names << FolderEntry{info.fileName(),
                                 info.exists() ? std::optional<bool>(info.isDir()) : std::nullopt};
    }
    return names;
}
#else
    std::optional<QList<FolderEntry>> listed = ListHostFolder(resolved->host, directories);
    if (!listed)
        return std::nullopt;
    names += std::move(*listed);
    return names;
}
#endif

std::optional<int> DosFileSystem::Attributes(const QString& path) {
    const auto resolved = Resolve(path);
    if (!resolved)
        return std::nullopt;
    const QFileInfo info(resolved->host);
    if (!info.exists())
        return std::nullopt;
    int bits = 0;
    if (info.isDir())
        bits |= AttrDirectory;
    else
        bits |= AttrArchive;
    if (!resolved->components.isEmpty() && resolved->components.back().startsWith(u'.'))
        bits |= AttrHidden;
    if (!info.isWritable())
        bits |= AttrReadOnly;
    return bits;
}

QString DosFileSystem::FindProgram(const QString& name, const QString& folder,
                                   QString* reason) const {
    QString program;
    if (name.contains(u'/') || name.contains(u'\\')) {
        program = ToHostPath(name);
        if (!IsExecutableFile(QFileInfo(program)))
            program.clear();
    } else if (const auto entry = MatchEntry(folder, name, &IsExecutableFile)) {
        program = JoinHost(folder, *entry);
#ifdef _WIN32
    } else if (const auto exe =
                   MatchEntry(folder, name + QStringLiteral(".exe"), &IsExecutableFile)) {
        program = JoinHost(folder, *exe);
#endif
    } else {
        program = QStandardPaths::findExecutable(name);
    }
    if (program.isEmpty() && reason)
        //: %1 is the program's name, %2 the folder it was looked for in.
        *reason = QCoreApplication::translate(
                      "FileSystem", "No program \"%1\" was found in %2 or on the search path.")
                      .arg(name, QDir::toNativeSeparators(folder));
    return program;
}

StartResult StartFoundProgram(const QString& commandLine, const QString& folder,
                              const ProgramFinder& find) {
    QStringList args = SplitCommandLine(commandLine);
    if (args.isEmpty())
        return {false, QCoreApplication::translate("FileSystem", "The command is empty.")};
    QString reason;
    const QString program = find(args.takeFirst(), &reason);
    if (program.isEmpty())
        return {false, reason};
    bool ours = false;
    ProgramRun* run = ProgramRun::Start(program, args, folder, &reason, &ours);
    if (!run)
        return {false, reason, ours};
    StartResult started;
    started.run = run;
    return started;
}

GroupedProcess* StartReadingFoundProgram(const QString& commandLine, const QString& folder,
                                         const ProgramFinder& find, QString* reason) {
    QStringList args = SplitCommandLine(commandLine);
    if (args.isEmpty()) {
        if (reason)
            *reason = QCoreApplication::translate("FileSystem", "The command is empty.");
        return nullptr;
    }
    const QString program = find(args.takeFirst(), reason);
    if (program.isEmpty())
        return nullptr;
    auto* process = new GroupedProcess;
    process->setProgram(program);
    process->setArguments(args);
    process->setWorkingDirectory(folder);
    process->setStandardInputFile(QProcess::nullDevice());
    // Nothing waits for the start on Linux: a program that cannot start
    // ends with QProcess::FailedToStart from the event loop. On Windows
    // CreateProcess has started the program (or failed) when start()
    // returns; waitForStarted only collects that outcome, which QProcess
    // needs there to release the process cleanly.
    process->Begin();
#ifdef _WIN32
    if (!process->waitForStarted()) {
        if (reason)
            *reason = process->errorString();
        delete process;
        return nullptr;
    }
#endif
    return process;
}

StartResult DosFileSystem::StartProgram(const QString& commandLine) {
    return StartProgramIn(commandLine, CurrentHostFolder());
}

StartResult DosFileSystem::StartProgramIn(const QString& commandLine, const QString& folder) {
    return StartFoundProgram(commandLine, folder,
                             [this, folder](const QString& name, QString* why) {
                                 return FindProgram(name, folder, why);
                             });
}

GroupedProcess* DosFileSystem::StartReadingProgram(const QString& commandLine, QString* reason) {
    const QString folder = CurrentHostFolder();
    return StartReadingFoundProgram(
        commandLine, folder,
        [this, folder](const QString& name, QString* why) {
            return FindProgram(name, folder, why);
        },
        reason);
}

} // namespace zarvel
