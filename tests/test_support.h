#pragma once

// Test doubles for the services the program reaches the outside through,
// and small helpers for files.

#include "platform/dos_file_system.h"
#include "platform/services.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QString>
#include <deque>
#include <functional>

namespace zarvel::test {

struct ShownMessage {
    QString title;
    QString text;
    MessageIcon icon;
};

// Records every message box instead of showing it.
class RecordingMessages final : public MessageService {
public:
    void Show(const QString& title, const QString& text, MessageIcon icon) override {
        shown.append({title, text, icon});
    }
    void ShowReport(const QString& title, const QString& text, const QString& details) override {
        reports.append({title, text, details});
    }
    // Questions are recorded among the messages too; the answers are given
    // in turn, and -1 (Esc) once they run out.
    int Ask(const QString& title, const QString& text, MessageIcon icon,
            const QStringList& choices) override {
        shown.append({title, text, icon});
        asked.append(choices);
        if (answerWith)
            return answerWith();
        if (answers.empty())
            return -1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<int> answers;
    std::function<int()> answerWith; // when set, answers every question
    QList<QStringList> asked;
    struct Report {
        QString title;
        QString text;
        QString details;
    };
    QList<Report> reports;
    QStringList texts() const {
        QStringList out;
        for (const auto& m : shown)
            out << m.text;
        return out;
    }
    QList<ShownMessage> shown;
};

// Gives preset answers to file choosers and records what they were asked.
class ScriptedChooser final : public FileChooser {
public:
    std::optional<QString> ChooseOpenFile(const FileChooserOptions& options) override {
        asked.append(options);
        if (answers.empty())
            return std::nullopt;
        const bool chosen = answers.front().has_value();
        const QString name = chosen ? *answers.front() : QString();
        answers.pop_front();
        return chosen ? std::optional<QString>(name) : std::nullopt;
    }
    std::deque<std::optional<QString>> answers;
    QList<FileChooserOptions> asked;
};

// The Linux file system, with program starts recorded (the command line and
// the folder it starts in, as a DOS path) instead of done, or done as well
// (realStarts).
class RecordingFs : public DosFileSystem {
public:
    using DosFileSystem::DosFileSystem;
    StartResult StartProgramIn(const QString& commandLine, const QString& folder) override {
        commands << commandLine;
        folders << DosFileSystem::ToDosPath(folder);
        return realStarts ? DosFileSystem::StartProgramIn(commandLine, folder) : StartResult{};
    }
    QString ToDosPath(const QString& hostPath) const override {
        ++dosPathLookups;
        return DosFileSystem::ToDosPath(hostPath);
    }
    QStringList commands;
    QStringList folders;
    bool realStarts = false; // the programs are started too
    // How often a host path was turned into a DOS path (as locating MAME's
    // program does).
    mutable int dosPathLookups = 0;
};

// A clock that stands still and a random sequence that the test sets.
class FixedClock final : public Clock {
public:
    double SecondsSinceMidnight() override { return seconds; }
    double NextRandom() override {
        if (randoms.empty())
            return 0.5;
        const double r = randoms.front();
        randoms.pop_front();
        return r;
    }
    double seconds = 43200.0;
    std::deque<double> randoms;
};

// Four option records, one of each type and a second switch that is off.
inline const QByteArray kExample = "[Default]\r\n"
                                   "ITEM0=1;Switch;1;1;Switch on;-flag\r\n"
                                   "ITEM1=4;Choice;1;1;-choice;First;one;Second;two;Third;three\r\n"
                                   "ITEM2=5;Number;1;3;0;10;-number\r\n"
                                   "ITEM3=1;Other switch;0;0;Turn on;-other\r\n";

// What a console program wrote, with Windows' line ends (its C runtime
// writes text with CR LF) read as Linux ones.
inline QByteArray ConsoleText(QByteArray out) {
#ifdef _WIN32
    out.replace("\r\n", "\n");
#endif
    return out;
}

// Puts the stand-in MAME (stand_in_mame.cpp) into a folder as mame (mame.exe
// on Windows), with its instructions in stand-in.txt beside it. A copy
// already there is kept: it may be running.
inline bool InstallStandInMame(const QString& folder, const QByteArray& instructions) {
    const QString source = qEnvironmentVariable("ZARVEL_STAND_IN_MAME");
#ifdef _WIN32
    const QString target = folder + QStringLiteral("/mame.exe");
#else
    const QString target = folder + QStringLiteral("/mame");
#endif
    QDir().mkpath(folder);
    if (QFileInfo(target).size() != QFileInfo(source).size()) {
        QFile::remove(target);
        if (!QFile::copy(source, target))
            return false;
    }
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile script(folder + QStringLiteral("/stand-in.txt"));
    return script.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           script.write(instructions + '\n') == instructions.size() + 1;
}

// The source tree's folder, whole. Under Wine the path the build gives has
// no drive, and asking MAME makes MAME's drive current (as MAME is started
// in its folder): the path is taken on the drive current when the test
// program started, before any test ran.
inline const QString kSourceDir = QFileInfo(QStringLiteral(ZARVEL_SOURCE_DIR)).absoluteFilePath();

// Why the tests of Debian's MAME (/usr/games/mame) do not run here: it is
// a Linux program, which the Windows build neither finds nor starts.
#ifdef _WIN32
inline constexpr char kNoRealMame[] =
    "Debian's MAME is a Linux program, which the Windows build does not start";
#else
inline constexpr char kNoRealMame[] = "Debian's mame package is not installed (/usr/games/mame)";
#endif

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new version of a program written over the old one at the same path, as
// an upgrade in place does: other bytes, a new size and time, the same file.
inline bool ReplaceInPlace(const QString& program) {
    const QByteArray bytes = ReadBytes(program);
    QFile file(program);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray newer = bytes + QByteArray(64, '\0');
    return file.write(newer) == newer.size() &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                            QFileDevice::FileModificationTime);
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// chattr +i / -i: makes a file or folder immutable, which root cannot write
// either. False where the file system does not support it.
inline bool SetImmutable(const QString& path, bool on) {
    return QProcess::execute(QStringLiteral("chattr"),
                             {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

} // namespace zarvel::test
