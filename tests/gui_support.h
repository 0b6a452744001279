#pragma once

// Helpers for tests of windows and dialogs: a fixture that builds the
// program's services over a temporary folder, and a way to act on a modal
// dialog once it is open. The main window's own driver is window_driver.h.

#include "platform/dos_file_system.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "test_support.h"
#include "ui/app_services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <functional>
#include <memory>

namespace zarvel::test {

// Gives the offscreen platform the tests' screens, from a test's initMain()
// (before the application is made): a 1280 x 1024 one (the first, where
// windows open) and a 1920 x 1080 one beside it.
inline void UseTestScreens() {
    static QTemporaryDir folder;
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !folder.isValid())
        return;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(R"({"screens": [
        {"name": "first", "x": 0, "y": 0, "width": 1280, "height": 1024,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "second", "x": 1280, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
}

// Under Wine the test runner names the platform on the command line, which
// the screens of UseTestScreens cannot follow, and no fonts are deployed:
// the window opens on Qt's default 800 x 800 screen with other text widths.
// Tests of sizes that need a real screen skip there.
inline bool WithoutTestScreens() {
#ifdef _WIN32
    const QScreen* screen = QGuiApplication::primaryScreen();
    return !screen || screen->availableGeometry().width() < 1280;
#else
    return false;
#endif
}

// Runs act on the modal dialog with this object name as soon as it is open.
// A dialog that never opens within 10 s fails the test; a wait that is still
// pending when its fixture ends (StopWaitingForModals) is dropped, so that it
// cannot act on a later test's dialog.
inline void OnModal(const QString& objectName, std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("zarvelOnModal"));
    timer->setInterval(5);
    auto ticks = std::make_shared<int>(0);
    auto inactive = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, objectName, act, ticks, inactive] {
        QWidget* modal = QApplication::activeModalWidget();
        if (++*ticks > 2000) {
            timer->stop();
            timer->deleteLater();
            QTest::qFail(qPrintable("the dialog " + objectName + " never opened"), __FILE__,
                         __LINE__);
            return;
        }
        if (!modal || modal->objectName() != objectName || !modal->isVisible())
            return;
        // The directory picker opens at once and fills when the folders have
        // been listed off the window's thread: it is acted on as a user
        // sees it once it has filled.
        if (auto* list = modal->findChild<QListWidget*>(QStringLiteral("lstGameDir"));
            list && !list->isEnabled())
            return;
        // A user acts on a dialog that has the keyboard: under load the
        // system activates it a moment after it shows (one never activated
        // is acted on after about a second all the same).
        if (QApplication::activeWindow() != modal && ++*inactive < 200)
            return;
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> open(modal);
        act(modal);
        // A check that failed inside act leaves the dialog open: it is
        // closed, so that the test ends instead of waiting for ever.
        if (QTest::currentTestFailed() && open && open->isVisible())
            open->close();
    });
    timer->start();
}

inline void StopWaitingForModals() {
    for (QTimer* timer :
         qApp->findChildren<QTimer*>(QStringLiteral("zarvelOnModal"), Qt::FindDirectChildrenOnly))
        delete timer;
}

// A settings file, a drive C: and the recording services, all in a
// temporary folder.
struct GuiFixture {
    QTemporaryDir dir;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<RecordingFs> fs;
    // The platform's own file system, which the window gets in place of
    // the recording one once a test names MAME's program as the system
    // does (UseSystemPaths), and the test program's current folder then.
    std::unique_ptr<FileSystem> platformFs;
    QString currentBefore;
    RecordingMessages messages;
    ScriptedChooser chooser;
    FixedClock clock;

    ~GuiFixture() {
        StopWaitingForModals();
        // Asking MAME made MAME's folder the program's current one, which
        // Windows does not let the temporary folder's removal take away.
        if (platformFs)
            QDir::setCurrent(currentBefore);
    }
    GuiFixture() {
        QDir().mkpath(dir.filePath("c"));
        settings = std::make_unique<Settings>(iniPath());
        fs = std::make_unique<RecordingFs>(QMap<QChar, QString>{{u'C', dir.filePath("c")}},
                                           dir.filePath("c"));
    }
    QString iniPath() const { return dir.filePath("ZARVEL.INI"); }
    // The kept files' folder: apart from the settings file, as installed,
    // and not made yet.
    QString keptFolder() const { return dir.filePath("cache/zarvel"); }
    QString host(const QString& rel) const { return dir.filePath("c/" + rel); }
    // For a test that names MAME's program as the system does: on Windows
    // (a path with its drive) the window asks MAME through the platform's
    // own file system, since the recording one stands in for DOS paths and
    // would take C: for the fixture's folder. A Linux path passes through
    // the recording one as it is.
    void UseSystemPaths() {
#ifdef _WIN32
        currentBefore = QDir::currentPath();
        platformFs = CreatePlatformFileSystem({});
#endif
    }
    AppServices services() {
        FileSystem& windowFs = platformFs ? *platformFs : *fs;
        return {*settings, windowFs, messages, chooser, clock, keptFolder()};
    }
};

template <typename T> T* Child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QString::fromLatin1(name));
}

} // namespace zarvel::test
