// What the user plays and what will play: favourites, play history, the ROM
// audit and the View filters, and Find within what the list shows. The
// user's own data is kept in the settings file beside the original
// program's sections, which stay as they were; MAME's verdicts in a cache.

#include "catalogue/play_records.h"
#include "shell/main_window.h"
#include "window_driver.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace zarvel;
using namespace zarvel::test;

namespace {

const QByteArray kOriginal = "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n"
                             "[Games]\r\nITEM0=Alpha;ALPHA;\r\nITEM1=Bravo;BRAVO;\r\n"
                             "ITEM2=Charlie;CHARLIE;\r\nITEM3=Delta;DELTA;\r\nITEM4=END\r\n";

} // namespace

class FavouritesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        m_d.reset();
        m_fx.reset();
    }
    void recordsSurviveDamageAndKeepTheirOrder();
    void playCountsNeverOverflow_data();
    void playCountsNeverOverflow();
    void playTextFollowsTheLocale();
    void twoProgramsKeepEachOthersChanges();
    void favouritesAndFiltersThroughKeysAndMenus();
    void findSearchesWhatTheListShows();
    void playHistoryCountsWhatMameRan();
    void romAuditMarksWhatWillPlay();
    void stoppedRomCheckKeepsWhatMameSaid();
    void verdictsOutliveAWrongMamePath();

private:
    // The shared window driver over this test's fixture.
    void Start() {
        m_d = std::make_unique<WindowDriver>(*m_fx);
        m_d->Start();
    }
    void Restart() { m_d->Restart(); }
    QTreeView* List() { return m_d->List(); }
    void ClickRow(int row) { m_d->ClickRow(row); }
    QStringList Shown() { return m_d->Shown(); }
    void ViewMenu(Qt::Key key) { m_d->ViewMenu(key); }
    QString Count() { return m_d->Count(); }

    std::unique_ptr<GuiFixture> m_fx;
    std::unique_ptr<WindowDriver> m_d;
};

void FavouritesTest::playCountsNeverOverflow_data() {
    QTest::addColumn<QByteArray>("played");
    QTest::addColumn<QString>("after"); // the record after one more play of 11 s
    QTest::newRow("2^31 - 1 plays")
        << QByteArray("ITEM0=PONG;2147483647;2026-12-17T20:15:00Z;60\r\n")
        << "PONG;2147483648;2026-12-18T09:00:00Z;71";
    QTest::newRow("2^63 - 1 plays and seconds")
        << QByteArray("ITEM0=PONG;9223372036854775807;;9223372036854775800\r\n")
        << "PONG;9223372036854775807;2026-12-18T09:00:00Z;9223372036854775807";
    QTest::newRow("negative") << QByteArray("ITEM0=PONG;-4;;-9\r\n")
                              << "PONG;1;2026-12-18T09:00:00Z;11";
    QTest::newRow("two records of one game")
        << QByteArray("ITEM0=PONG;2;2026-12-01T10:00:00Z;100\r\n"
                      "ITEM1=pong;3;2026-12-17T20:15:00Z;50\r\n")
        << "PONG;6;2026-12-18T09:00:00Z;161";
}

void FavouritesTest::playCountsNeverOverflow() {
    QFETCH(QByteArray, played);
    QFETCH(QString, after);
    GuiFixture fx;
    WriteBytes(fx.iniPath(), kOriginal + "[Played]\r\n" + played + "ITEM9=END\r\n");
    PlayRecords records;
    records.Load(*fx.settings);
    QVERIFY(records.RecordPlay("PONG", QDateTime(QDate(2026, 12, 18), QTime(9, 0), Qt::UTC), 11));
    SettingsWriteGroup group(*fx.settings);
    records.Save(*fx.settings);
    QVERIFY(group.Commit());
    QCOMPARE(fx.settings->ReadIniValue("Played", "ITEM0"), after);
    QCOMPARE(fx.settings->ReadIniEntry("Played", "ITEM1"), QStringLiteral("END"));
}

