// The main window's event loop never waits: not for MAME, not for a lock
// held by another program; and no command acts on a game the list hides.

#include "mame/mame.h"
#include "mame/rom_audit.h"
#include "platform/termination.h"
#include "platform/write_lock.h"
#include "settings/recovery_file.h"
#include "window_driver.h"

#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <csignal>
#ifndef _WIN32
#include <sys/types.h>
#endif

using namespace zarvel;
using namespace zarvel::test;

namespace {

const QByteArray kGames = "[Games]\r\nITEM0=Alpha;ALPHA;\r\nITEM1=Bravo;BRAVO;\r\nITEM2=END\r\n";

// Counts the ticks of a timer while it lives: ticks show that the event
// loop ran.
struct Ticker {
    int ticks = 0;
    QTimer timer;
    Ticker() {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++ticks; });
        timer.start(20);
    }
};

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        m_d.reset();
        m_fx.reset();
    }
    void noCommandActsOnAHiddenGame_data();
    void noCommandActsOnAHiddenGame();
    void slowMameLeavesTheWindowAnswering_data();
    void slowMameLeavesTheWindowAnswering();
    void endlessAnswersAreStopped_data();
    void endlessAnswersAreStopped();
    void optionsOkWaitsForAHeldLockWithoutBlocking();
    void terminationSavesTheSession();
    void terminationKeepsWhatCannotBeSavedForTheNextStart();
    void terminationCutsAWaitForAHeldLockShort();
    void terminationDuringAStartUpQuestionWritesNothing_data();
    void terminationDuringAStartUpQuestionWritesNothing();
    void settingsThatCannotBeSavedAreSaidAtTheStart_data();
    void settingsThatCannotBeSavedAreSaidAtTheStart();
    void oneStartPerIntent();
    void missingMameIsSaidAtTheStart();

private:
    // A settings file with MAME's path and two games; the stand-in MAME in
    // C:\MAME follows instructions.
    void Start(const QByteArray& more, const QByteArray& instructions, bool program,
               const std::function<void()>& before = {}, const SessionTuning& tuning = {}) {
        m_fx = std::make_unique<GuiFixture>();
        WriteBytes(m_fx->host("MAME/MAME.EXE"), "");
        QVERIFY(InstallStandInMame(m_fx->host("MAME"), instructions));
        if (before)
            before();
        const QByteArray path =
            program ? m_fx->host("MAME/mame").toUtf8() : QByteArray("C:\\MAME\\MAME.EXE");
        WriteBytes(m_fx->iniPath(), "[Setup]\r\nMAMEPath=" + path + "\r\n" + kGames + more);
        m_d = std::make_unique<WindowDriver>(*m_fx);
        m_d->tuning = tuning;
        m_d->Start();
    }
    // The lock of another program is waited for this long.
    static SessionTuning LockWait(int ms) {
        SessionTuning tuning;
        tuning.lockWaitMs = ms;
        return tuning;
    }
    // Starts as main.cpp does, with the system's end of the session heard by
    // watch, and makes Bravo a favourite: a change the exit save keeps.
    void StartWithAChange(TerminationWatch& watch, const SessionTuning& tuning = {}) {
        Start({}, "exit=0", false, {}, tuning);
        connect(&watch, &TerminationWatch::requested, m_d->w.get(), &MainWindow::EndSession);
        m_d->ClickRow(1);
        QTest::keyClick(m_d->w.get(), Qt::Key_B, Qt::ControlModifier);
    }
    QAction* Action(const char* name) { return m_d->Action(name); }
    QPushButton* Button(const char* name) { return m_d->Button(name); }

    std::unique_ptr<GuiFixture> m_fx;
    std::unique_ptr<WindowDriver> m_d;
};

void ShellTest::noCommandActsOnAHiddenGame_data() {
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<int>("accessKey"); // of the View filter
    QTest::newRow("favourites") << QByteArray("[Favourites]\r\nITEM0=ALPHA\r\nITEM1=END\r\n")
                                << int(Qt::Key_F);
    QTest::newRow("played") << QByteArray("[Played]\r\nITEM0=ALPHA;1;2026-12-17T20:15:00Z;60\r\n"
                                          "ITEM1=END\r\n")
                            << int(Qt::Key_P);
    QTest::newRow("will play") << QByteArray() << int(Qt::Key_Y);
}

