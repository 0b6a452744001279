#include "platform/file_stamp.h"
#include "platform/write_lock.h"
#include "shell/game_library.h"
#include "shell/main_window.h"
#include "ui/center_form.h"
#include "ui/eliding_label.h"
#include "ui/save_failure.h"
#include "window_driver.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace zarvel;

namespace {

// The settings file as saved, less the main window's own section at its end.
QByteArray SavedWithoutWindow(const QString& path) {
    const QByteArray bytes = test::ReadBytes(path);
    const qsizetype window = bytes.indexOf("[Window]\r\n");
    return window < 0 ? bytes : bytes.left(window);
}

} // namespace
using namespace zarvel::test;

namespace {

const QByteArray kPathAndGames = "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n"
                                 "[Games]\r\nITEM0=Alpha;ALPHA;\r\n"
                                 "ITEM1=Bravo;BRAVO;\r\nITEM2=END\r\n";

void Click(QWidget* dialog, const char* button) {
    QPushButton* b = Child<QPushButton>(dialog, button);
    QVERIFY(b);
    b->click();
}

// Default options of the three kinds, two of them on.
const QByteArray kGameOptionsIni = kPathAndGames +
                                   "[Default]\r\n"
                                   "ITEM0=1;Window mode;1;1;Run in a window;-window\r\n"
                                   "ITEM1=4;Video;1;0;-video;Soft;soft;OpenGL;opengl\r\n"
                                   "ITEM2=5;Frame skip;0;2;0;10;-frameskip\r\n";

// Opens Edit > Game Options for the selected game and lets act change it
// before OK.
void SetGameOptions(MainWindow& w, const std::function<void(QWidget*)>& act) {
    bool opened = false;
    OnModal(QStringLiteral("frmGameOptions"), [&](QWidget* dialog) {
        opened = true;
        act(dialog);
        Click(dialog, "cmdOk");
    });
    w.findChild<QAction*>(QStringLiteral("M_EditGameOptions"))->trigger();
    QVERIFY(opened);
}

// Selects option row of the dialog and makes it the game's own.
void MakeOwn(QWidget* dialog, int row) {
    auto* list = Child<QListWidget>(dialog, "lstOptionsMenu");
    list->setCurrentRow(row);
    auto* asDefault = Child<QCheckBox>(dialog, "chkAsDefault");
    QVERIFY(asDefault->isVisible() && asDefault->isChecked());
    asDefault->click();
    QVERIFY(!asDefault->isChecked());
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
public:
    // The tests' screens (UseTestScreens), given to the offscreen platform.
    static void initMain() { UseTestScreens(); }

private slots:
    void centerFormPosition_data();
    void centerFormPosition();
    void firstStartWithoutSettingsFile();
    void exitsSaveOnce_data();
    void exitsSaveOnce();
    void menusHaveDistinctAccessKeys();
    void failedExitSaveLetsTheUserChoose_data();
    void failedExitSaveLetsTheUserChoose();
    void settingsFileThatIsAPipeIsNotRead();
    void heldLockAtExitKeepsTheWindowAlive();
    void recordWithNulIsSavedAsItWasRead();
    void selectionEnablesCommands();
    void disabledShortcutsDoNothing();
    void enterStartsTheGameOnce();
    void everyMoveInTheListSelects_data();
    void everyMoveInTheListSelects();
    void clickOnTheSelectedGameShowsItsPreviewAgain();
    void jpegPreviewWithoutAJpegReaderSaysSo();
    void autoScanKeepsSelectionAndTopGame();
    void setupDialogRules();
    void setupKeysOnFocusedButtons();
    void reportSaveFailure();
    void aboutBox();
    void controlsHaveAccessibleNames();
    void firstWindowShowsTheGames_data();
    void firstWindowShowsTheGames();
    void emptyCatalogueSaysWhatToDo_data();
    void emptyCatalogueSaysWhatToDo();
    void gameOptionsReachTheCommandLine_data();
    void gameOptionsReachTheCommandLine();
    void gameOptionsFollowTheGame();
    void ownOptionsAreMarked_data();
    void ownOptionsAreMarked();
    void biosChosenInTheDialogReachesMame();
    void damagedGameOptionsAreLeftOut();

private:
    struct Window {
        GuiFixture fx;
        WindowDriver d{fx};
        std::unique_ptr<MainWindow>& w = d.w;
    };
    // A main window over a settings file with a path and two games.
    std::unique_ptr<Window> Started(const QByteArray& ini = kPathAndGames,
                                    const SessionTuning& tuning = {}) {
        auto win = std::make_unique<Window>();
        WriteBytes(win->fx.iniPath(), ini);
        win->d.tuning = tuning;
        win->d.Start();
        return win;
    }
    static QPushButton* Button(MainWindow& w, const char* name) {
        return Child<QPushButton>(&w, name);
    }
    static QAction* Action(MainWindow& w, const char* name) {
        return w.findChild<QAction*>(QString::fromLatin1(name));
    }
    static void Select(MainWindow& w, int row) {
        auto* list = Child<QTreeView>(&w, "lstGames");
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

void MainWindowTest::centerFormPosition_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("main window") << QSize(9600, 7200) << QSize(6135, 4335) << QPoint(1733, 893);
    QTest::newRow("about box") << QSize(9600, 7200) << QSize(3855, 1800) << QPoint(2873, 2160);
    QTest::newRow("taller than 85%")
        << QSize(9600, 7200) << QSize(6000, 6500) << QPoint(1800, -190);
    QTest::newRow("wider than the screen")
        << QSize(9600, 7200) << QSize(9999, 100) << QPoint(-199, 3010);
    QTest::newRow("halves taken apart") << QSize(9601, 7201) << QSize(3, 3) << QPoint(4799, 3059);
}

void MainWindowTest::centerFormPosition() {
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(CenterFormPosition(screen.width(), screen.height(), window.width(), window.height()),
             expected);
}

void MainWindowTest::firstStartWithoutSettingsFile() {
    GuiFixture fx;
    WindowDriver d(fx);
    MainWindow& w = d.Make();
    bool setupShownFirst = false;
    OnModal("frmSetup", [&](QWidget* setup) {
        setupShownFirst = !w.isVisible();
        Click(setup, "cmdCancel");
    });
    w.StartUp();
    w.show();
    QVERIFY(setupShownFirst);
    QVERIFY(!Button(w, "cmdAuto")->isEnabled());
    QCOMPARE(w.session().catalogue().Count(), 0);
    QVERIFY(!QFile::exists(fx.iniPath())); // nothing is written while running
    Button(w, "cmdExit")->click();
    QCOMPARE(SavedWithoutWindow(fx.iniPath()),
             QByteArray("[Setup]\r\nMAMEPath=\r\n[Games]\r\nITEM0=END\r\n"));
}

void MainWindowTest::exitsSaveOnce_data() {
    QTest::addColumn<QString>("exit");
    QTest::newRow("Exit button") << "button";
    QTest::newRow("File > Exit (Ctrl+X)") << "menu";
    QTest::newRow("File > Exit (Ctrl+Q)") << "quit";
    QTest::newRow("close box") << "close";
}

void MainWindowTest::exitsSaveOnce() {
    QFETCH(QString, exit);
    auto win = Started();
    MainWindow& w = *win->w;
    w.session().catalogue().AddGame("Charlie", "CHARLIE", "");
    if (exit == u"button")
        Button(w, "cmdExit")->click();
    else if (exit == u"menu")
        QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
    else if (exit == u"quit")
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    else
        w.close();
    QVERIFY(!w.isVisible());
    const QByteArray saved =
        "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n[Games]\r\nITEM0=Alpha;ALPHA;\r\n"
        "ITEM1=Bravo;BRAVO;\r\nITEM2=Charlie;CHARLIE;\r\nITEM3=END\r\n";
    QCOMPARE(SavedWithoutWindow(win->fx.iniPath()), saved);
    // The other exits after the first write nothing more.
    const FileStamp stamp = ReadFileStamp(win->fx.iniPath());
    w.ShutDown();
    w.close();
    Button(w, "cmdExit")->click();
    QCOMPARE(ReadFileStamp(win->fx.iniPath()), stamp);
}

// Within each menu (View > Sort By too) no two entries share an access key.
void MainWindowTest::menusHaveDistinctAccessKeys() {
    auto win = Started();
    const QList<QMenu*> menus = win->w->menuBar()->findChildren<QMenu*>();
    QVERIFY(menus.size() >= 5);
    for (const QMenu* menu : menus) {
        QStringList keys;
        for (const QAction* action : menu->actions()) {
            const QString key = QKeySequence::mnemonic(action->text()).toString();
            QVERIFY2(key.isEmpty() || !keys.contains(key),
                     qPrintable(menu->title() + ": " + action->text()));
            keys << key;
        }
    }
}

void MainWindowTest::recordWithNulIsSavedAsItWasRead() {
    auto win =
        Started(QByteArray("[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n[Games]\r\nITEM0=Bad") +
                '\0' + "x;BAD;\r\nITEM1=END\r\n");
    win->w->session().catalogue().AddGame("New", "NEW", "");
    Button(*win->w, "cmdExit")->click();
    QCOMPARE(win->fx.messages.texts(), QStringList());
    // The record nobody changed keeps its NUL and everything after it.
    QCOMPARE(SavedWithoutWindow(win->fx.iniPath()),
             QByteArray("[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n[Games]\r\nITEM0=Bad") + '\0' +
                 "x;BAD;\r\nITEM1=New;NEW;\r\nITEM2=END\r\n");
}

void MainWindowTest::failedExitSaveLetsTheUserChoose_data() {
    QTest::addColumn<QString>("cause");
    QTest::newRow("read-only file") << "immutable";
    QTest::newRow("full disk") << "full";
}

void MainWindowTest::failedExitSaveLetsTheUserChoose() {
    QFETCH(QString, cause);
    auto win = std::make_unique<Window>();
    GuiFixture& fx = win->fx;
    QString ini = fx.iniPath();
    std::function<void(bool)> fail; // makes the save fail, or lets it go through
    const QString mount = fx.dir.filePath("small");
    if (cause == u"full") {
#ifdef _WIN32
        QSKIP("a small disk is made by mounting a tmpfs, which Windows has not");
#else
        if (::geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root");
#endif
        QDir().mkpath(mount);
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mount}) != 0)
            QSKIP("cannot mount a small tmpfs here");
        ini = mount + "/ZARVEL.INI";
        fx.settings = std::make_unique<Settings>(ini);
        fail = [mount](bool on) {
            if (on) {
                QFile filler(mount + "/filler");
                filler.open(QIODevice::WriteOnly);
                while (filler.write(QByteArray(4096, 'x')) > 0) {
                }
            } else {
                QFile::remove(mount + "/filler");
            }
        };
    } else {
        fail = [ini](bool on) { SetImmutable(ini, on); };
    }
    const auto unmount = qScopeGuard([&] {
        if (cause == u"full")
            QProcess::execute("umount", {mount});
    });
    WriteBytes(ini, "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n[Games]\r\nITEM0=END\r\n");
    const QByteArray before = ReadBytes(ini);
    MainWindow& w = win->d.Make();
    w.StartUp();
    w.show();
    w.session().catalogue().AddGame("Charlie", "CHARLIE", "");
    fail(true);
    if (cause == u"immutable" && Settings(ini).WriteIniValue("Probe", "k", "v"))
        QSKIP("chattr +i is not available here");

