#include "launcher.h"

#include "catalogue/catalogue.h"
#include "options/option_schema.h"
#include "platform/file_system.h"
#include "platform/services.h"
#include "settings/text_case.h"

namespace zarvel {

namespace {
const QString kTitle = QStringLiteral("Zarvel");
}

int EnterMameDirectory(const QString& path, FileSystem& fs) {
    if (path.size() < 10)
        return -2;
    const QString drive = path.left(2);
    const QString folder = path.mid(2).chopped(8);
    if (!fs.ChangeDrive(drive))
        return -1;
    if (!fs.ChangeDirectory(folder))
        return -2;
    return 0;
}

QString MameCommandLine(const QString& directory, const QString& options) {
    return QStringLiteral("mame ") + LowerOneToOne(directory) + u' ' + options;
}

void RunSelectedGame(const QString& mamePath, FileSystem& fs, MessageService& messages,
                     const Catalogue& catalogue, OptionSchema& schema) {
    const QString options = BuildOptionArgs(schema, QStringLiteral("Default"));
    // A double-click beside the entries reaches here with nothing selected:
    // nothing is started and nothing is said.
    if (!catalogue.SelectedKey())
        return;
    switch (EnterMameDirectory(mamePath, fs)) {
    case -1:
        messages.Show(kTitle, QStringLiteral("Invalid MAME drive letter. Check Setup."),
                      MessageIcon::Stop);
        return;
    case -2:
        messages.Show(kTitle, QStringLiteral("MAME path not found. Check Setup."),
                      MessageIcon::Stop);
        return;
    default:
        break;
    }
    const QString directory = catalogue.SelectedDirectory().value_or(QString());
    const StartResult started = fs.StartProgram(MameCommandLine(directory, options));
    if (!started)
        messages.Show(kTitle,
                      QStringLiteral("MAME could not be started.\n\n%1").arg(started.reason),
                      MessageIcon::Stop);
}

} // namespace zarvel