void ShellTest::noCommandActsOnAHiddenGame() {
    QFETCH(QByteArray, records);
    QFETCH(int, accessKey);
    // MAME said Alpha is good (the kept verdicts of the DOS layout's MAME).
    Start(records, "exit=0", false, [this] {
        QHash<QString, RomVerdict> verdicts;
        verdicts.insert(QStringLiteral("alpha"), {RomState::Good, QString(), 0});
        QVERIFY(SaveRomAudit(RomAuditCachePath(m_fx->keptFolder()),
                             MameIdentity::Of(m_fx->host("MAME/MAME.EXE")), verdicts));
    });
    QTRY_COMPARE(m_d->w->session().romCheck().VerdictFor("ALPHA").state, RomState::Good);
    m_d->ClickRow(1);
    QCOMPARE(m_d->w->session().catalogue().SelectedDescription(), std::optional<QString>("Bravo"));
    m_d->ViewMenu(Qt::Key(accessKey)); // Bravo is hidden now
    QCOMPARE(m_d->Shown(), QStringList({"Alpha"}));
    QVERIFY(!m_d->w->session().catalogue().SelectedKey());
    for (const char* name : {"cmdRun", "cmdEdit", "cmdRemove"})
        QVERIFY2(!Button(name)->isEnabled(), name);
    // Enter, Ctrl+E, Shift+Del and a double-click beside the entries start,
    // open and delete nothing.
    QTest::keyClick(m_d->List(), Qt::Key_Return);
    QTest::keyClick(m_d->w.get(), Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(m_d->w.get(), Qt::Key_Delete, Qt::ShiftModifier);
    QTest::mouseDClick(m_d->List()->viewport(), Qt::LeftButton, {},
                       QPoint(5, m_d->List()->viewport()->height() - 5));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_fx->fs->commands, QStringList());
    QCOMPARE(m_d->w->session().catalogue().Count(), 2);
    // Back to all games: Bravo is selected again, and Run starts it.
    m_d->ViewMenu(Qt::Key_A);
    QCOMPARE(m_d->w->session().catalogue().SelectedDescription(), std::optional<QString>("Bravo"));
    QTest::keyClick(m_d->List(), Qt::Key_Return);
    QCOMPARE(m_fx->fs->commands.size(), 1);
    QVERIFY(m_fx->fs->commands[0].startsWith("mame bravo"));
}

void ShellTest::slowMameLeavesTheWindowAnswering_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Auto Scan") << "cmdAuto";
    QTest::newRow("Check ROMs") << "M_EditCheckRoms";
    QTest::newRow("Names from MAME") << "M_EditNames";
}

void ShellTest::slowMameLeavesTheWindowAnswering() {
#ifdef _WIN32
    QSKIP("MAME is asked for its folders where the system names its program (Linux here)");
#endif
    QFETCH(QString, command);
    Start({}, "when=-showconfig\nsleep=10000\nwhen=-listfull\nsleep=10000", true);
    Ticker ticker;
    if (auto* button = Button(command.toLatin1().constData()))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        Action(command.toLatin1().constData())->trigger();
    auto* stop = Button("cmdStop");
    QTRY_VERIFY(stop->isVisible());
    // The window answers meanwhile: timers run, a click selects.
    QTest::qWait(200);
    QVERIFY(ticker.ticks >= 5);
    m_d->ClickRow(1);
    QCOMPARE(m_d->w->session().catalogue().SelectedDescription(), std::optional<QString>("Bravo"));
    // Stop ends it at once, and nothing is said or added.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(!stop->isVisible());
    QVERIFY(!m_d->w->session().romCheck().IsRunning());
    QVERIFY(Button("cmdAuto")->isEnabled());
    QVERIFY(Action("M_EditCheckRoms")->isEnabled());
    QTest::qWait(100);
    QCOMPARE(m_d->w->session().catalogue().Count(), 2);
    QCOMPARE(m_fx->messages.shown.size(), 0);
    QCOMPARE(m_fx->messages.reports.size(), 0);
}