    // Go back: the window stays, with the session's work, and takes commands.
    Button(w, "cmdExit")->click();
    QCOMPARE(fx.messages.shown.size(), 1);
    QVERIFY(fx.messages.shown[0].text.startsWith("Settings could not be saved to " + ini));
    QCOMPARE(fx.messages.shown[0].icon, MessageIcon::Stop);
    QCOMPARE(fx.messages.asked[0], QStringList({"&Try Again", "&Quit Without Saving", "&Go Back"}));
    QVERIFY(w.isVisible());
    QVERIFY(Button(w, "cmdAdd")->isEnabled());
    QCOMPARE(w.session().catalogue().Count(), 1);
    QCOMPARE(ReadBytes(ini), before);

    // Try again once the cause is gone: everything is saved and the program ends.
    fx.messages.answerWith = [&] {
        fail(false);
        return 0;
    };
    w.close();
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(fx.messages.shown.size(), 2);
    QCOMPARE(SavedWithoutWindow(ini),
             QByteArray("[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n[Games]\r\n"
                        "ITEM0=Charlie;CHARLIE;\r\nITEM1=END\r\n"));
}

void MainWindowTest::settingsFileThatIsAPipeIsNotRead() {
    GuiFixture fx;
#ifdef _WIN32
    QSKIP("Windows has no named pipes in folders");
#else
    QVERIFY(::mkfifo(QFile::encodeName(fx.iniPath()).constData(), 0666) == 0);
    WindowDriver d(fx);
    MainWindow& w = d.Make();
    OnModal("frmSetup", [](QWidget* setup) { Click(setup, "cmdCancel"); });
    w.StartUp(); // returns: nothing waits for a writer on the pipe
    QCOMPARE(fx.messages.shown.size(), 1);
    QVERIFY(
        fx.messages.shown[0].text.startsWith("Settings could not be read from " + fx.iniPath()));
    QVERIFY(fx.messages.shown[0].text.contains("not a regular file"));
    // Nor is it replaced at exit; the user may leave without saving.
    fx.messages.answers = {1};
    w.ShutDown();
    QCOMPARE(fx.messages.shown.size(), 2);
    QVERIFY(QFileInfo(fx.iniPath()).isFile() == false);
#endif
}

