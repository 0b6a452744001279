// From the first start to a running game with the MAME the user has: MAME
// found on the search path, its ROM folders and snapshots asked of MAME,
// games named at once, and no DOS layout needed.

#include "launch/setup_dialog.h"
#include "mame/mame_config.h"
#include "mame/mame_exit.h"
#include "mame/mame_list_cache.h"
#include "mame/mame_location.h"
#include "platform/platform.h"
#include "platform/program_run.h"
#include "settings/settings.h"
#include "shell/main_window.h"
#include "window_driver.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>

using namespace zarvel;
using namespace zarvel::test;

// MAME as Linux installs it: a program in the home folder or /usr/games,
// folders under $HOME, a shell script standing in.
#ifdef _WIN32
#define LINUX_INSTALLATION() QSKIP("MAME as Linux installs it")
#else
#define LINUX_INSTALLATION() (void)0
#endif

// The catalogue as "description|directory", in the list's order.
QStringList NamedGames(MainWindow& w) {
    QStringList games;
    for (qsizetype i = 0; i < w.session().catalogue().Count(); ++i)
        games << w.session().catalogue().DescriptionAt(i) + u'|' +
                     w.session().catalogue().DirectoryAt(i);
    return games;
}

class MameInstallTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showConfigIsReadAsMameMeansIt();
    void snapshotIsTheNewestPicture();
    void listIsKeptUntilTheProgramChanges();
    void firstStartToARunningGame();
    void realMameLooksInItsRomFolder();
    void anotherMameInSetupForgetsTheFirstOnesFolders();
    void snapshotShowsWhileMameReadsItsFacts();
    void missingFilesNameTheFoldersMameSearched();
    void mameFolderAsMameShipsIt();
    void setupSaysWhatTheProgramIs_data();
    void setupSaysWhatTheProgramIs();
    void setupSaysWhereToGetMame_data();
    void setupSaysWhereToGetMame();

private:
    QString Home(const QString& rel = {}) const { return m_home->filePath(rel); }
    // A stand-in MAME that answers like MAME 0.251 and records a game start.
    void WriteStandIn() {
        QDir().mkpath(Home("bin"));
        WriteBytes(Home("bin/mame"),
                   "#!/bin/sh\n"
                   "case \"$1\" in\n"
                   "-showconfig) echo '# CORE SEARCH PATH OPTIONS'\n"
                   "  echo 'homepath                  .'\n"
                   "  echo 'rompath                   $HOME/mame/roms;/usr/share/games/mame/roms'\n"
                   "  echo 'snapshot_directory        $HOME/.mame/snap' ;;\n"
                   "-listfull) echo 'Name:             Description:'\n"
                   "  echo 'pacman            \"Pac-Man (Midway)\"'\n"
                   "  echo 'galaga            \"Galaga (Namco rev. B)\"'\n"
                   "  echo 'qix               \"Qix; set 1\"' ;;\n"
                   "*) { pwd; echo \"$@\"; } > \"$HOME/started\" ;;\n"
                   "esac\n");
        QFile::setPermissions(Home("bin/mame"), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther);
    }
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_oldHome, m_oldPath;
};

void MameInstallTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    m_oldHome = qgetenv("HOME");
    m_oldPath = qgetenv("PATH");
    qputenv("HOME", m_home->path().toUtf8());
}

void MameInstallTest::cleanup() {
    qputenv("HOME", m_oldHome);
    qputenv("PATH", m_oldPath);
    StopWaitingForModals();
}

void MameInstallTest::showConfigIsReadAsMameMeansIt() {
    LINUX_INSTALLATION();
    const QByteArray output = "# comment\n"
                              "rompath                   $HOME/mame/roms;roms;${XDG}/r;;~/x\n"
                              "snapshot_directory        \"snap shots\"\n";
    const MameConfig config =
        ParseShowConfig(output, "/usr/games", {{"HOME", "/home/me"}, {"XDG", "/data"}});
    QVERIFY(config.known);
    QCOMPARE(config.romPaths,
             QStringList({"/home/me/mame/roms", "/usr/games/roms", "/data/r", "/home/me/x"}));
    QCOMPARE(config.snapshotDirectory, QStringLiteral("/usr/games/snap shots"));
}