void ShellTest::endlessAnswersAreStopped_data() {
    QTest::addColumn<QByteArray>("instructions");
    QTest::addColumn<int>("seconds"); // the time limit
    QTest::addColumn<QString>("why");
    // Wine passes MAME's output on slowly: the endless writer gets time.
    QTest::newRow("endless output")
        << QByteArray("lines=100000000") << 60 << "wrote more than 1 MB";
    QTest::newRow("no answer") << QByteArray("sleep=60000") << 2 << "within 2 seconds";
}

void ShellTest::endlessAnswersAreStopped() {
    QFETCH(QByteArray, instructions);
    QFETCH(int, seconds);
    QFETCH(QString, why);
    Start({}, instructions, false);
    m_d->w->session().mame().SetLimits({1 << 20, seconds});
    Ticker ticker;
    Action("M_EditNames")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->messages.reports.size() + m_fx->messages.shown.size(), 1,
                              70000);
    const QString text = m_fx->messages.reports.isEmpty() ? m_fx->messages.shown[0].text
                                                          : m_fx->messages.reports[0].text;
    QVERIFY2(text.contains(why), qPrintable(text));
    QVERIFY(ticker.ticks > 0);
    QVERIFY(!Button("cmdStop")->isVisible());
    QCOMPARE(m_d->Shown(), QStringList({"Alpha", "Bravo"}));
}