void MainWindowTest::heldLockAtExitKeepsTheWindowAlive() {
    SessionTuning tuning;
    tuning.lockWaitMs = 400;
    auto win = Started(kPathAndGames, tuning);
    MainWindow& w = *win->w;
    w.session().catalogue().AddGame("Charlie", "CHARLIE", "");
    WriteLock::Outcome outcome{};
    auto held = WriteLock::Acquire(win->fx.iniPath(), 0, &outcome);
    QCOMPARE(outcome, WriteLock::Outcome::Locked);

    // The save waits in the event loop: timers run, the window says why.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(w.isVisible());
    QTRY_VERIFY(w.statusBar()->currentMessage().startsWith("Waiting for another program"));
    QTRY_VERIFY(ticks >= 2);
    QVERIFY(!Button(w, "cmdAdd")->isEnabled()); // no commands while it waits

    // Too long: the user is asked; once the other program lets go, try again.
    win->fx.messages.answerWith = [&] {
        held.reset();
        return 0;
    };
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(win->fx.messages.shown.size(), 1);
    QVERIFY(win->fx.messages.shown[0].text.contains("locked for too long"));
    QVERIFY(ReadBytes(win->fx.iniPath()).contains("ITEM2=Charlie;CHARLIE;"));
}

void MainWindowTest::selectionEnablesCommands() {
    auto win = Started();
    MainWindow& w = *win->w;
    const auto commands = [&] {
        return QList<bool>{Button(w, "cmdRun")->isEnabled(), Button(w, "cmdEdit")->isEnabled(),
                           Action(w, "M_Edit(1)")->isEnabled(), Button(w, "cmdRemove")->isEnabled(),
                           Action(w, "M_Edit(2)")->isEnabled()};
    };
    const QList<bool> off(5, false), on(5, true);
    QCOMPARE(commands(), off);
    QVERIFY(Button(w, "cmdAdd")->isEnabled() && Button(w, "cmdAuto")->isEnabled());

    // A list that merely gets the focus selects nothing.
    auto* list = Child<QTreeView>(&w, "lstGames");
    list->setFocus(Qt::TabFocusReason);
    QCOMPARE(commands(), off);

    // Clicking an entry, then moving with the keyboard, selects.
    auto* picture = Child<QLabel>(&w, "imgGamePrev");
    QVERIFY(!picture->pixmap().isNull()); // the start-up picture
    Select(w, 1);
    QCOMPARE(commands(), on);
    QCOMPARE(w.session().catalogue().SelectedDescription(), std::optional<QString>("Bravo"));
    QVERIFY(picture->pixmap().isNull()); // no preview path clears the picture
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(w.session().catalogue().SelectedDescription(), std::optional<QString>("Alpha"));

    // Delete: no question, no selection afterwards, and the preview shows
    // nothing rather than the game that is gone.
    picture->setPixmap(QPixmap(4, 4));
    QTest::keyClick(&w, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(w.session().catalogue().Count(), 1);
    QCOMPARE(w.session().catalogue().DescriptionAt(0), QStringLiteral("Bravo"));
    QCOMPARE(commands(), off);
    QVERIFY(picture->pixmap().isNull());
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    QVERIFY(win->fx.messages.shown.isEmpty());
}

void MainWindowTest::disabledShortcutsDoNothing() {
    auto win = Started();
    MainWindow& w = *win->w;
    bool editorOpened = false;
    OnModal("frmAdd", [&](QWidget* d) {
        editorOpened = true;
        Click(d, "cmdCancel");
    });
    QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::qWait(50);
    QVERIFY(!editorOpened);
    QCOMPARE(w.session().catalogue().Count(), 2);
    // Once a game is selected, Ctrl+E opens the editor.
    Select(w, 0);
    QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(editorOpened);
}

void MainWindowTest::enterStartsTheGameOnce() {
    auto win = Started();
    QDir().mkpath(win->fx.host("MAME"));
    MainWindow& w = *win->w;
    auto* list = Child<QTreeView>(&w, "lstGames");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(win->fx.fs->commands.isEmpty());
    Select(w, 1);
    QTest::keyClick(list, Qt::Key_Return);
    // No section "Default" in this settings file: the sample's options.
    const QString options = " -window -skip_gameinfo ";
    QCOMPARE(win->fx.fs->commands, QStringList({"mame bravo" + options}));
    // A double-click selects the entry and starts it once.
    const QRect rect = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(win->fx.fs->commands, QStringList({"mame bravo" + options, "mame alpha" + options}));
    // Enter on another focused button presses that button, not Run.
    Button(w, "cmdAuto")->setFocus();
    QTest::keyClick(Button(w, "cmdAuto"), Qt::Key_Return);
    QCOMPARE(win->fx.fs->commands.size(), 2);
}

// Many new games arrive as one reset of the list: the selected game stays
// selected without being chosen again (no second preview message), and the
// game at the top of the list stays there.
void MainWindowTest::autoScanKeepsSelectionAndTopGame() {
    QByteArray ini = "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n[Games]\r\n";
    for (int i = 0; i < 200; ++i)
        ini += QStringLiteral("ITEM%1=Game %2;G%2;C:\\MISSING.BMP\r\n")
                   .arg(i)
                   .arg(i, 3, 10, QChar(u'0'))
                   .toLatin1();
    ini += "ITEM200=END\r\n";
    auto win = Started(ini);
    MainWindow& w = *win->w;
    QDir().mkpath(win->fx.host("MAME"));
    QFile(win->fx.host("MAME/MAME.EXE")).open(QIODevice::WriteOnly);
    for (int i = 0; i < 100; ++i) // "Arcade ..." sorts before every "Game ..."
        QDir().mkpath(win->fx.host(QStringLiteral("MAME/arcade%1").arg(i, 3, 10, QChar(u'0'))));

    auto* list = Child<QTreeView>(&w, "lstGames");
    list->scrollTo(list->model()->index(150, 0), QAbstractItemView::PositionAtTop);
    Select(w, 150);
    QCOMPARE(win->fx.messages.shown.size(), 1); // the preview is missing
    const QString top = list->indexAt(QPoint(1, 1)).data().toString();
    QCOMPARE(top, "Game 150");

    QTest::mouseClick(Button(w, "cmdAuto"), Qt::LeftButton);
    QTRY_COMPARE(list->model()->rowCount(), 300);
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().data().toString(), "Game 150");
    QCOMPARE(list->currentIndex().row(), 250);
    QCOMPARE(list->indexAt(QPoint(1, 1)).data().toString(), top);
    // No second preview message. (The scan's new games are checked next;
    // this test's MAME cannot start, which is said too.)
    QCOMPARE(std::count_if(win->fx.messages.shown.cbegin(), win->fx.messages.shown.cend(),
                           [](const auto& m) { return m.text.contains(u"preview"); }),
             1);
    QVERIFY(Button(w, "cmdRun")->isEnabled());
}