// The play history is written in the user's locale: its numbers, its
// month names; English stays as it was.
void FavouritesTest::playTextFollowsTheLocale() {
    PlayRecord record;
    record.plays = 1234;
    record.lastPlayed = QDateTime(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC);
    record.seconds = 9000; // 150 minutes
    const QLocale old;
    const QString english = PlayText(record);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = PlayText(record);
    QLocale::setDefault(old);
    QVERIFY2(english.startsWith("Played 1,234 times, last on 1") &&
                 english.contains(" Dec 2026 ") && english.endsWith(", 2.5 hours in all"),
             qPrintable(english));
    QVERIFY2(german.startsWith("Played 1.234 times, last on 1") && german.contains(" Dez. 2026 ") &&
                 german.endsWith(", 2,5 hours in all"),
             qPrintable(german));
}

void FavouritesTest::twoProgramsKeepEachOthersChanges() {
    GuiFixture fx;
    WriteBytes(fx.iniPath(), kOriginal + "[Favourites]\r\nITEM0=ECHO\r\nITEM1=END\r\n");
    Settings other(fx.iniPath()); // a second program on the same file
    const auto save = [](const PlayRecords& records, Settings& settings) {
        SettingsWriteGroup group(settings);
        records.Save(settings);
        QVERIFY(group.Commit());
    };
    const QDateTime morning(QDate(2026, 12, 18), QTime(9, 0), Qt::UTC);
    PlayRecords a, b;
    a.Load(*fx.settings);
    b.Load(other);
    a.SetFavourite("ALPHA", true);
    a.RecordPlay("CHARLIE", morning, 60);
    b.SetFavourite("BRAVO", true);
    b.SetFavourite("ECHO", false);
    b.RecordPlay("CHARLIE", morning.addSecs(3600), 30);
    save(a, *fx.settings);
    // A zarvel-ini writer between the two saves: its value stays too.
    const QString tool = qEnvironmentVariable("ZARVEL_INI_TOOL");
    if (!tool.isEmpty())
        QCOMPARE(QProcess::execute(
                     tool, {"set", fx.iniPath(), "Setup", "MAMEPath", "D:\\MAME\\MAME.EXE"}),
                 0);
    save(b, other); // started before a saved: a's changes stay all the same
    PlayRecords now;
    now.Load(*fx.settings);
    QVERIFY(now.IsFavourite("ALPHA") && now.IsFavourite("BRAVO"));
    QVERIFY(!now.IsFavourite("ECHO"));
    const PlayRecord* charlie = now.Find("CHARLIE");
    QVERIFY(charlie);
    QCOMPARE(charlie->plays, 2LL);
    QCOMPARE(charlie->seconds, 90LL);
    QCOMPARE(charlie->lastPlayed, morning.addSecs(3600));
    // The original sections stay as they were, the writer's value with them.
    const QByteArray games = kOriginal.mid(kOriginal.indexOf("[Games]"));
    QVERIFY(ReadBytes(fx.iniPath()).startsWith(tool.isEmpty() ? kOriginal : QByteArray()));
    QVERIFY(ReadBytes(fx.iniPath()).contains(games));
    if (!tool.isEmpty())
        QCOMPARE(Settings(fx.iniPath()).ReadIniValue("Setup", "MAMEPath"),
                 QStringLiteral("D:\\MAME\\MAME.EXE"));
}