void MameInstallTest::snapshotIsTheNewestPicture() {
    const QString snap = Home("snap");
    QCOMPARE(FindSnapshot(snap, "pacman"), QString());
    QDir().mkpath(snap + "/pacman");
    WriteBytes(snap + "/pacman/0000.png", "old");
    {
        QFile older(snap + "/pacman/0000.png");
        QVERIFY(older.open(QIODevice::ReadWrite));
        QVERIFY(older.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                  QFileDevice::FileModificationTime));
    }
    WriteBytes(snap + "/pacman/0001.png", "new");
    QCOMPARE(FindSnapshot(snap, "pacman"), snap + "/pacman/0001.png");
    WriteBytes(snap + "/pacman.png", "single");
    QCOMPARE(FindSnapshot(snap, "pacman"), snap + "/pacman.png");
}

void MameInstallTest::listIsKeptUntilTheProgramChanges() {
    WriteStandIn();
    const QString cache = MameListCachePath(Home("cache/zarvel"));
    QCOMPARE(cache, Home("cache/zarvel/zarvel.mamelist"));
    QVERIFY(
        SaveMameList(cache, MameIdentity::Of(Home("bin/mame")), {{"pacman", "Pac-Man (Midway)"}}));
    const auto kept = LoadMameList(cache, MameIdentity::Of(Home("bin/mame")));
    QVERIFY(kept);
    QCOMPARE(kept->value("pacman"), QStringLiteral("Pac-Man (Midway)"));
    // One bit flipped ("Pac-Mao"): no list, rather than a wrong name.
    QByteArray flipped = ReadBytes(cache);
    const qsizetype n = flipped.indexOf("Pac-Man") + 6;
    flipped[n] = char(flipped[n] ^ 1);
    WriteBytes(cache, flipped);
    QVERIFY(!LoadMameList(cache, MameIdentity::Of(Home("bin/mame"))));
    // A new MAME program: the kept list no longer counts.
    QTest::qWait(20);
    WriteBytes(Home("bin/mame"), "#!/bin/sh\n# a newer MAME\n");
    QVERIFY(!LoadMameList(cache, MameIdentity::Of(Home("bin/mame"))));
}