void ShellTest::optionsOkWaitsForAHeldLockWithoutBlocking() {
    Start({}, "exit=0", false, {}, LockWait(600));
    WriteLock::Outcome outcome{};
    auto held = WriteLock::Acquire(m_fx->iniPath(), 0, &outcome);
    QCOMPARE(outcome, WriteLock::Outcome::Locked);
    bool answered = false, saved = false;
    OnModal("frmOptions", [&](QWidget* dialog) {
        Ticker ticker;
        auto* ok = Child<QPushButton>(dialog, "cmdOk");
        auto* list = Child<QListWidget>(dialog, "lstOptionsMenu");
        list->setFocus();
        list->setCurrentRow(0);
        QTest::mouseClick(ok, Qt::LeftButton);
        // While the lock is held, the dialog stays open and answers keys.
        QTest::qWait(150);
        QVERIFY(dialog->isVisible());
        QVERIFY(ticker.ticks >= 3);
        QTest::keyClick(list, Qt::Key_Down);
        answered = list->currentRow() == 1;
        // Past the wait the user is asked; the other program lets go, and
        // Try Again saves.
        m_fx->messages.answerWith = [&] {
            held.reset();
            return 0;
        };
        QTRY_VERIFY(!dialog->isVisible());
        saved = true;
    });
    QTest::keyClick(m_d->w.get(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(answered);
    QVERIFY(saved);
    QCOMPARE(m_fx->messages.shown.size(), 1);
    QVERIFY(m_fx->messages.shown[0].text.contains("locked for too long"));
    QVERIFY(ReadBytes(m_fx->iniPath()).contains("[Default]"));
}

void ShellTest::terminationSavesTheSession() {
#ifdef _WIN32
    QSKIP("SIGTERM is Linux's; Windows ends a session through Qt's session manager");
#else
    TerminationWatch watch;
    StartWithAChange(watch);
    ::raise(SIGTERM); // what a logout sends
    QTRY_VERIFY(!m_d->w->isVisible());
    QCOMPARE(m_fx->settings->ReadIniValue("Favourites", "ITEM0"), QStringLiteral("BRAVO"));
    QCOMPARE(m_fx->messages.asked.size(), 0); // nobody is asked at a logout
    QVERIFY(!QFileInfo::exists(RecoveryFilePath(m_fx->iniPath())));
#endif
}

void ShellTest::terminationKeepsWhatCannotBeSavedForTheNextStart() {
#ifdef _WIN32
    QSKIP("SIGTERM is Linux's; Windows ends a session through Qt's session manager");
#else
    TerminationWatch watch;
    StartWithAChange(watch);
    const QByteArray before = ReadBytes(m_fx->iniPath());
    if (!SetImmutable(m_fx->iniPath(), true))
        QSKIP("chattr +i is not available here");
    const auto mutableAgain = qScopeGuard([this] { SetImmutable(m_fx->iniPath(), false); });
    ::raise(SIGHUP); // a closed terminal
    QTRY_VERIFY(!m_d->w->isVisible());
    QCOMPARE(m_fx->messages.asked.size(), 0);
    QCOMPARE(ReadBytes(m_fx->iniPath()), before);
    const QString recovery = RecoveryFilePath(m_fx->iniPath());
    QVERIFY(ReadBytes(recovery).contains("[Favourites]\r\nITEM0=BRAVO"));
    SetImmutable(m_fx->iniPath(), false);
    // The next start offers it; Esc asks again next time.
    m_d->w.reset();
    m_d->Start();
    QCOMPARE(m_fx->messages.asked.size(), 1);
    QVERIFY(m_fx->messages.shown[0].text.contains("Bring them back now?"));
    QVERIFY(!m_d->w->session().playRecords().IsFavourite("BRAVO"));
    QVERIFY(QFileInfo::exists(recovery));
    // Meanwhile another program adds a game and a key.
    m_d->w.reset();
    Settings other(m_fx->iniPath());
    QVERIFY(other.WriteIniValue("Games", "ITEM2", "Charlie;CHARLIE;"));
    QVERIFY(other.WriteIniValue("Games", "ITEM3", "END"));
    QVERIFY(other.WriteIniValue("Setup", "Note", "theirs"));
    // Bring Back puts the session's favourite over what the file holds now.
    m_fx->messages.answers = {0};
    m_d->Start();
    QCOMPARE(m_fx->messages.asked.size(), 2);
    QVERIFY(m_d->w->session().playRecords().IsFavourite("BRAVO"));
    QCOMPARE(m_d->Shown(), QStringList({"Alpha", "Bravo", "Charlie"}));
    QCOMPARE(m_fx->settings->ReadIniValue("Setup", "Note"), QStringLiteral("theirs"));
    QVERIFY(!QFileInfo::exists(recovery));
    QVERIFY(!QFileInfo::exists(RecoveryBasePath(m_fx->iniPath())));
#endif
}

void ShellTest::terminationCutsAWaitForAHeldLockShort() {
#ifdef _WIN32
    QSKIP("SIGTERM is Linux's; Windows ends a session through Qt's session manager");
#else
    TerminationWatch watch;
    StartWithAChange(watch, LockWait(120000));
    WriteLock::Outcome outcome{};
    const auto held = WriteLock::Acquire(m_fx->iniPath(), 0, &outcome);
    QCOMPARE(outcome, WriteLock::Outcome::Locked);
    // Exit waits for the other program's lock; then the session ends, and
    // the system does not wait two minutes.
    m_d->w->ShutDown();
    QTest::qWait(200);
    QVERIFY(m_d->w->isVisible());
    ::raise(SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(!m_d->w->isVisible(), 30000);
    QCOMPARE(m_fx->messages.asked.size(), 0);
    QVERIFY(ReadBytes(RecoveryFilePath(m_fx->iniPath())).contains("[Favourites]\r\nITEM0=BRAVO"));
#endif
}

void ShellTest::terminationDuringAStartUpQuestionWritesNothing_data() {
    QTest::addColumn<bool>("recovery");
    QTest::newRow("Setup asks for MAME") << false;
    QTest::newRow("the question of the recovery file") << true;
}

void ShellTest::terminationDuringAStartUpQuestionWritesNothing() {
#ifdef _WIN32
    QSKIP("SIGTERM is Linux's; Windows ends a session through Qt's session manager");
#else
    QFETCH(bool, recovery);
    // The real program, portable in a folder of its own, with three games
    // and no MAME path: a start-up question stays open until answered.
    const QString program = qEnvironmentVariable("ZARVEL_PROGRAM");
    if (program.isEmpty())
        QSKIP("ZARVEL_PROGRAM does not name the program");
    QTemporaryDir dir;
    const QString copy = dir.filePath("zarvel"), ini = dir.filePath("zarvel.INI");
    QVERIFY(QFile::copy(program, copy));
    const QByteArray settings = "[Setup]\r\nMAMEPath=\r\n" + kGames.left(kGames.indexOf("ITEM2")) +
                                "ITEM2=Charlie;CHARLIE;\r\nITEM3=END\r\n";
    WriteBytes(ini, settings);
    if (recovery) {
        WriteBytes(ini, "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n" + kGames);
        WriteBytes(RecoveryFilePath(ini), "[Favourites]\r\nITEM0=ALPHA\r\nITEM1=END\r\n");
    }
    const QByteArray before = ReadBytes(ini);
    QProcess zarvel;
    zarvel.setProgram(copy);
    zarvel.start();
    QVERIFY(zarvel.waitForStarted());
    QTest::qWait(2500); // the question is open by now
    QCOMPARE(zarvel.state(), QProcess::Running);
    ::kill(pid_t(zarvel.processId()), SIGTERM); // a logout
    QVERIFY2(zarvel.waitForFinished(10000), "Zarvel outlived the session");
    QCOMPARE(zarvel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ReadBytes(ini), before);
    QCOMPARE(QFileInfo::exists(RecoveryFilePath(ini)), recovery); // asked again next time
#endif
}

void ShellTest::settingsThatCannotBeSavedAreSaidAtTheStart_data() {
    QTest::addColumn<bool>("folder"); // the folder takes no new file, else the file is read-only
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

void ShellTest::settingsThatCannotBeSavedAreSaidAtTheStart() {
    QFETCH(bool, folder);
    m_fx = std::make_unique<GuiFixture>();
    WriteBytes(m_fx->iniPath(), "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n" + kGames);
    const QString locked = folder ? m_fx->dir.path() : m_fx->iniPath();
    if (folder) {
        if (!SetImmutable(locked, true))
            QSKIP("chattr +i is not available here");
    } else {
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup));
    }
    const auto undo = qScopeGuard([&] {
        if (folder)
            SetImmutable(locked, false);
        else
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
    });
    m_d = std::make_unique<WindowDriver>(*m_fx);
    m_d->Start();
    QCOMPARE(m_fx->messages.shown.size(), 1);
    QVERIFY2(m_fx->messages.shown[0].text.startsWith("Settings cannot be saved in"),
             qPrintable(m_fx->messages.shown[0].text));
    QCOMPARE(m_d->Shown(), QStringList({"Alpha", "Bravo"}));
}

void ShellTest::oneStartPerIntent() {
    // MAME takes a moment, then fails: its report comes while the user may
    // still hold Enter.
    Start({}, "sleep=1000\nout=alpha.1 NOT FOUND (tried in alpha)\nexit=2", false,
          [this] { m_fx->fs->realStarts = true; });
    QTreeView* list = m_d->List();
    // A quick double-click is one intent: one MAME.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualRect(list->model()->index(0, 0)).center());
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(m_fx->fs->commands.size(), 1);
    QVERIFY2(m_fx->messages.shown.isEmpty(), qPrintable(m_fx->messages.texts().join(u'\n')));
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->messages.reports.size(), 1, 10000);
    // Enter held down while the report closes repeats into the list: a
    // repeated key is no new intent.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                       true);
    QApplication::sendEvent(list, &repeated);
    QCOMPARE(m_fx->fs->commands.size(), 1);
    // A new press is.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(m_fx->fs->commands.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->messages.reports.size(), 2, 10000);
}

void ShellTest::missingMameIsSaidAtTheStart() {
    m_fx = std::make_unique<GuiFixture>();
    const QString gone = m_fx->host("uninstalled/mame");
    WriteBytes(m_fx->iniPath(), "[Setup]\r\nMAMEPath=" + gone.toUtf8() + "\r\n" + kGames);
    m_d = std::make_unique<WindowDriver>(*m_fx);
    m_d->Start();
    const QString said = m_d->w->statusBar()->currentMessage();
    QVERIFY2(said.startsWith("MAME is missing") && said.endsWith("Check Setup."), qPrintable(said));
    QVERIFY(m_fx->messages.shown.isEmpty()); // said, not asked
}

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