void MainWindowTest::everyMoveInTheListSelects_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::newRow("typed letter") << 0 << 0 << "c"
                                  << "Charlie";
    QTest::newRow("typed letter, upper case") << 0 << 0 << "B"
                                              << "Bravo";
    QTest::newRow("down") << 0 << int(Qt::Key_Down) << ""
                          << "Bravo";
    QTest::newRow("up") << 2 << int(Qt::Key_Up) << ""
                        << "Bravo";
    QTest::newRow("end") << 0 << int(Qt::Key_End) << ""
                         << "Charlie";
    QTest::newRow("home") << 2 << int(Qt::Key_Home) << ""
                          << "Alpha";
    QTest::newRow("page down") << 0 << int(Qt::Key_PageDown) << ""
                               << "Charlie";
    QTest::newRow("page up") << 2 << int(Qt::Key_PageUp) << ""
                             << "Alpha";
}

void MainWindowTest::everyMoveInTheListSelects() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    auto win = Started("[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n"
                       "[Games]\r\nITEM0=Alpha;ALPHA;\r\nITEM1=Bravo;BRAVO;\r\n"
                       "ITEM2=Charlie;CHARLIE;C:\\none.bmp\r\nITEM3=END\r\n");
    QDir().mkpath(win->fx.host("MAME"));
    MainWindow& w = *win->w;
    auto* list = Child<QTreeView>(&w, "lstGames");
    Select(w, start);
    win->fx.messages.shown.clear();
    if (text.isEmpty())
        QTest::keyClick(list, Qt::Key(key));
    else // the keyboard search reads the event's text
        QTest::keyClick(list, text.at(0).toLatin1());
    QCOMPARE(w.session().catalogue().SelectedDescription(), std::optional<QString>(selected));
    // Everything a selection does: the preview is asked for (Charlie's is
    // missing), and Enter starts the game that is now selected.
    QCOMPARE(win->fx.messages.shown.size(), selected == u"Charlie" ? 1 : 0);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(win->fx.fs->commands,
             QStringList({"mame " + selected.toLower() + " -window -skip_gameinfo "}));
}

