#include "mame/mame_exit.h"

#include "platform/dos_file_system.h"
#include "platform/path_text.h"

#include "platform/program_run.h"
#include "settings/record.h"

#include <QCoreApplication>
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
    //: %1 is a signal's number.
    return QCoreApplication::translate("MameExit", "signal %1").arg(signal);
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
    //: %1 is the game's description, %2 its directory (MAME's name for the
    //: machine), %3 the folder, on a line of its own.
    text = searched.size() == 1
               ? QCoreApplication::translate("MameExit",
                                             "MAME could not find all the files of \"%1\" (the "
                                             "folder, or the .zip or .7z archive, named %2) in "
                                             "this folder:\n%3")
               //: %1 is the game's description, %2 its directory (MAME's name for the
               //: machine), %3 the folders, one a line.
               : QCoreApplication::translate("MameExit",
                                             "MAME could not find all the files of \"%1\" (the "
                                             "folder, or the .zip or .7z archive, named %2) in "
                                             "these folders:\n%3");
    text = text.arg(start.description, start.machine, searched.join(u'\n'));
    const QStringList files = FileProblems(lines);
    if (!files.isEmpty())
        //: %1 is a list of ROM file names and what is wrong with them.
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate("MameExit", "Missing or wrong: %1.")
                    .arg(files.join(QStringLiteral(", ")));
    if (!given.isEmpty() && !ownSearched)
        //: "Game folders" is the caption of the option in the options dialog; %1
        //: the folders the option gives, %2 MAME's own ROM folders, one a line.
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate("MameExit",
                                            "The option \"Game folders\" (-rompath %1) makes MAME "
                                            "look there instead of its own ROM folders:\n%2")
                    .arg(given, ownFolders.join(u'\n'));
    else
        //: "Game folders" is the caption of the option in the options dialog.
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate("MameExit",
                                            "MAME looks for them in the folders that its -rompath "
                                            "option names (the option \"Game folders\" gives it "
                                            "MAME's folder).");
    return text;
}

// Exit code 6: the option MAME refused, and the record it came from.
QString InvalidConfigText(const GameStart& start, const QStringList& lines) {
    QString text;
    const QString option = RefusedOption(lines);
    //: %1 is the game's description.
    text = option.isEmpty()
               ? QCoreApplication::translate("MameExit",
                                             "MAME refused one of the default options for \"%1\".")
                     .arg(start.description)
               //: %1 is the option as MAME names it (-bogus), %2 the game's
               //: description.
               : QCoreApplication::translate("MameExit", "MAME refused the option %1 for \"%2\".")
                     .arg(option, start.description);
    for (qsizetype i = 0; i < start.optionRecords.size() && !option.isEmpty(); ++i) {
        const QString flag = RecordFlag(start.optionRecords[i]);
        if (flag.compare(option, Qt::CaseInsensitive) == 0 ||
            flag.compare(u'-' + option, Qt::CaseInsensitive) == 0) {
            //: %1 is the option's caption as the user named it; ITEM%2 and
            //: "Default" name a key and a section of the settings file (keep them);
            //: "File > Default options" is the menu command.
            text += u' ' +
                    QCoreApplication::translate(
                        "MameExit", "It comes from the option \"%1\" (ITEM%2 of section "
                                    "\"Default\"): change or switch it off in File > "
                                    "Default options.")
                        .arg(RecordFieldText(start.optionRecords[i], u';', 2), QString::number(i));
            break;
        }
    }
    return text;
}

// The sentence for an exit code MAME gives for a failure of its own.
QString ExitCodeText(const ProgramEnd& end, const GameStart& start, const QStringList& lines) {
    switch (end.exitCode) {
    case kMameExitFailedValidity:
        //: %1 is the game's description, %2 MAME's name for the machine.
        return QCoreApplication::translate("MameExit",
                                           "MAME stopped \"%1\" because the machine %2 failed "
                                           "MAME's validity checks.")
            .arg(start.description, start.machine);
    case kMameExitMissingFiles:
        return MissingFilesText(start, lines);
    case kMameExitFatalError:
        return QCoreApplication::translate("MameExit",
                                           "MAME stopped with a fatal error while starting \"%1\".")
            .arg(start.description);
    case kMameExitDeviceError:
        return QCoreApplication::translate("MameExit",
                                           "MAME could not initialise a device (video, sound or "
                                           "input) for \"%1\".")
            .arg(start.description);
    case kMameExitNoSuchSystem: {
        //: %1 is the game's directory (MAME's name for the machine), %2 its description.
        QString text =
            QCoreApplication::translate("MameExit", "MAME does not know a machine named \"%1\", "
                                                    "the directory of \"%2\".")
                .arg(start.machine, start.description);
        const QStringList suggestions = Suggestions(lines);
        if (!suggestions.isEmpty())
            //: %1 is a list of machine names.
            text += QStringLiteral("\n\n") +
                    QCoreApplication::translate("MameExit", "MAME suggests: %1.")
                        .arg(suggestions.join(QStringLiteral(", ")));
        return text + QStringLiteral("\n\n") +
               QCoreApplication::translate(
                   "MameExit", "MAME takes the game's directory as the machine's name.");
    }
    case kMameExitInvalidConfig:
        return InvalidConfigText(start, lines);
    default:
        //: %1 is MAME's exit code, %2 the game's description.
        return QCoreApplication::translate("MameExit",
                                           "MAME ended with exit code %1 while running \"%2\".")
            .arg(QString::number(end.exitCode), start.description);
    }
}

// The sentence for how MAME ended.
QString ExitText(const ProgramEnd& end, const GameStart& start, const QStringList& lines) {
    if (end.crashed && end.signal == 0) {
        // The end was seen without its signal (QProcess gives none).
        return QCoreApplication::translate("MameExit", "MAME crashed while running \"%1\".")
            .arg(start.description);
    }
    if (end.crashed) {
        //: %1 is the game's description, %2 the signal's name.
        const QString text =
            IsCrashSignal(end.signal)
                ? QCoreApplication::translate("MameExit", "MAME crashed while running \"%1\" (%2).")
                //: %1 is the game's description, %2 the signal's name.
                : QCoreApplication::translate(
                      "MameExit", "MAME was ended by a signal while running \"%1\" (%2).");
        return text.arg(start.description, SignalName(end.signal));
    }
    return ExitCodeText(end, start, lines);
}

// The details of a report: how MAME was started and how it ended, with
// its own words.
QString ReportDetails(const ProgramEnd& end, const GameStart& start) {
    //: %1 is the command that started MAME, %2 the folder MAME ran in.
    QString details = QCoreApplication::translate("MameExit", "Command line: %1\nMAME's folder: %2")
                          .arg(start.commandLine, start.folder) +
                      u'\n';
    if (end.crashed && end.signal == 0)
        details += QCoreApplication::translate("MameExit", "Crashed") + u'\n';
    else if (end.crashed)
        //: %1 is the signal's number, %2 its name.
        details += QCoreApplication::translate("MameExit", "Ended by signal %1 (%2)")
                       .arg(QString::number(end.signal), SignalName(end.signal)) +
                   u'\n';
    else
        details += QCoreApplication::translate("MameExit", "Exit code: %1")
                       .arg(QString::number(end.exitCode)) +
                   u'\n';
    if (!end.output.isEmpty())
        details += u'\n' + QCoreApplication::translate("MameExit", "MAME's output:") + u'\n' +
                   QString::fromLocal8Bit(end.output);
    if (!end.errors.isEmpty())
        details += u'\n' + QCoreApplication::translate("MameExit", "MAME's errors:") + u'\n' +
                   QString::fromLocal8Bit(end.errors);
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
