#include "mame/mame_exit.h"

#include "platform/dos_file_system.h"
#include "platform/path_text.h"

#include "platform/program_run.h"
#include "settings/record.h"

#include <QRegularExpression>
#include <csignal>
#include <cstring>

namespace zarvel {

namespace {

QStringList Lines(const ProgramEnd& end) {
    const QString text = QString::fromLocal8Bit(end.output + '\n' + end.errors);
    return text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
}

// The files MAME reported missing or wrong ("pacman.6e NOT FOUND (tried in
// pacman puckman)", "pacman.6e WRONG CHECKSUMS:").
QStringList FileProblems(const QStringList& lines) {
    static const QRegularExpression missing(QStringLiteral("^\\s*(\\S+) NOT FOUND"));
    static const QRegularExpression wrong(QStringLiteral(
        "^\\s*(\\S+) (WRONG CHECKSUMS|WRONG LENGTH|NEEDS REDUMP|NO GOOD DUMP KNOWN)"));
    QStringList out;
    for (const QString& line : lines) {
        QRegularExpressionMatch m = missing.match(line);
        if (m.hasMatch()) {
            out << m.captured(1);
            continue;
        }
        m = wrong.match(line);
        if (m.hasMatch())
            out << m.captured(1) + QStringLiteral(" (") + m.captured(2).toLower() + u')';
    }
    out.removeDuplicates();
    return out;
}

// MAME's own suggestions for an unknown machine: "pacman   Pac-Man (Midway)   (Namco, 1980)".
QStringList Suggestions(const QStringList& lines) {
    static const QRegularExpression row(QStringLiteral("^(\\S+)\\s{2,}(.+?)\\s{2,}\\(.*\\)\\s*$"));
    QStringList out;
    bool inList = false;
    for (const QString& line : lines) {
        if (line.contains(QStringLiteral("approximately matches"))) {
            inList = true;
            continue;
        }
        if (!inList)
            continue;
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            out << m.captured(1) + QStringLiteral(" (") + m.captured(2).trimmed() + u')';
        if (out.size() == 5)
            break;
    }
    return out;
}

// The option MAME refused ("Error: unknown option: -bogus").
QString RefusedOption(const QStringList& lines) {
    static const QRegularExpression unknown(QStringLiteral("unknown option:?\\s*(-?\\S+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression value(
        QStringLiteral("(?:value|argument)s? (?:for|to) (?:option )?\"?(-?[A-Za-z0-9_]+)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& line : lines) {
        QRegularExpressionMatch m = unknown.match(line);
        if (m.hasMatch())
            return m.captured(1);
        m = value.match(line);
        if (m.hasMatch())
            return m.captured(1);
    }
    return {};
}

QString SignalName(int signal) {
#ifdef _WIN32
    return QStringLiteral("signal %1").arg(signal);
#else
    const char* name = strsignal(signal);
    return name ? QString::fromLocal8Bit(name) : QString::number(signal);
#endif
}

bool IsCrashSignal(int signal) {
#ifdef SIGBUS
    if (signal == SIGBUS)
        return true;
#endif
    return signal == SIGSEGV || signal == SIGABRT || signal == SIGILL || signal == SIGFPE;
}

// Exit code 2: where MAME looked, what it missed, and why it looked there.
QString MissingFilesText(const GameStart& start, const QStringList& lines) {
    QString text;
    // Where MAME looked: what -rompath on the command line gave it,
    // else its own ROM folders, else (not known) MAME's folder.
    const QStringList words = SplitCommandLine(start.commandLine);
    const qsizetype option = words.indexOf(QStringLiteral("-rompath"));
    const QString given = option >= 0 && option + 1 < words.size() ? words[option + 1] : QString();
    QStringList searched;
    for (const QString& entry : given.split(u';', Qt::SkipEmptyParts))
        searched << (entry == u"." ? start.folder : entry);
    if (searched.isEmpty())
        searched = start.romFolders;
    if (searched.isEmpty())
        searched << start.folder;
    // One folder a line, never split.
    QStringList ownFolders;
    for (QString& folder : searched)
        folder = PathForMessage(folder);
    bool ownSearched = true;
    for (const QString& folder : start.romFolders) {
        ownFolders << PathForMessage(folder);
        ownSearched = ownSearched && searched.contains(ownFolders.back());
    }
    text = QStringLiteral("MAME could not find all the files of \"%1\" (the folder, or "
                          "the .zip or .7z archive, named %2) in %3:\n%4")
               .arg(start.description, start.machine,
                    searched.size() == 1 ? QStringLiteral("this folder")
                                         : QStringLiteral("these folders"),
                    searched.join(u'\n'));
    const QStringList files = FileProblems(lines);
    if (!files.isEmpty())
        text += QStringLiteral("\n\nMissing or wrong: ") + files.join(QStringLiteral(", ")) + u'.';
    if (!given.isEmpty() && !ownSearched)
        text += QStringLiteral("\n\nThe option \"Game folders\" (-rompath %1) makes MAME "
                               "look there instead of its own ROM folders:\n%2")
                    .arg(given, ownFolders.join(u'\n'));
    else
        text += QStringLiteral("\n\nMAME looks for them in the folders that its -rompath "
                               "option names (the option \"Game folders\" gives it "
                               "MAME's folder).");
    return text;
}

// Exit code 6: the option MAME refused, and the record it came from.
QString InvalidConfigText(const GameStart& start, const QStringList& lines) {
    QString text;
    const QString option = RefusedOption(lines);
    text = option.isEmpty() ? QStringLiteral("MAME refused one of the default options for \"%1\".")
                                  .arg(start.description)
                            : QStringLiteral("MAME refused the option %1 for \"%2\".")
                                  .arg(option, start.description);
    for (qsizetype i = 0; i < start.optionRecords.size() && !option.isEmpty(); ++i) {
        const QString flag = RecordFlag(start.optionRecords[i]);
        if (flag.compare(option, Qt::CaseInsensitive) == 0 ||
            flag.compare(u'-' + option, Qt::CaseInsensitive) == 0) {
            text += QStringLiteral(" It comes from the option \"%1\" (ITEM%2 of section "
                                   "\"Default\"): change or switch it off in File > "
                                   "Default options.")
                        .arg(RecordFieldText(start.optionRecords[i], u';', 2))
                        .arg(i);
            break;
        }
    }
    return text;
}

// The sentence for how MAME ended.
QString ExitText(const ProgramEnd& end, const GameStart& start, const QStringList& lines) {
    QString text;
    if (end.crashed && end.signal == 0) {
        // The end was seen without its signal (QProcess gives none).
        text = QStringLiteral("MAME crashed while running \"%1\".").arg(start.description);
    } else if (end.crashed) {
        text = IsCrashSignal(end.signal)
                   ? QStringLiteral("MAME crashed while running \"%1\" (%2).")
                   : QStringLiteral("MAME was ended by a signal while running \"%1\" (%2).");
        text = text.arg(start.description, SignalName(end.signal));
    } else {
        switch (end.exitCode) {
        case kMameExitFailedValidity:
            text = QStringLiteral("MAME stopped \"%1\" because the machine %2 failed MAME's "
                                  "validity checks.")
                       .arg(start.description, start.machine);
            break;
        case kMameExitMissingFiles:
            text = MissingFilesText(start, lines);
            break;
        case kMameExitFatalError:
            text = QStringLiteral("MAME stopped with a fatal error while starting \"%1\".")
                       .arg(start.description);
            break;
        case kMameExitDeviceError:
            text = QStringLiteral("MAME could not initialise a device (video, sound or input) "
                                  "for \"%1\".")
                       .arg(start.description);
            break;
        case kMameExitNoSuchSystem: {
            text = QStringLiteral("MAME does not know a machine named \"%1\", the directory of "
                                  "\"%2\".")
                       .arg(start.machine, start.description);
            const QStringList suggestions = Suggestions(lines);
            if (!suggestions.isEmpty())
                text += QStringLiteral("\n\nMAME suggests: ") +
                        suggestions.join(QStringLiteral(", ")) + u'.';
            text += QStringLiteral("\n\nMAME takes the game's directory as the machine's name.");
            break;
        }
        case kMameExitInvalidConfig:
            text = InvalidConfigText(start, lines);
            break;
        default:
            text = QStringLiteral("MAME ended with exit code %1 while running \"%2\".")
                       .arg(end.exitCode)
                       .arg(start.description);
            break;
        }
    }
    return text;
}

// The details of a report: how MAME was started and how it ended, with
// its own words.
QString ReportDetails(const ProgramEnd& end, const GameStart& start) {
    QString details = QStringLiteral("Command line: %1\nMAME's folder: %2\n")
                          .arg(start.commandLine, start.folder);
    if (end.crashed && end.signal == 0)
        details += QStringLiteral("Crashed\n");
    else if (end.crashed)
        details +=
            QStringLiteral("Ended by signal %1 (%2)\n").arg(end.signal).arg(SignalName(end.signal));
    else
        details += QStringLiteral("Exit code: %1\n").arg(end.exitCode);
    if (!end.output.isEmpty())
        details += QStringLiteral("\nMAME's output:\n") + QString::fromLocal8Bit(end.output);
    if (!end.errors.isEmpty())
        details += QStringLiteral("\nMAME's errors:\n") + QString::fromLocal8Bit(end.errors);
    return details;
}

} // namespace

std::optional<MameExitReport> ExplainMameExit(const ProgramEnd& end, const GameStart& start) {
    if (!end.crashed && end.exitCode == kMameExitOk)
        return std::nullopt;
    const QStringList lines = Lines(end);
    const QString text = ExitText(end, start, lines);
    return MameExitReport{text, ReportDetails(end, start)};
}

bool VerifyRomsEndedWell(const ProgramEnd& end) {
    return !end.crashed && (end.exitCode == kMameExitOk || end.exitCode == kMameExitMissingFiles ||
                            end.exitCode == kMameExitNoSuchSystem);
}

} // namespace zarvel