void MainWindowTest::jpegPreviewWithoutAJpegReaderSaysSo() {
    if (QImageReader::supportedImageFormats().contains("jpeg"))
        QSKIP("this Qt reads JPEG pictures (the Windows build's does not)");
    auto win = Started("[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n"
                       "[Games]\r\nITEM0=Alpha;ALPHA;C:\\alpha.jpg\r\nITEM1=END\r\n");
    WriteBytes(win->fx.host("alpha.jpg"), QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10));
    Select(*win->w, 0);
    QCOMPARE(win->fx.messages.shown.size(), 1);
    QVERIFY2(win->fx.messages.shown[0].text.contains("is a JPEG picture"),
             qPrintable(win->fx.messages.shown[0].text));
}

void MainWindowTest::clickOnTheSelectedGameShowsItsPreviewAgain() {
    auto win = Started("[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n"
                       "[Games]\r\nITEM0=Alpha;ALPHA;C:\\alpha.bmp\r\nITEM1=END\r\n");
    MainWindow& w = *win->w;
    auto* picture = Child<QLabel>(&w, "imgGamePrev");
    Select(w, 0);
    QCOMPARE(win->fx.messages.texts(), QStringList({"Game preview not found."}));
    // The user puts the picture in place and clicks the game again.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(win->fx.host("alpha.bmp")));
    Select(w, 0);
    QCOMPARE(win->fx.messages.shown.size(), 1);
    QCOMPARE(picture->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    // Deleted again: the next click says so.
    QFile::remove(win->fx.host("alpha.bmp"));
    Select(w, 0);
    QCOMPARE(win->fx.messages.shown.size(), 2);
}

void MainWindowTest::setupDialogRules() {
    auto win = Started("[Setup]\r\nMAMEPath=C:\\OLD\\MAME.EXE\r\n");
    MainWindow& w = *win->w;
    GuiFixture& fx = win->fx;

    // "..." starts from the stored path, not from what is typed; a cancelled
    // chooser keeps the box; OK takes the box's text as it stands.
    fx.chooser.answers = {std::nullopt, QString("C:\\NEW\\MAME.EXE")};
    OnModal("frmSetup", [&](QWidget* d) {
        auto* box = Child<QLineEdit>(d, "txtMAMEPath");
        QCOMPARE(box->text(), QStringLiteral("C:\\OLD\\MAME.EXE"));
        box->setText("typed");
        Click(d, "cmdBrowse");
        QCOMPARE(box->text(), QStringLiteral("typed"));
        Click(d, "cmdBrowse");
        QCOMPARE(box->text(), QStringLiteral("C:\\NEW\\MAME.EXE"));
        Click(d, "cmdOk");
    });
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(fx.chooser.asked.size(), 2);
    QCOMPARE(fx.chooser.asked[0].initialFileName, QStringLiteral("C:\\OLD\\MAME.EXE"));
    QCOMPARE(fx.chooser.asked[0].title, QStringLiteral("MAME Path"));
    // MAME's program has no extension here: the chooser adds none, and gives
    // the path as the system writes it, MAME.EXE of the DOS layout aside.
#ifdef _WIN32
    QCOMPARE(fx.chooser.asked[0].defaultExtension, QStringLiteral("EXE"));
#else
    QCOMPARE(fx.chooser.asked[0].defaultExtension, QString());
    QVERIFY(fx.chooser.asked[0].systemPaths);
    QCOMPARE(fx.chooser.asked[0].dosName, QStringLiteral("MAME.EXE"));
#endif
    QCOMPARE(w.session().mame().Path(), QStringLiteral("C:\\NEW\\MAME.EXE"));
    // Not written until the program ends.
    QCOMPARE(fx.settings->ReadIniValue("Setup", "MAMEPath"), QStringLiteral("C:\\OLD\\MAME.EXE"));

    // A picked name, then Cancel: nothing changes.
    fx.chooser.answers = {QString("C:\\OTHER\\MAME.EXE")};
    OnModal("frmSetup", [&](QWidget* d) {
        Click(d, "cmdBrowse");
        Click(d, "cmdCancel");
    });
    Action(w, "M_File(0)")->trigger();
    QCOMPARE(fx.chooser.asked.size(), 3);
    QCOMPARE(w.session().mame().Path(), QStringLiteral("C:\\NEW\\MAME.EXE"));

    // OK with an empty box empties the path and leaves Auto Scan as it was.
    OnModal("frmSetup", [&](QWidget* d) {
        Child<QLineEdit>(d, "txtMAMEPath")->clear();
        QTest::keyClick(Child<QLineEdit>(d, "txtMAMEPath"), Qt::Key_Return); // Enter presses OK
    });
    Action(w, "M_File(0)")->trigger();
    QCOMPARE(w.session().mame().Path(), QString());
    QVERIFY(Button(w, "cmdAuto")->isEnabled());
    Button(w, "cmdExit")->click();
    QCOMPARE(fx.settings->ReadIniEntry("Setup", "MAMEPath"), QString());
}

void MainWindowTest::setupKeysOnFocusedButtons() {
    auto win = Started("[Setup]\r\nMAMEPath=C:\\OLD\\MAME.EXE\r\n");
    MainWindow& w = *win->w;
    // Enter on a focused Cancel, and Enter on "...", never take the typed path.
    int opened = 0;
    for (const char* button : {"cmdCancel", "cmdBrowse"}) {
        OnModal("frmSetup", [&](QWidget* d) {
            ++opened;
            Child<QLineEdit>(d, "txtMAMEPath")->setText("C:\\TYPED\\MAME.EXE");
            auto* b = Child<QPushButton>(d, button);
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Return);
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Escape);
        });
        Action(w, "M_File(0)")->trigger();
        QCOMPARE(w.session().mame().Path(), QStringLiteral("C:\\OLD\\MAME.EXE"));
    }
    QCOMPARE(opened, 2);
    QCOMPARE(win->fx.chooser.asked.size(), 1);
    // Enter in the text box presses OK.
    OnModal("frmSetup", [&](QWidget* d) {
        auto* box = Child<QLineEdit>(d, "txtMAMEPath");
        box->setText("C:\\NEW\\MAME.EXE");
        QTest::keyClick(box, Qt::Key_Return);
    });
    Action(w, "M_File(0)")->trigger();
    QCOMPARE(w.session().mame().Path(), QStringLiteral("C:\\NEW\\MAME.EXE"));
}

