#include "platform/platform.h"
#include "platform/services.h"
#include "platform/termination.h"
#include "platform/translations.h"
#include "settings/names.h"
#include "settings/settings.h"
#include "settings/settings_place.h"
#include "shell/main_window.h"
#include "ui/artwork.h"
#include "ui/qt_services.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>
#include <memory>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The settings file read and parsed on a thread of its own while Qt
// connects to the desktop: with a large catalogue the parse takes about as
// long. Where the program turns out to be another file than the system
// said before QApplication existed, main reads the right one instead.
struct EarlySettings {
    std::unique_ptr<zarvel::Settings> settings;
    std::thread reading;
    void Finish() {
        if (reading.joinable())
            reading.join();
    }
};

EarlySettings StartReadingSettings() {
    EarlySettings early;
    const QString program = QDir::toNativeSeparators(zarvel::RunningProgramPath());
    if (program.isEmpty())
        return early;
    early.settings = std::make_unique<zarvel::Settings>(
        zarvel::ChooseSettingsPlace(program, zarvel::UserSettingsFolder(),
                                    zarvel::SystemProgramFolders())
            .path);
    early.reading = std::thread([&file = early.settings->file()] { file.ReadAhead(); });
    return early;
}

} // namespace

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // Large buffers (the settings file's text, its parse, the saved bytes)
    // are mapped on their own and go back to the system when freed, instead
    // of staying in the heap once the C library has raised its threshold.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    EarlySettings early = StartReadingSettings();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvel"));
    QApplication::setApplicationVersion(QStringLiteral(ZARVEL_VERSION));
    QApplication::setWindowIcon(zarvel::ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    early.Finish();

    // The settings file lives beside the executable and is named after it;
    // a program installed in a system folder keeps it in the user's
    // configuration folder instead, made from the sample at the first start.
    const QString executable = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    const zarvel::SettingsPlace place = zarvel::ChooseSettingsPlace(
        executable, zarvel::UserSettingsFolder(), zarvel::SystemProgramFolders());
    // A file that could not be made is said by the window's start, with
    // any other reason the settings cannot be saved.
    (void)zarvel::MakeInstalledSettings(place,
                                        zarvel::IniFilePathFor(executable, QDir::separator()));
    if (!early.settings || early.settings->IniFilePath() != place.path)
        early.settings = std::make_unique<zarvel::Settings>(place.path);
    zarvel::Settings& settings = *early.settings;
    // The texts follow the desktop's language unless Help > Language chose
    // one; they are in place before the first window is made.
    zarvel::InstallStartLanguage(
        settings.ReadIniValue(zarvel::kWindowSection, zarvel::kLanguageKey));

    const auto fs = zarvel::CreatePlatformFileSystem(zarvel::ReadDriveMap(settings));
    zarvel::QtMessageService messages;
    zarvel::QtFileChooser chooser(*fs);
    zarvel::SystemClock clock;
    // MAME's answers that Zarvel keeps go to the user's cache folder when
    // installed, beside the settings file when portable.
    zarvel::MainWindow window({settings, *fs, messages, chooser, clock,
                               zarvel::KeptFilesFolder(place, zarvel::UserCacheFolder())});
    messages.SetReportOwner(&window);
    // A logout or a shutdown ends Zarvel as Exit does: the session is saved.
    // One that comes while a start-up question is open ends it at once.
    zarvel::TerminationWatch termination;
    QObject::connect(&termination, &zarvel::TerminationWatch::requested, &window,
                     &zarvel::MainWindow::EndSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.EndSession(); });
    if (!window.StartUp())
        return 0;
    window.show();
    return app.exec();
}