void FavouritesTest::recordsSurviveDamageAndKeepTheirOrder() {
    GuiFixture fx;
    WriteBytes(fx.iniPath(), kOriginal + "[Favourites]\r\nITEM0=delta\r\nITEM1=\r\nITEM2=BRAVO\r\n"
                                         "ITEM3=END\r\n[Played]\r\n"
                                         "ITEM0=BRAVO;2;2026-12-17T20:15:00Z;1260\r\n"
                                         "ITEM1=ALPHA;x;not a time;-5\r\nITEM2=;3;;\r\n"
                                         "ITEM3=END\r\n");
    PlayRecords records;
    records.Load(*fx.settings);
    QVERIFY(records.IsFavourite("DELTA") && records.IsFavourite("bravo"));
    QVERIFY(!records.IsFavourite("ALPHA"));
    const PlayRecord* bravo = records.Find("BRAVO");
    QVERIFY(bravo);
    QCOMPARE(bravo->plays, 2LL);
    QCOMPARE(bravo->seconds, 1260);
    QCOMPARE(bravo->lastPlayed, QDateTime(QDate(2026, 12, 17), QTime(20, 15), Qt::UTC));
    // What cannot be read of a record counts as nothing.
    QVERIFY(records.Find("ALPHA") && records.Find("ALPHA")->plays == 0);
    QCOMPARE(PlayText(*bravo).left(32), QStringLiteral("Played 2 times, last on 17 Dec 2"));
    QVERIFY(PlayText(*bravo).endsWith(", 21 minutes in all"));

    records.RecordPlay("charlie", QDateTime(QDate(2026, 12, 18), QTime(9, 0), Qt::UTC), 61);
    records.SetFavourite("DELTA", false);
    QCOMPARE(records.RecentlyPlayed(5), QStringList({"CHARLIE", "BRAVO"}));
    SettingsWriteGroup group(*fx.settings);
    records.Save(*fx.settings);
    QVERIFY(group.Commit());
    // The original sections byte for byte; Zarvel's own sorted, as it wrote them.
    QVERIFY(ReadBytes(fx.iniPath()).startsWith(kOriginal));
    const Settings& s = *fx.settings;
    QCOMPARE(s.ReadIniValue("Favourites", "ITEM0"), QStringLiteral("BRAVO"));
    QCOMPARE(s.ReadIniEntry("Favourites", "ITEM1"), QStringLiteral("END"));
    QCOMPARE(s.ReadIniValue("Played", "ITEM0"),
             QStringLiteral("BRAVO;2;2026-12-17T20:15:00Z;1260"));
    QCOMPARE(s.ReadIniValue("Played", "ITEM1"),
             QStringLiteral("CHARLIE;1;2026-12-18T09:00:00Z;61"));
    QCOMPARE(s.ReadIniEntry("Played", "ITEM2"), QStringLiteral("END"));

    // A file with none of it gets none of it.
    GuiFixture plain;
    WriteBytes(plain.iniPath(), kOriginal);
    PlayRecords none;
    none.Load(*plain.settings);
    SettingsWriteGroup plainGroup(*plain.settings);
    none.Save(*plain.settings);
    QVERIFY(plainGroup.Commit());
    QCOMPARE(ReadBytes(plain.iniPath()), kOriginal);
}