void MainWindowTest::reportSaveFailure() {
    RecordingMessages messages;
    ReportSaveFailure(messages, WriteResult::Failure("/x/ZARVEL.INI", "The file is read-only."));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].title, QStringLiteral("Zarvel"));
    // The path as the system writes paths.
    QVERIFY(messages.shown[0].text.startsWith("Settings could not be saved to " +
                                              QDir::toNativeSeparators("/x/ZARVEL.INI")));
    QVERIFY(messages.shown[0].text.contains("The file is read-only."));
    QCOMPARE(messages.shown[0].icon, MessageIcon::Stop);
    ReportSaveFailure(messages, WriteResult{});
    QCOMPARE(messages.shown.size(), 1);
}

void MainWindowTest::aboutBox() {
    auto win = Started();
    QStringList texts;
    OnModal("frmAbout", [&](QWidget* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("About Zarvel"));
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
            texts << Child<QLabel>(d, name)->text();
        Click(d, "cmdOk");
    });
    Action(*win->w, "M_Help(0)")->trigger();
    QCOMPARE(texts.size(), 4);
    QVERIFY(texts[0].startsWith("Zarvel "));
    // Only true facts: no invented contacts.
    for (const QString& text : texts)
        QVERIFY2(!text.contains("example.org"), qPrintable(text));
    QCOMPARE(texts[2], "Built with Qt " + QString::fromLatin1(qVersion()));
}

void MainWindowTest::controlsHaveAccessibleNames() {
    auto win = Started();
    MainWindow& w = *win->w;
    const QMap<QString, QString> expected = {
        {"lstGames", "Games"},   {"imgGamePrev", "Preview"}, {"cmdAdd", "Add"}, {"cmdEdit", "Edit"},
        {"cmdRemove", "Delete"}, {"cmdAuto", "Auto Scan"},   {"cmdRun", "Run"}, {"cmdExit", "Exit"},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QWidget* widget = w.findChild<QWidget*>(it.key());
        QVERIFY2(widget, qPrintable(it.key()));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), it.value());
    }
    // No caption is clipped at this size: each button's text fits.
    for (QPushButton* b : w.findChildren<QPushButton*>())
        QVERIFY2(b->sizeHint().width() <= b->width() + 24, qPrintable(b->objectName()));
}

void MainWindowTest::firstWindowShowsTheGames_data() {
    QTest::addColumn<int>("screen");
    QTest::newRow("1280 x 1024") << 0;
    QTest::newRow("1920 x 1080") << 1;
}

// A first start (no place kept) opens a window that shows the list's first
// columns, the preview, the filter bar and the status bar whole, within
// two thirds of the screen it opens on, its middle at 42.5 % of the height.
void MainWindowTest::firstWindowShowsTheGames() {
    QFETCH(int, screen);
    if (QGuiApplication::screens().size() < 2)
        QSKIP("the platform offers one screen only (not the offscreen one with the test's "
              "screens)");
    QScreen* on = QGuiApplication::screens()[screen];
    auto win = std::make_unique<Window>();
    WriteBytes(win->fx.iniPath(), kPathAndGames);
    MainWindow& w = win->d.Make();
    w.setScreen(on);
    QVERIFY(w.StartUp());
    win->d.Show();
    const QRect room = on->availableGeometry();
    // The window's own area within about two thirds (three quarters where
    // the filter bar needs it); its frame on the screen, centred
    // as CenterForm places it (rounded in twips).
    const QRect frame = w.frameGeometry();
    QVERIFY2(w.width() <= room.width() * 3 / 4 && w.height() <= room.height() * 2 / 3,
             qPrintable(QStringLiteral("%1 x %2").arg(w.width()).arg(w.height())));
    QVERIFY(room.contains(frame));
    QVERIFY2(qAbs(frame.center().x() - room.center().x()) <= 3,
             qPrintable(QStringLiteral("%1,%2 %3 x %4")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
    QVERIFY(qAbs(frame.center().y() - (room.top() + room.height() * 0.425)) <= 3);
    // The columns lie whole inside the list's viewport.
    QTreeView* list = win->d.List();
    const QHeaderView* header = list->header();
    for (const GameColumn column : {GameColumn::Description, GameColumn::Year,
                                    GameColumn::Manufacturer, GameColumn::Status}) {
        const int c = int(column);
        const int left = header->sectionViewportPosition(c);
        QVERIFY2(!list->isColumnHidden(c) && left >= 0 &&
                     left + header->sectionSize(c) <= list->viewport()->width() &&
                     header->sectionSize(c) >= header->sectionSizeHint(c),
                 qPrintable(ColumnTitle(column)));
    }
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // The filter bar whole: its extension button is not needed.
    auto* bar = win->d.Find<QToolBar>("tbrFilters");
    QVERIFY(bar);
    auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY2(!more || !more->isVisible(), qPrintable(QStringLiteral("bar %1 of %2, window %3")
                                                         .arg(bar->width())
                                                         .arg(bar->sizeHint().width())
                                                         .arg(w.width())));
    // The status bar's message whole.
    auto* message = win->d.Find<ElidingLabel>("lblMessage");
    QVERIFY(message);
    message->SetFullText(QStringLiteral("Reading MAME's list of machines\u2026"));
    QCOMPARE(message->text(), message->FullText());
    // The preview beside the list, the list the wider.
    auto* preview = win->d.Find<QGroupBox>("Frame1");
    QVERIFY(preview->isVisible() && preview->width() < list->width());
}

void MainWindowTest::emptyCatalogueSaysWhatToDo_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("hint");
    QTest::newRow("MAME set") << QByteArray("[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n")
                              << "Press Auto Scan to find your games.";
    QTest::newRow("no MAME") << QByteArray("[Setup]\r\nMAMEPath=\r\n[Games]\r\nITEM0=END\r\n")
                             << "Choose MAME in File > Setup, then press Auto Scan.";
}

// An empty list says what to do, in the list and to a screen reader; the
// words go when games come.
void MainWindowTest::emptyCatalogueSaysWhatToDo() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, hint);
    OnModal("frmSetup", [](QWidget* setup) { Click(setup, "cmdCancel"); });
    auto win = Started(ini);
    QTreeView* list = win->d.List();
    auto* words = win->d.Find<QLabel>("lblEmptyHint");
    QVERIFY(words);
    QCOMPARE(words->text(), hint);
    QVERIFY(words->isVisible());
    QVERIFY(list->viewport()->rect().contains(words->geometry().center()));
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Description), hint);
    win->d.catalogue().AddGame("Alpha", "ALPHA", "");
    QTRY_VERIFY(!words->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Description),
             QString());
    // Deleted again, the list is empty again and says so.
    win->d.ClickRow(0);
    win->d.Button("cmdRemove")->click();
    QTRY_VERIFY(words->isVisible());
}