void MameInstallTest::firstStartToARunningGame() {
    LINUX_INSTALLATION();
    WriteStandIn();
    qputenv("PATH", Home("bin").toUtf8() + ":" + m_oldPath);
    QCOMPARE(FindInstalledMame(), Home("bin/mame"));
    QDir().mkpath(Home("mame/roms"));
    for (const char* name : {"pacman.zip", "galaga.7z", "Street Fighter II (World).zip"})
        WriteBytes(Home(QString("mame/roms/") + name), "PK");
    QDir().mkpath(Home(".mame/snap/pacman"));
    QImage red(16, 12, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(Home(".mame/snap/pacman/0001.png")));

    GuiFixture fx; // no settings file: the first start
    WindowDriver driver(fx);
    MainWindow& w = driver.Make();
    QString offered;
    OnModal("frmSetup", [&](QWidget* d) {
        auto* box = Child<QLineEdit>(d, "txtMAMEPath");
        offered = box->text();
        QTest::keyClick(box, Qt::Key_Return); // Enter is all it takes
    });
    w.StartUp();
    w.show();
    QCOMPARE(offered, Home("bin/mame"));
    QCOMPARE(w.session().mame().Path(), Home("bin/mame"));
    QVERIFY(Child<QPushButton>(&w, "cmdAuto")->isEnabled());

    // Auto Scan: the archives of MAME's ROM folder, named from MAME's list;
    // the archive of another system's set is passed over and counted.
    // MAME is asked in the background; the button waits for its answer.
    QStringList told;
    connect(w.statusBar(), &QStatusBar::messageChanged, this,
            [&told](const QString& text) { told << text; });
    QTest::mouseClick(Child<QPushButton>(&w, "cmdAuto"), Qt::LeftButton);
    QVERIFY(!Child<QPushButton>(&w, "cmdAuto")->isEnabled());
    QTRY_VERIFY(Child<QPushButton>(&w, "cmdAuto")->isEnabled());
    QCOMPARE(NamedGames(w),
             QStringList({"Galaga (Namco rev. B)|GALAGA", "Pac-Man (Midway)|PACMAN"}));
    QVERIFY2(told.join(u'|').contains("1 file in MAME's ROM folders is no machine"),
             qPrintable(told.join(u'|')));
    // Kept for next time, written off the window's thread, in the kept
    // files' folder, which is made for it.
    QTRY_VERIFY(QFileInfo::exists(MameListCachePath(fx.keptFolder())));
    QVERIFY(!QFileInfo::exists(fx.dir.filePath("zarvel.mamelist")));

    // Pac-Man has no preview of its own: MAME's snapshot shows.
    auto* list = Child<QTreeView>(&w, "lstGames");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    auto* preview = Child<QLabel>(&w, "imgGamePrev");
    QTRY_VERIFY(!preview->pixmap().isNull()); // found and decoded off the window's thread
    QCOMPARE(preview->pixmap().toImage().pixelColor(preview->pixmap().width() / 2,
                                                    preview->pixmap().height() / 2),
             QColor(Qt::red));

    // Run: MAME's program by its own name, in its folder, for pacman.
    QTest::mouseClick(Child<QPushButton>(&w, "cmdRun"), Qt::LeftButton);
    QCOMPARE(fx.fs->commands.size(), 1);
    QVERIFY2(fx.fs->commands[0].startsWith("mame pacman "), qPrintable(fx.fs->commands[0]));
    QCOMPARE(fx.fs->folders[0], fx.fs->ToDosPath(Home("bin")));
    w.ShutDown();
    // The path is kept as the user gave it; the games as always.
    const Settings saved(fx.iniPath());
    QCOMPARE(saved.ReadIniValue("Setup", "MAMEPath"), Home("bin/mame"));
    QCOMPARE(saved.ReadIniValue("Games", "ITEM1"), QStringLiteral("Pac-Man (Midway);PACMAN;"));
}

void MameInstallTest::realMameLooksInItsRomFolder() {
    const QString mame = "/usr/games/mame";
    if (!QFileInfo(mame).isExecutable())
        QSKIP(kNoRealMame);
    QDir().mkpath(Home("mame/roms"));
    WriteBytes(Home("mame/roms/pacman.zip"), "not a zip");
    GuiFixture fx;
    WriteBytes(fx.iniPath(), "[Setup]\r\nMAMEPath=" + mame.toUtf8() +
                                 "\r\n[Games]\r\nITEM0=Pac-Man;PACMAN;\r\nITEM1=END\r\n"
                                 "[Default]\r\nITEM0=1;Window mode;1;1;Window;-video none\r\n"
                                 "ITEM1=4;Game folders;1;0;-rompath;In MAME's folder;.\r\n");
    // A real start, through the platform layer.
    auto fs = std::make_unique<DosFileSystem>(QMap<QChar, QString>{}, QDir::rootPath());
    AppServices services{*fx.settings, *fs, fx.messages, fx.chooser, fx.clock, fx.keptFolder()};
    WindowDriver driver(fx);
    MainWindow& w = driver.Make(services);
    w.StartUp();
    w.show();
    auto* list = Child<QTreeView>(&w, "lstGames");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    QTest::mouseClick(Child<QPushButton>(&w, "cmdRun"), Qt::LeftButton);
    QVERIFY2(fx.messages.shown.isEmpty(), qPrintable(fx.messages.texts().join(u'\n')));
    QTRY_COMPARE_WITH_TIMEOUT(fx.messages.reports.size(), 1, 60000);
    // Paths as the system writes them: no drive letter for a Linux MAME.
    QVERIFY2(!fx.messages.reports[0].text.contains("Z:\\"),
             qPrintable(fx.messages.reports[0].text));
    // MAME looked for pacman in the ROM folder of the fake home.
    QVERIFY2(fx.messages.reports[0].text.contains(Home("mame/roms")) ||
                 fx.messages.reports[0].details.contains(Home("mame/roms")),
             qPrintable(fx.messages.reports[0].text + fx.messages.reports[0].details));
}