void FavouritesTest::favouritesAndFiltersThroughKeysAndMenus() {
    m_fx = std::make_unique<GuiFixture>();
    WriteBytes(m_fx->iniPath(), kOriginal);
    Start();
    ClickRow(1); // Bravo
    QTest::keyClick(m_d->w.get(), Qt::Key_B, Qt::ControlModifier);
    const QModelIndex bravo = List()->model()->index(1, 0);
    QVERIFY(!bravo.data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(bravo.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Bravo, favourite"));
    QVERIFY(m_d->w->findChild<QAction*>("M_EditFavourite")->isChecked());
    // Delta from the list's own menu.
    ClickRow(3);
    QTimer::singleShot(100, this, [this] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // A user presses its key once the menu has the keyboard: under load
        // the system gives it a moment after it shows, and a menu closed
        // before that leaves no window active.
        QTRY_VERIFY(QGuiApplication::focusWindow() == menu->windowHandle());
        QTest::keyClick(menu, Qt::Key_V); // Fa&vourite
    });
    const QRect delta = List()->visualRect(List()->model()->index(3, 0));
    QContextMenuEvent click(QContextMenuEvent::Mouse, delta.center(),
                            List()->viewport()->mapToGlobal(delta.center()));
    QApplication::sendEvent(List()->viewport(), &click);
    QTRY_VERIFY(m_d->w->session().playRecords().IsFavourite("DELTA"));

    ViewMenu(Qt::Key_F); // Favourites Only
    QCOMPARE(Shown(), QStringList({"Bravo", "Delta"}));
    QCOMPARE(Count(), QStringLiteral("2 of 4 games shown"));
    // Unmarked under the filter: gone from the list at once.
    ClickRow(3); // Delta
    QTest::keyClick(m_d->w.get(), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(Shown(), QStringList({"Bravo"}));

    // Kept across starts, and the original program's sections untouched.
    Restart();
    QCOMPARE(Shown(), QStringList({"Bravo"}));
    QVERIFY(m_d->w->findChild<QAction*>("M_ViewFavourites")->isChecked());
    QVERIFY(ReadBytes(m_fx->iniPath()).startsWith(kOriginal));
    QCOMPARE(m_fx->settings->ReadIniValue("Favourites", "ITEM0"), QStringLiteral("BRAVO"));
    ViewMenu(Qt::Key_A); // All Games
    QCOMPARE(Shown().size(), 4);
    QCOMPARE(Count(), QStringLiteral("4 games"));
}

void FavouritesTest::findSearchesWhatTheListShows() {
    m_fx = std::make_unique<GuiFixture>();
    WriteBytes(m_fx->iniPath(), kOriginal + "[Favourites]\r\nITEM0=ALPHA\r\nITEM1=DELTA\r\n"
                                            "ITEM2=END\r\n[Window]\r\nFilter=1\r\n");
    Start();
    QCOMPARE(Shown(), QStringList({"Alpha", "Delta"}));
    QString title, count;
    OnModal("frmFind", [&](QWidget* d) {
        title = d->windowTitle();
        QTest::keyClicks(Child<QLineEdit>(d, "txtFind"), "a"); // every game has an a
        count = Child<QLabel>(d, "lblCount")->text();
        QTest::keyClick(Child<QLineEdit>(d, "txtFind"), Qt::Key_Down);
        QTest::keyClick(Child<QListView>(d, "lstMatches"), Qt::Key_Down);
        QTest::keyClick(Child<QListView>(d, "lstMatches"), Qt::Key_Return);
    });
    QTest::keyClick(m_d->w.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("Find game among the favourites"));
    QCOMPARE(count, QStringLiteral("2 of 2 favourites match"));
    QCOMPARE(m_d->w->session().catalogue().SelectedDescription(), std::optional<QString>("Delta"));
}

void FavouritesTest::playHistoryCountsWhatMameRan() {
    // A real start of the stand-in MAME, which ends with exit code 0 (a
    // game played), then once with a crash (not counted).
    m_fx = std::make_unique<GuiFixture>();
    WriteBytes(m_fx->iniPath(), kOriginal);
    WriteBytes(m_fx->host("MAME/MAME.EXE"), ""); // on Windows the same file as mame.exe
    QVERIFY(InstallStandInMame(m_fx->host("MAME"), "exit=0"));
    DosFileSystem fs(QMap<QChar, QString>{{u'C', m_fx->host("")}}, m_fx->host(""));
    m_d = std::make_unique<WindowDriver>(*m_fx);
    m_d->tuning.minimumPlaySeconds = 0;
    m_d->Start(AppServices{*m_fx->settings, fs, m_fx->messages, m_fx->chooser, m_fx->clock,
                           m_fx->keptFolder()});
    const auto played = [this] {
        const PlayRecord* r = m_d->w->session().playRecords().Find("CHARLIE");
        return r ? int(r->plays) : 0;
    };
    for (int round = 1; round <= 2; ++round) {
        ClickRow(2); // Charlie
        QTest::keyClick(List(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(played(), round, 10000);
    }
    QVERIFY(InstallStandInMame(m_fx->host("MAME"), "crash"));
    ClickRow(2);
    QTest::keyClick(List(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->messages.reports.size(), 1, 10000);
    QCOMPARE(played(), 2);
    const QModelIndex charlie = List()->model()->index(2, 0);
    QVERIFY2(charlie.data(Qt::ToolTipRole).toString().contains("Played 2 times"),
             qPrintable(charlie.data(Qt::ToolTipRole).toString()));
    QCOMPARE(charlie.data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Charlie, played 2 times"));

    // Recently Played reaches it in one step from another filter.
    ViewMenu(Qt::Key_F); // Favourites Only: none
    QCOMPARE(Shown(), QStringList());
    auto* view = m_d->w->findChild<QMenu*>("mnuView");
    auto* recent = m_d->w->findChild<QMenu*>("mnuViewRecent");
    QTest::keyClick(m_d->w.get(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_R);
    QTRY_VERIFY(recent->isVisible());
    QCOMPARE(recent->actions().size(), 1);
    QCOMPARE(recent->actions().first()->text(), QStringLiteral("&1 Charlie"));
    QTest::keyClick(recent, Qt::Key_1);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(m_d->w->session().state().filter(), GameFilter::Filter::All);
    QCOMPARE(m_d->w->session().catalogue().SelectedDescription(),
             std::optional<QString>("Charlie"));

    m_d->w->ShutDown();
    QVERIFY(m_fx->settings->ReadIniValue("Played", "ITEM0").startsWith("CHARLIE;2;"));
    QVERIFY(ReadBytes(m_fx->iniPath()).startsWith(kOriginal));
}

// The stand-in answers -verifyroms as MAME 0.251 does, each game's lines
// when its name is asked; every call is recorded.
QByteArray VerifyAnswers(const QString& record, const QByteArray& more = {}) {
    return "record=" + record.toUtf8() + "\n" + more +
           "when=alpha\nout=romset alpha is good\n"
           "when=bravo\nout=bravo       : bravo.1 (4096 bytes) - NOT FOUND\n"
           "out=romset bravo is bad\nexit=2\n"
           "when=charlie\nout=romset charlie [alpha] is best available\n"
           "when=delta\nerr=No matching systems found for 'delta'\nexit=5\n";
}

void FavouritesTest::romAuditMarksWhatWillPlay() {
    m_fx = std::make_unique<GuiFixture>();
    WriteBytes(m_fx->iniPath(), kOriginal);
    const QString calls = m_fx->dir.filePath("calls.txt");
    WriteBytes(m_fx->host("MAME/MAME.EXE"), "");
    QVERIFY(InstallStandInMame(m_fx->host("MAME"), VerifyAnswers(calls)));
    WriteBytes(m_fx->host("MAME/alpha.zip"), "zip");
    Start();
    QTest::keyClick(m_d->w.get(), Qt::Key_R, Qt::ControlModifier); // Edit > Check ROMs
    QTRY_VERIFY_WITH_TIMEOUT(!m_d->w->session().romCheck().IsRunning(), 10000);
    const auto said = [this](int row) {
        return List()->model()->index(row, 0).data(Qt::AccessibleTextRole).toString();
    };
    QCOMPARE(said(0), QStringLiteral("Alpha, ROMs good"));
    QCOMPARE(said(1), QStringLiteral("Bravo, ROMs bad"));
    QCOMPARE(said(2), QStringLiteral("Charlie, ROMs best available"));
    QCOMPARE(said(3), QStringLiteral("Delta, ROMs not a machine MAME knows"));
    QVERIFY(List()
                ->model()
                ->index(1, 0)
                .data(Qt::ToolTipRole)
                .toString()
                .contains("bravo.1 (4096 bytes) - NOT FOUND"));
    QCOMPARE(ConsoleText(ReadBytes(calls)).count("-verifyroms"), 1); // one call for all four
    ViewMenu(Qt::Key_Y);                                             // Games That Will Play
    QCOMPARE(Shown(), QStringList({"Alpha", "Charlie"}));
    // Run on a bad game still starts MAME, which explains as ever.
    m_fx->fs->commands.clear();
    ViewMenu(Qt::Key_A);
    ClickRow(1);
    QTest::keyClick(List(), Qt::Key_Return);
    QCOMPARE(m_fx->fs->commands.size(), 1);

    // The next start knows the verdicts without asking MAME; asking again
    // asks only for the game whose archive changed.
    Restart();
    QTRY_COMPARE(said(0), QStringLiteral("Alpha, ROMs good"));
    WriteBytes(calls, "");
    QTest::keyClick(m_d->w.get(), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(
        !m_d->w->session().romCheck().IsRunning()); // the files' stamps are taken on the work pool
    QCOMPARE(ReadBytes(calls), QByteArray());
    QTest::qWait(20);
    WriteBytes(m_fx->host("MAME/alpha.zip"), "another zip");
    QTest::keyClick(m_d->w.get(), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!m_d->w->session().romCheck().IsRunning(), 10000);
    const QList<QByteArray> lines = ConsoleText(ReadBytes(calls)).split('\n');
    QCOMPARE(lines.value(1), QByteArray("-verifyroms alpha"));
    // The original program's sections are as they were; the verdicts are
    // not the user's data and stay out of the settings file.
    m_d->w->ShutDown();
    QVERIFY(ReadBytes(m_fx->iniPath()).startsWith(kOriginal));
    QVERIFY(!ReadBytes(m_fx->iniPath()).contains("romset"));
}

void FavouritesTest::stoppedRomCheckKeepsWhatMameSaid() {
    m_fx = std::make_unique<GuiFixture>();
    WriteBytes(m_fx->iniPath(), kOriginal);
    const QString calls = m_fx->dir.filePath("calls.txt");
    WriteBytes(m_fx->host("MAME/MAME.EXE"), "");
    // The four games in one call, which prints alpha's verdict, then takes
    // long.
    QVERIFY(InstallStandInMame(m_fx->host("MAME"), "record=" + calls.toUtf8() +
                                                       "\nwhen=alpha\nout=romset alpha is good\n"
                                                       "when=bravo\nsleep=20000\n"));
    Start();
    QTest::keyClick(m_d->w.get(), Qt::Key_R, Qt::ControlModifier);
    auto* stop = Child<QPushButton>(m_d->w.get(), "cmdStop");
    QTRY_VERIFY(stop->isVisible());
    // The progress moves with the verdicts MAME prints, before the call ends.
    auto* progress = Child<QProgressBar>(m_d->w.get(), "prgWork");
    QTRY_COMPARE_WITH_TIMEOUT(progress->value(), 1, 10000);
    QCOMPARE(progress->maximum(), 4);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(!m_d->w->session().romCheck().IsRunning());
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!stop->isVisible());
    QCOMPARE(m_d->w->session().romCheck().VerdictFor("ALPHA").state, RomState::Good);
    QCOMPARE(m_d->w->session().romCheck().VerdictFor("BRAVO").state, RomState::Unchecked);
    QCOMPARE(m_d->w->session().romCheck().VerdictFor("DELTA").state, RomState::Unchecked);
    // What was said is kept for the next start.
    Restart();
    QTRY_COMPARE(m_d->w->session().romCheck().VerdictFor("ALPHA").state, RomState::Good);
}

void FavouritesTest::verdictsOutliveAWrongMamePath() {
    m_fx = std::make_unique<GuiFixture>();
    WriteBytes(m_fx->iniPath(), kOriginal);
    WriteBytes(m_fx->host("MAME/MAME.EXE"), "");
    QVERIFY(InstallStandInMame(m_fx->host("MAME"), VerifyAnswers(m_fx->dir.filePath("calls"))));
    // Another MAME folder that holds no MAME that starts.
    QDir().mkpath(m_fx->host("OTHER"));
    WriteBytes(m_fx->host("OTHER/MAME.EXE"), "");
    Start();
    QTest::keyClick(m_d->w.get(), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!m_d->w->session().romCheck().IsRunning(), 10000);
    QCOMPARE(m_d->w->session().romCheck().VerdictFor("ALPHA").state, RomState::Good);
    const auto setup = [this](const QString& path) {
        OnModal("frmSetup", [path](QWidget* d) {
            auto* box = Child<QLineEdit>(d, "txtMAMEPath");
            box->setText(path);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(m_d->w.get(), Qt::Key_S, Qt::ControlModifier);
        m_d->w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_d->w.get()));
    };
    // A wrong path: the verdicts stay shown; a check that MAME cannot
    // answer learns nothing and leaves the kept verdicts alone.
    setup("C:\\OTHER\\MAME.EXE");
    QCOMPARE(m_d->w->session().romCheck().VerdictFor("ALPHA").state, RomState::Good);
    QTest::keyClick(m_d->w.get(), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!m_d->w->session().romCheck().IsRunning(), 10000);
    QTRY_COMPARE(m_fx->messages.reports.size() + m_fx->messages.shown.size(), 1);
    QCOMPARE(m_d->w->session().romCheck().VerdictFor("ALPHA").state, RomState::Good);
    // The path mended: the verdicts are there, in this run and the next.
    setup("C:\\MAME\\MAME.EXE");
    QCOMPARE(m_d->w->session().romCheck().VerdictFor("BRAVO").state, RomState::Bad);
    Restart();
    QTRY_COMPARE(m_d->w->session().romCheck().VerdictFor("ALPHA").state, RomState::Good);
}

QTEST_MAIN(FavouritesTest)
#include "tst_favourites.moc"