void MainWindowTest::gameOptionsReachTheCommandLine_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("options");
    // -1: the game sets nothing and starts exactly as before.
    QTest::newRow("none of its own") << -1 << " -window -video soft ";
    QTest::newRow("a switch off where Default has it on") << 0 << " -video soft ";
    QTest::newRow("a choice of its own value") << 1 << " -window -video opengl ";
    QTest::newRow("a number on where Default has it off")
        << 2 << " -window -video soft -frameskip  2 ";
}

// A game's own option takes Default's place on the command line, in
// Default's order; it is kept across a restart.
void MainWindowTest::gameOptionsReachTheCommandLine() {
    QFETCH(int, option);
    QFETCH(QString, options);
    auto win = Started(kGameOptionsIni);
    QDir().mkpath(win->fx.host("MAME"));
    MainWindow& w = *win->w;
    Select(w, 1);
    if (option >= 0)
        SetGameOptions(w, [option](QWidget* dialog) {
            MakeOwn(dialog, option);
            if (option == 0)
                Child<QCheckBox>(dialog, "chkType1")->click();
            else if (option == 1)
                Child<QComboBox>(dialog, "cboType4")->setCurrentIndex(1);
            else
                Child<QCheckBox>(dialog, "chkType5")->click();
        });
    Action(w, "A_Run")->trigger();
    QCOMPARE(win->fx.fs->commands, QStringList({"mame bravo" + options}));
    // Alpha keeps Default's options.
    Select(w, 0);
    Action(w, "A_Run")->trigger();
    QCOMPARE(win->fx.fs->commands.last(), QStringLiteral("mame alpha -window -video soft "));
    QCOMPARE(ReadBytes(win->fx.iniPath()).contains("[Game Options/BRAVO]"), option >= 0);
    win->d.Restart();
    win->fx.fs->commands.clear();
    Select(*win->w, 1);
    Action(*win->w, "A_Run")->trigger();
    QCOMPARE(win->fx.fs->commands, QStringList({"mame bravo" + options}));
}

// A game's options go with it when it is deleted and come back with Undo;
// they follow it to another directory in the game editor and across a
// restart; a game deleted at the exit loses them in the file.
void MainWindowTest::gameOptionsFollowTheGame() {
    auto win = Started(kGameOptionsIni + "[Game Options/BRAVO]\r\nITEM0=-video;1;opengl\r\n"
                                         "ITEM1=END\r\n");
    QDir().mkpath(win->fx.host("MAME"));
    const QString own = " -window -video opengl ";
    const auto run = [&win](const QString& description) {
        Select(*win->w, int(win->d.Shown().indexOf(description)));
        Action(*win->w, "A_Run")->trigger();
        return win->fx.fs->commands.last();
    };
    QCOMPARE(run("Bravo"), "mame bravo" + own);
    Action(*win->w, "M_Edit(2)")->trigger(); // Delete
    Action(*win->w, "M_EditUndo")->trigger();
    QCOMPARE(run("Bravo"), "mame bravo" + own);
    // Renamed in the game editor (it moves in the list).
    OnModal(QStringLiteral("frmAdd"), [](QWidget* editor) {
        Child<QLineEdit>(editor, "txtDescription")->setText(QStringLiteral("A Bravo"));
        Click(editor, "cmdOk");
    });
    Action(*win->w, "M_Edit(1)")->trigger();
    QCOMPARE(run("A Bravo"), "mame bravo" + own);
    win->d.Restart();
    QCOMPARE(run("A Bravo"), "mame bravo" + own);
    // Deleted, and the program ends: a new game of that directory starts
    // with Default's options.
    Select(*win->w, int(win->d.Shown().indexOf("A Bravo")));
    Action(*win->w, "M_Edit(2)")->trigger();
    win->d.Restart();
    QVERIFY(!ReadBytes(win->fx.iniPath()).contains("-video;1;opengl"));
    win->w->session().catalogue().AddGame(QStringLiteral("Bravo again"), QStringLiteral("BRAVO"),
                                          QString());
    QCOMPARE(run("Bravo again"), QStringLiteral("mame bravo -window -video soft "));
}

void MainWindowTest::ownOptionsAreMarked_data() {
    // The steps taken in turn: OK in Game Options, Delete, Undo, a restart.
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("marked");
    QTest::newRow("after OK") << 1 << true;
    QTest::newRow("gone after Delete") << 2 << false;
    QTest::newRow("back after Undo") << 3 << true;
    QTest::newRow("kept after a restart") << 4 << true;
}