void MameInstallTest::missingFilesNameTheFoldersMameSearched() {
    LINUX_INSTALLATION();
    ProgramEnd end;
    end.exitCode = 2;
    end.output = "pacman.6e NOT FOUND (tried in pacman)\n";
    GameStart start;
    start.description = "Pac-Man";
    start.machine = "pacman";
    start.folder = "Z:\\usr\\games";
    start.romFolders = {"/home/me/mame/roms", "/usr/share/games/mame/roms", "/media/my roms"};
    // MAME's own ROM folders, each on a line of its own.
    start.commandLine = "mame pacman -window ";
    auto report = ExplainMameExit(end, start);
    QVERIFY(report);
    QVERIFY2(report->text.contains("in these folders:\n/home/me/mame/roms\n"
                                   "/usr/share/games/mame/roms\n"),
             qPrintable(report->text));
    // A blank in a path never lets the message break the path.
    QVERIFY(report->text.contains(QStringLiteral("/media/my\u00A0roms")));
    // "Game folders" hides them: the message says so.
    start.commandLine = "mame pacman -rompath . ";
    report = ExplainMameExit(end, start);
    QVERIFY2(report->text.contains("in this folder:\nZ:\\usr\\games"), qPrintable(report->text));
    QVERIFY2(report->text.contains("\"Game folders\" (-rompath .) makes MAME look there instead "
                                   "of its own ROM folders:\n/home/me/mame/roms"),
             qPrintable(report->text));
    // The option that adds MAME's folders behind its own hides none.
    start.commandLine = "mame pacman -rompath \".;/home/me/mame/roms;"
                        "/usr/share/games/mame/roms;/media/my roms\" ";
    report = ExplainMameExit(end, start);
    QVERIFY2(report->text.contains("in these folders:\nZ:\\usr\\games\n/home/me/mame/roms\n"),
             qPrintable(report->text));
    QVERIFY2(!report->text.contains("instead"), qPrintable(report->text));
}

