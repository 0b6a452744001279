#include "platform/platform.h"
#include "platform/services.h"
#include "settings/settings.h"
#include "shell/main_window.h"
#include "ui/artwork.h"
#include "ui/qt_services.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvel"));
    QApplication::setApplicationVersion(QStringLiteral(ZARVEL_VERSION));
    QApplication::setWindowIcon(zarvel::ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);

    // The settings file lives beside the executable and is named after it.
    const QString executable = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    zarvel::Settings settings(zarvel::IniFilePathFor(executable, QDir::separator()));

    const auto fs = zarvel::CreatePlatformFileSystem(zarvel::ReadDriveMap(settings));
    zarvel::QtMessageService messages;
    zarvel::QtFileChooser chooser(*fs);
    zarvel::SystemClock clock;
    zarvel::MainWindow window({settings, *fs, messages, chooser, clock});
    messages.SetReportOwner(&window);
    window.StartUp();
    window.show();
    return app.exec();
}
