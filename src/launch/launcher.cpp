#include "launcher.h"

#include "catalogue/catalogue.h"
#include "mame/mame_config.h"
#include "mame/mame_exit.h"
#include "mame/mame_location.h"
#include "options/game_options.h"
#include "options/option_schema.h"
#include "platform/dos_file_system.h"
#include "platform/file_system.h"
#include "platform/program_run.h"
#include "platform/services.h"
#include "settings/names.h"
#include "settings/text_case.h"

#include <QCoreApplication>

namespace zarvel {

namespace {
const QString& kTitle = kProgramTitle;
}

QString MameCommandLine(const QString& directory, const QString& options, const QString& program) {
    return program + u' ' + LowerOneToOne(directory) + u' ' + options;
}

GameOptions GameOptionsFor(OptionSchema& schema, const QStringList& mameRomFolders,
                           const OwnOptions* own, QStringList* problems) {
    schema.LoadOptionSchema(kDefaultSection);
    const QString built = own ? GameOptionArgs(schema.OptionRecords(), *own, problems)
                              : BuildOptionArgs(schema, kDefaultSection);
    // The words keep their blanks (empty parts), so that the options reach
    // MAME exactly as built, the -rompath value aside.
    QStringList words = built.split(u' ');
    GameOptions out;
    const qsizetype option = words.indexOf(QStringLiteral("-rompath"));
    qsizetype value = option + 1;
    while (option >= 0 && value < words.size() && words[value].isEmpty())
        ++value;
    if (option >= 0 && value < words.size()) {
        out.rompath = SearchPath(words[value], mameRomFolders);
        words[value] = QuotedWord(out.rompath);
    }
    out.text = words.join(u' ');
    return out;
}

LaunchResult RunSelectedGame(const QString& mamePath, FileSystem& fs, MessageService& messages,
                             const Catalogue& catalogue, OptionSchema& schema,
                             const QStringList& romFolders) {
    return RunSelectedGame(LocateMame(mamePath, fs), fs, messages, catalogue, schema, romFolders);
}

LaunchResult RunSelectedGame(const MameLocation& mame, FileSystem& fs, MessageService& messages,
                             const Catalogue& catalogue, OptionSchema& schema,
                             const QStringList& romFolders, const GameOptionSets* games) {
    const std::optional<QString> selected = catalogue.SelectedDirectory();
    const OwnOptions own = games && selected ? games->Read(*selected) : OwnOptions();
    QStringList problems = own.problems;
    const QString options = GameOptionsFor(schema, romFolders, &own, &problems).text;
    // A double-click beside the entries reaches here with nothing selected:
    // nothing is started and nothing is said.
    if (!catalogue.SelectedKey())
        return {};
    const MameFolder entered = EnterMameFolder(mame, fs);
    if (entered.entered != MameDirectory::Entered) {
        messages.Show(kTitle, MameDirectoryMessage(entered.entered), MessageIcon::Stop);
        return {};
    }
    const QString directory = catalogue.SelectedDirectory().value_or(QString());
    // What of the game's own options cannot be used is said, and the game
    // starts without it: Default's options stand there.
    if (!problems.isEmpty())
        messages.Show(
            kTitle,
            //: %1 is the game's description, %2 the options left out, one a line.
            QCoreApplication::translate("Launcher", "Some of the game options of %1 in the "
                                                    "settings file were left out:\n\n%2")
                .arg(catalogue.SelectedDescription().value_or(directory), problems.join(u'\n')),
            MessageIcon::Exclamation);
    const QString commandLine = MameCommandLine(directory, options, mame.commandWord);
    const StartResult started = fs.StartProgramIn(commandLine, entered.folder);
    if (!started) {
        messages.Show(kTitle,
                      started.ours ? started.reason
                                   : QCoreApplication::translate("Launcher",
                                                                 "MAME could not be started.\n\n%1")
                                         .arg(started.reason),
                      MessageIcon::Stop);
        return {};
    }
    if (!started.run)
        return {true, nullptr};
    // Zarvel does not wait for MAME: when MAME ends, whenever that is, a
    // failure is explained in a window that does not block the main one.
    GameStart start;
    start.description = catalogue.SelectedDescription().value_or(QString());
    start.machine = LowerOneToOne(directory);
    start.folder = MameFolderText(mame, entered.folder, fs);
    start.commandLine = commandLine;
    start.optionRecords = schema.OptionRecords();
    start.romFolders = romFolders;
    QObject::connect(started.run, &ProgramRun::ended, started.run,
                     [&messages, start](const ProgramEnd& end) {
                         if (const auto report = ExplainMameExit(end, start))
                             messages.ShowReport(kTitle, report->text, report->details);
                     });
    return {true, started.run};
}

} // namespace zarvel