void MameInstallTest::anotherMameInSetupForgetsTheFirstOnesFolders() {
    LINUX_INSTALLATION();
    WriteStandIn();
    QDir().mkpath(Home(".mame/snap/pacman"));
    QImage red(16, 12, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(Home(".mame/snap/pacman/0001.png")));
    // A second MAME that keeps its snapshots elsewhere (none of Pac-Man).
    QDir().mkpath(Home("other"));
    QByteArray second = ReadBytes(Home("bin/mame"));
    second.replace("$HOME/.mame/snap", "$HOME/other/snap");
    WriteBytes(Home("other/mame"), second);
    QFile::setPermissions(Home("other/mame"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    GuiFixture fx;
    WriteBytes(fx.iniPath(), "[Setup]\r\nMAMEPath=" + Home("bin/mame").toUtf8() +
                                 "\r\n[Games]\r\nITEM0=Pac-Man;PACMAN;\r\nITEM1=END\r\n");
    auto fs = std::make_unique<DosFileSystem>(QMap<QChar, QString>{}, QDir::rootPath());
    AppServices services{*fx.settings, *fs, fx.messages, fx.chooser, fx.clock, fx.keptFolder()};
    WindowDriver driver(fx);
    MainWindow& w = driver.Make(services);
    w.StartUp();
    w.show();
    auto* list = Child<QTreeView>(&w, "lstGames");
    const auto clickPacMan = [&] {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
    };
    auto* preview = Child<QLabel>(&w, "imgGamePrev");
    clickPacMan();
    QTRY_VERIFY(!preview->pixmap().isNull()); // the first MAME's snapshot, once it answered
    OnModal("frmSetup", [&](QWidget* d) {
        Child<QLineEdit>(d, "txtMAMEPath")->setText(Home("other/mame"));
        QTest::keyClick(Child<QLineEdit>(d, "txtMAMEPath"), Qt::Key_Return);
    });
    w.findChild<QAction*>("M_File(0)")->trigger();
    QCOMPARE(w.session().mame().Path(), Home("other/mame"));
    clickPacMan();
    QTest::qWait(300); // the second MAME answers
    QVERIFY(preview->pixmap().isNull());
    QCOMPARE(preview->text(), QStringLiteral("No preview"));
}

// A first start: MAME takes long to tell its facts (some 20 s for all its
// machines). A game selected meanwhile shows MAME's snapshot of it as soon
// as MAME has said where it keeps them, not once the facts are read; the
// facts still come afterwards.
void MameInstallTest::snapshotShowsWhileMameReadsItsFacts() {
    LINUX_INSTALLATION();
    const QString mame = Home("mame");
    const QString release = Home("facts may come");
    QVERIFY(InstallStandInMame(mame, "when=-listxml\nawait=" + release.toUtf8() +
                                         "\ncat=listxml.xml\n"
                                         "when=-showconfig\nout=snapshot_directory snap"));
    QVERIFY(QFile::copy(kSourceDir + "/tests/data/listxml-small.xml", mame + "/listxml.xml"));
    QDir().mkpath(mame + "/snap/pacman");
    QImage red(16, 12, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(mame + "/snap/pacman/0000.png"));

    GuiFixture fx;
    WriteBytes(fx.iniPath(), "[Setup]\r\nMAMEPath=" + mame.toUtf8() +
                                 "/mame\r\n[Games]\r\nITEM0=Pac-Man;PACMAN;\r\nITEM1=END\r\n");
    auto fs = std::make_unique<DosFileSystem>(QMap<QChar, QString>{}, QDir::rootPath());
    AppServices services{*fx.settings, *fs, fx.messages, fx.chooser, fx.clock, fx.keptFolder()};
    WindowDriver driver(fx);
    MainWindow& w = driver.Make(services);
    w.StartUp();
    w.show();
    auto* list = Child<QTreeView>(&w, "lstGames");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    auto* preview = Child<QLabel>(&w, "imgGamePrev");
    QTRY_VERIFY_WITH_TIMEOUT(!preview->pixmap().isNull(), 10000);
    QCOMPARE(preview->pixmap().toImage().pixelColor(preview->pixmap().width() / 2,
                                                    preview->pixmap().height() / 2),
             QColor(Qt::red));
    QVERIFY(!w.session().mame().Facts()); // MAME is still telling them
    WriteBytes(release, "");
    QTRY_VERIFY_WITH_TIMEOUT(w.session().mame().Facts(), 20000);
    QVERIFY(w.session().mame().Facts()->Find(u"pacman"));
    QVERIFY(!preview->pixmap().isNull());
    QVERIFY2(fx.messages.shown.isEmpty(), qPrintable(fx.messages.texts().join(u'|')));
}

void MameInstallTest::mameFolderAsMameShipsIt() {
    // MAME's folder as MAME ships it (on Windows mame.exe, as on Linux a
    // program by its own name), beside its roms and snap folders, and the
    // settings file Zarvel ships, with "Game folders" on.
    const QString mame = Home("MAME");
    const QString calls = Home("calls.txt");
    QVERIFY(InstallStandInMame(
        mame,
        "record=" + calls.toUtf8() +
            "\nwhen=-showconfig\nout=rompath                   roms;extra;empty\n"
            "out=snapshot_directory        snap\n"
            "when=-listfull\nout=Name:             Description:\n"
            "out=pacman            \"Pac-Man (Midway)\"\n"
            "out=galaga            \"Galaga (Namco rev. B)\"\n"
            "out=neogeo            \"Neo-Geo MV-6F\"\n"
            "when=-listxml\nsleep=1000\ncat=listxml.xml\n"
            "when=-verifyroms\nsleep=500\nout=romset pacman is good\nout=romset galaga is good\n"));
    // MAME's facts say that neogeo is a BIOS set, no game.
    QVERIFY(QFile::copy(kSourceDir + "/tests/data/listxml-small.xml", mame + "/listxml.xml"));
#ifdef _WIN32
    const QString program = QDir::toNativeSeparators(mame + "/mame.exe");
#else
    const QString program = mame + "/mame";
#endif
    QDir().mkpath(mame + "/roms");
    QDir().mkpath(mame + "/empty");
    for (const char* name : {"pacman.zip", "galaga.zip", "msm6585.zip", "neogeo.zip"})
        WriteBytes(mame + "/roms/" + name, "PK");
    QDir().mkpath(mame + "/snap");
    QImage red(16, 12, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(mame + "/snap/pacman.png"));
    qputenv("PATH", QDir::toNativeSeparators(Home("nowhere")).toUtf8());

    GuiFixture fx;
    QVERIFY(QFile::copy(kSourceDir + "/data/zarvel.INI", fx.iniPath()));
    QFile::setPermissions(fx.iniPath(), QFile::ReadOwner | QFile::WriteOwner);
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    WindowDriver driver(fx);
    driver.tuning.mamePlaces = QStringList{Home("elsewhere/mame"), program};
    driver.tuning.minimumPlaySeconds = 0;
    driver.tuning.romCheckBatch = 200;
    driver.tuning.romCheckParallel = 1;
    MainWindow& w =
        driver.Make({*fx.settings, *fs, fx.messages, fx.chooser, fx.clock, fx.keptFolder()});
    // The first start finds MAME and offers it; Enter takes it.
    QString offered;
    OnModal("frmSetup", [&](QWidget* d) {
        auto* box = Child<QLineEdit>(d, "txtMAMEPath");
        offered = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    w.StartUp();
    w.show();
    QCOMPARE(offered, program);

    // Auto Scan walks MAME's ROM folder, names the games from MAME's list
    // and passes over what is no machine. It does not wait for MAME's facts
    // (read after the start, slowly here): the BIOS set, added with the
    // games, goes again when they come.
    QStringList told;
    connect(w.statusBar(), &QStatusBar::messageChanged, this,
            [&told](const QString& text) { told << text; });
    QTest::mouseClick(Child<QPushButton>(&w, "cmdAuto"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Child<QPushButton>(&w, "cmdAuto")->isEnabled(), 20000);
    QVERIFY2(fx.messages.shown.isEmpty(), qPrintable(fx.messages.texts().join(u'\n')));
    QCOMPARE(NamedGames(w).size(), 3);
    const QStringList named = {"Galaga (Namco rev. B)|GALAGA", "Pac-Man (Midway)|PACMAN"};
    QTRY_COMPARE_WITH_TIMEOUT(NamedGames(w), named, 20000);
    QVERIFY2(told.join(u'|').contains("1 file in MAME's ROM folders is no machine"),
             qPrintable(told.join(u'|')));
    // The file passed over is named in the message's tooltip, which stays
    // while the new games are checked.
    QTRY_VERIFY2(told.join(u'|').contains("1 BIOS set or device passed over"),
                 qPrintable(told.join(u'|')));
    QVERIFY2(Child<QLabel>(&w, "lblMessage")->toolTip().contains("\nmsm6585.zip"),
             qPrintable(Child<QLabel>(&w, "lblMessage")->toolTip()));
    QVERIFY(Child<QLabel>(&w, "lblMessage")->toolTip().contains("BIOS sets, devices):\nneogeo"));

    // The snapshot shows; Run starts MAME in its folder with its own ROM
    // folder behind the option's ".", so that the real set is found.
    auto* list = Child<QTreeView>(&w, "lstGames");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    auto* preview = Child<QLabel>(&w, "imgGamePrev");
    QTRY_VERIFY(!preview->pixmap().isNull());
    // Every machine MAME knows by "g" and by "p" is checked: MAME is given
    // the letters' patterns, cheaper for it than the names, and only the
    // folders that hold anything ("extra" was never made). The BIOS set is
    // checked too: the check began before MAME's facts came.
    const QString checkedIn = ".;" + QDir::toNativeSeparators(mame + "/roms");
    const QString searched = checkedIn + ';' + QDir::toNativeSeparators(mame + "/extra") + ';' +
                             QDir::toNativeSeparators(mame + "/empty");
    QTRY_VERIFY_WITH_TIMEOUT(ConsoleText(ReadBytes(calls)).contains("-verifyroms"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!w.session().romCheck().IsRunning(), 20000);
    const QRegularExpression checkCall(
        QRegularExpression::escape("-verifyroms -rompath " + checkedIn + " g* ") + "n\\* p\\*");
    QVERIFY2(QString::fromLocal8Bit(ConsoleText(ReadBytes(calls))).contains(checkCall),
             ReadBytes(calls).constData());
    WriteBytes(calls, "");
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(ConsoleText(ReadBytes(calls)).contains("pacman"), 20000);
    QStringList lines = QString::fromLocal8Bit(ConsoleText(ReadBytes(calls))).split(u'\n');
    QCOMPARE(QDir::cleanPath(QDir::fromNativeSeparators(lines.value(0))), QDir::cleanPath(mame));
    const QStringList args = lines.value(1).split(u' ');
    QCOMPARE(args.value(0), QStringLiteral("pacman"));
    QCOMPARE(args.value(args.indexOf("-rompath") + 1), searched);
    // The play counts: Recently Played holds it.
    QTRY_VERIFY_WITH_TIMEOUT(w.session().playRecords().Find("PACMAN"), 20000);
    auto* recent = w.findChild<QMenu*>("mnuViewRecent");
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().value(0)->text(), QStringLiteral("&1 Pac-Man (Midway)"));

    // Auto Scan had the new games checked with the same search: Check ROMs
    // finds nothing changed. With the option off, MAME's folders alone
    // decide, and every game is asked again. Check All ROMs Again asks
    // about every game.
    const auto checked = [&](std::function<void()> command) -> QString {
        WriteBytes(calls, "");
        command();
        if (!QTest::qWaitFor([&] { return !w.session().romCheck().IsRunning(); }, 20000))
            return QStringLiteral("(the check did not end)");
        return QString::fromLocal8Bit(ConsoleText(ReadBytes(calls)));
    };
    const auto checkRoms = [&] { QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier); };
    QCOMPARE(checked(checkRoms), QString());
    QCOMPARE(w.session().romCheck().VerdictFor("PACMAN").state, RomState::Good);
    bool opened = false;
    OnModal("frmOptions", [&opened](QWidget* d) {
        opened = true;
        auto* options = Child<QListWidget>(d, "lstOptionsMenu");
        QListWidgetItem* folders = options->findItems("Game folders", Qt::MatchExactly).value(0);
        QTest::mouseClick(options->viewport(), Qt::LeftButton, {},
                          options->visualItemRect(folders).center());
        QTest::keyClick(options, Qt::Key_Space);
        QTest::mouseClick(Child<QPushButton>(d, "cmdOk"), Qt::LeftButton);
    });
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(opened);
    w.activateWindow(); // the offscreen platform activates no window after a dialog
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QString again = checked(checkRoms);
    const QString ownFolder = "-verifyroms -rompath " + QDir::toNativeSeparators(mame + "/roms");
    QVERIFY2(again.contains(ownFolder + " g* p*"), qPrintable(again));
    const QString all = checked([&] {
        auto* edit = w.findChild<QMenu*>("mnuEdit(0)");
        QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(edit->isVisible());
        QTest::keyClick(edit, Qt::Key_G);
    });
    QVERIFY2(all.contains(ownFolder + " g* p*"), qPrintable(all));
    w.ShutDown();
    QCOMPARE(Settings(fx.iniPath()).ReadIniValue("Setup", "MAMEPath"), program);
}

void MameInstallTest::setupSaysWhatTheProgramIs_data() {
    QTest::addColumn<QByteArray>("instructions"); // none: no program there
    QTest::addColumn<QString>("said");
    QTest::newRow("MAME") << QByteArray("when=-version\nout=0.251 (mame0251)")
                          << "MAME 0.251 answers.";
    QTest::newRow("another program")
        << QByteArray("out=Usage: other [options]") << "This program does not answer as MAME does.";
    QTest::newRow("a failing one")
        << QByteArray("out=0.251\nexit=1") << "This program does not answer as MAME does.";
    QTest::newRow("a crashing one")
        << QByteArray("crash") << "This program does not answer as MAME does.";
    QTest::newRow("none") << QByteArray() << "There is no program at this path.";
}

void MameInstallTest::setupSaysWhatTheProgramIs() {
    QFETCH(QByteArray, instructions);
    QFETCH(QString, said);
    const QString folder = Home("m");
    QDir().mkpath(folder);
    if (!instructions.isEmpty())
        QVERIFY(InstallStandInMame(folder, instructions));
#ifdef _WIN32
    const QString program = QDir::toNativeSeparators(folder + "/mame.exe");
#else
    const QString program = folder + "/mame";
#endif
    GuiFixture fx;
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    SetupDialog dialog(QString(), fx.chooser);
    dialog.CheckProgramsWith(*fs);
    dialog.show();
    // Typed into the box: asked in the background once the typing pauses.
    Child<QLineEdit>(&dialog, "txtMAMEPath")->setText(program);
    QTRY_COMPARE_WITH_TIMEOUT(Child<QLabel>(&dialog, "lblMameCheck")->text(), said, 10000);
}

void MameInstallTest::setupSaysWhereToGetMame_data() {
    // Paths in the test's home folder.
    QTest::addColumn<QString>("stored"); // MAME's path in the settings
    QTest::addColumn<QString>("found");  // what the first start found
    QTest::addColumn<bool>("emptied");   // the box emptied by the user
    QTest::addColumn<QString>("said");   // how the line begins
    QTest::newRow("none found at the first start")
        << QString() << QString() << false << "No MAME was found on this computer. ";
    QTest::newRow("the path taken out of the box")
        << "bin/mame" << QString() << true << "No MAME is chosen. ";
    QTest::newRow("one found") << QString() << "nowhere/mame" << false
                               << "There is no program at this path.";
}

void MameInstallTest::setupSaysWhereToGetMame() {
    QFETCH(QString, stored);
    QFETCH(QString, found);
    QFETCH(bool, emptied);
    QFETCH(QString, said);
    GuiFixture fx;
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    // Opened as the first start and File > Setup open it.
    SetupDialog dialog(stored.isEmpty() ? stored : Home(stored), fx.chooser);
    dialog.Suggest(found.isEmpty() ? found : Home(found));
    dialog.CheckProgramsWith(*fs);
    dialog.show();
    auto* line = Child<QLabel>(&dialog, "lblMameCheck");
    if (emptied) {
        Child<QLineEdit>(&dialog, "txtMAMEPath")->clear();
        QTRY_VERIFY(line->text().startsWith("No MAME"));
    }
    QVERIFY2(line->text().startsWith(said), qPrintable(line->text()));
    if (!said.startsWith("No MAME"))
        return;
        // Where MAME comes from on this system: its download page, as a link,
        // on Windows; the distribution's package on Linux.
#ifdef _WIN32
    QVERIFY2(line->text().contains("<a href=\"https://www.mamedev.org/release.html\">"),
             qPrintable(line->text()));
    QVERIFY(line->openExternalLinks());
#else
    QVERIFY2(line->text().contains("sudo apt install mame"), qPrintable(line->text()));
#endif
    // Whole: the line takes the lines its text needs, inside the window.
    QVERIFY(line->wordWrap());
    QVERIFY(line->height() >= line->heightForWidth(line->width()));
    QVERIFY(line->height() >= 2 * line->fontMetrics().lineSpacing());
    QVERIFY(line->geometry().bottom() < dialog.height());
}

QTEST_MAIN(MameInstallTest)
#include "tst_mame_install.moc"