// A game with options of its own is marked in the Options column (hidden
// at first, sortable) and in the preview's facts; one without is not.
void MainWindowTest::ownOptionsAreMarked() {
    QFETCH(int, steps);
    QFETCH(bool, marked);
    auto win = Started(kGameOptionsIni);
    const int column = int(GameColumn::Options);
    QVERIFY(win->d.List()->isColumnHidden(column));
    Select(*win->w, 1);
    SetGameOptions(*win->w, [](QWidget* dialog) { MakeOwn(dialog, 0); });
    if (steps >= 2)
        Action(*win->w, "M_Edit(2)")->trigger(); // Delete
    if (steps >= 3)
        Action(*win->w, "M_EditUndo")->trigger();
    if (steps >= 4) {
        win->d.Restart();
        Select(*win->w, 1);
    }
    const GameLibrary& library = win->w->session().library();
    const auto cell = [&library](const char* directory, int role) {
        return library.Cell(QString::fromLatin1(directory), GameColumn::Options, role).toString();
    };
    QCOMPARE(cell("BRAVO", Qt::DisplayRole), marked ? QStringLiteral("Own") : QString());
    QCOMPARE(cell("BRAVO", Qt::ToolTipRole),
             marked ? QStringLiteral("Has options of its own") : QString());
    QCOMPARE(cell("BRAVO", Qt::AccessibleTextRole),
             marked ? QStringLiteral("Options: Has options of its own")
                    : QStringLiteral("Options: Default options"));
    QCOMPARE(cell("ALPHA", Qt::DisplayRole), QString());
    const std::vector<qint64> order = library.SortValues(GameColumn::Options);
    QCOMPARE(order.size(), size_t(win->w->session().catalogue().Count()));
    QVERIFY((order[0] > order.back()) == marked); // Alpha after Bravo when Bravo is marked
    if (!marked)
        return;
    // What the list and the preview show of the selected game.
    QCOMPARE(win->d.List()->model()->index(1, column).data().toString(), QStringLiteral("Own"));
    QCOMPARE(win->d.List()->model()->index(0, column).data().toString(), QString());
    QVERIFY(win->d.Find<QLabel>("lblGameFacts")->text().contains(QStringLiteral("Own options")));
    Select(*win->w, 0);
    QVERIFY(!win->d.Find<QLabel>("lblGameFacts")->text().contains(QStringLiteral("Own options")));
}

// A BIOS chosen among MAME's sets in the dialog, by the keyboard on its
// box, reaches MAME as -bios when the game starts.
void MainWindowTest::biosChosenInTheDialogReachesMame() {
#ifdef _WIN32
    QSKIP("MAME's program is started through the platform's own file system on Windows, which "
          "records no command line");
#else
    GuiFixture fx;
    QVERIFY(InstallStandInMame(fx.host("MAME"), "when=-listxml\ncat=listxml.xml"));
    QVERIFY(QFile::copy(kSourceDir + "/tests/data/listxml-small.xml", fx.host("MAME/listxml.xml")));
    // A game that takes Neo-Geo's BIOS sets: Europe (MAME's default), US, Japan.
    WriteBytes(fx.iniPath(), "[Setup]\r\nMAMEPath=" + fx.host("MAME/mame").toUtf8() +
                                 "\r\n[Games]\r\nITEM0=Neo-Geo;NEOGEO;\r\nITEM1=END\r\n"
                                 "[List]\r\nNonGames=1\r\n" +
                                 kGameOptionsIni.mid(kGameOptionsIni.indexOf("[Default]")));
    WindowDriver d(fx);
    d.Start();
    QTRY_VERIFY_WITH_TIMEOUT(d.session().mame().Facts(), 20000);
    Select(*d.w, 0);
    SetGameOptions(*d.w, [](QWidget* dialog) {
        MakeOwn(dialog, 3); // the BIOS, after Default's three options
        auto* bios = Child<QComboBox>(dialog, "cboType4");
        QCOMPARE(bios->currentText(), QStringLiteral("Europe MVS (Ver. 2) (default)"));
        QTest::mouseClick(Child<QCheckBox>(dialog, "chkType4"), Qt::LeftButton);
        bios->setFocus();
        QTest::keyClick(bios, Qt::Key_Down);
        QCOMPARE(bios->currentText(), QStringLiteral("US MVS (Ver. 2?)"));
    });
    fx.fs->commands.clear();
    Action(*d.w, "A_Run")->trigger();
    QCOMPARE(fx.fs->commands.size(), 1);
    QVERIFY2(
        fx.fs->commands.first().endsWith(QStringLiteral(" neogeo -window -video soft -bios us ")),
        qPrintable(fx.fs->commands.first()));
#endif
}

// Records that cannot be read, an option Default options do not have and a
// value no choice offers are said and left out; Default's options stand.
// A game's BIOS of its own reaches MAME as -bios.
void MainWindowTest::damagedGameOptionsAreLeftOut() {
    auto win = Started(kGameOptionsIni + "[Game Options/BRAVO]\r\nITEM0=garbage\r\n"
                                         "ITEM1=-nosuch;1;\r\nITEM2=-video;1;vesa\r\n"
                                         "ITEM3=-bios;1;us\r\nITEM4=END\r\n");
    QDir().mkpath(win->fx.host("MAME"));
    Select(*win->w, 1);
    win->fx.messages.shown.clear();
    Action(*win->w, "A_Run")->trigger();
    QCOMPARE(win->fx.fs->commands, QStringList({"mame bravo -window -video soft -bios us "}));
    QCOMPARE(win->fx.messages.shown.size(), 1);
    const QString told = win->fx.messages.shown.first().text;
    QVERIFY2(told.contains("ITEM0") && told.contains("-nosuch") && told.contains("vesa"),
             qPrintable(told));
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
