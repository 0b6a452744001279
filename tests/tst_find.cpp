// Edit > Find and Edit > Names from MAME, through the real widgets.

#include "catalogue/game_search.h"
#include "launch/mame_names.h"
#include "shell/main_window.h"
#include "window_driver.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace zarvel;
using namespace zarvel::test;

// Each test drives a main window built over a fixture of its own, so no game, message or file
// carries over to the next. Start has to come before any use of m_d, and the tests that run MAME
// put it in place before they call Start.
class FindTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchMatchesDescriptionOrDirectory_data();
    void searchMatchesDescriptionOrDirectory();
    void typingUpdatesMatchesAndCount();
    void enterInTheBoxTakesTheFirstMatch();
    void downMovesIntoTheListAndEnterTakesIt();
    void doubleClickTakesAMatch();
    void escapeAndCancelChangeNothing();
    void disabledWhileTheCatalogueIsEmpty();
    void listReaderTakesMachineLines();
    void namingSummaryCountsLikeTheList();
    void namesFromMame();
    void namesFromMameCancelled();
    void namesFromMameFailure();
    void namesFromRealMame();

private:
    // The ini file is written before the window is made, because start-up reads the games from it.
    // The games text holds just the ITEMn lines, closed by one that says END. An empty mamePath
    // leaves MAMEPath= with nothing after it.
    void Start(const QByteArray& games, const QString& mamePath = "C:\\MAME\\MAME.EXE") {
        WriteBytes(m_fx->iniPath(),
                   "[Setup]\r\nMAMEPath=" + mamePath.toUtf8() + "\r\n[Games]\r\n" + games);
        m_d = std::make_unique<WindowDriver>(*m_fx);
        m_d->Make().StartUp();
        m_d->w->show();
    }
    QAction* Action(const char* name) {
        return m_d->w->findChild<QAction*>(QString::fromLatin1(name));
    }
    QString Selected() {
        return m_d->w->session().catalogue().SelectedDescription().value_or("(none)");
    }
    // Opens Find and runs act on the dialog.
    void WithFind(std::function<void(QWidget*)> act) {
        // The handler is set before the command runs, because the dialog lives inside trigger and
        // the lines after it are reached once it has closed. So act must close the dialog itself,
        // as each caller does. If no dialog came up, opened stays false and the test fails instead
        // of passing unchecked.
        bool opened = false;
        OnModal("frmFind", [&](QWidget* d) {
            opened = true;
            act(d);
        });
        Action("M_EditFind")->trigger();
        QVERIFY(opened);
    }
    static QStringList Shown(QWidget* d) {
        auto* list = Child<QListView>(d, "lstMatches");
        QStringList out;
        for (int i = 0; i < list->model()->rowCount(); ++i)
            out << list->model()->index(i, 0).data().toString();
        return out;
    }
    // MAME.EXE is an empty file that answers to the path in the ini; what runs is the shell script
    // beside it. The permissions come last because the script must exist by then, and without the
    // execute bit it could not be started.
    void WriteMame(const QByteArray& script) {
        QDir().mkpath(m_fx->host("MAME"));
        WriteBytes(m_fx->host("MAME/MAME.EXE"), "");
        WriteBytes(m_fx->host("MAME/mame"), "#!/bin/sh\n" + script);
        QFile::setPermissions(m_fx->host("MAME/mame"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The stand-in MAME in MAME's folder, doing what the instructions say.
    void WriteStandIn(const QByteArray& instructions) {
        QDir().mkpath(m_fx->host("MAME"));
        WriteBytes(m_fx->host("MAME/MAME.EXE"), "");
        QVERIFY(InstallStandInMame(m_fx->host("MAME"), instructions));
    }
    QStringList Games() {
        QStringList out;
        for (qsizetype i = 0; i < m_d->w->session().catalogue().Count(); ++i)
            out << m_d->w->session().catalogue().DescriptionAt(i) + "|" +
                       m_d->w->session().catalogue().DirectoryAt(i);
        return out;
    }

    std::unique_ptr<GuiFixture> m_fx;
    std::unique_ptr<WindowDriver> m_d;
};

// The entries are not in alphabetical order. The list sorts them to Donkey Kong, Frogger, Galaga,
// Ms. Pac-Man and Pac-Man (Midway), rows 0 to 4, and the tests below click and compare by these
// rows.
const QByteArray kGames = "ITEM0=Pac-Man (Midway);PACMAN;\r\nITEM1=Galaga;GALAGA;\r\n"
                          "ITEM2=Donkey Kong;DKONG;\r\nITEM3=Ms. Pac-Man;MSPACMAN;\r\n"
                          "ITEM4=Frogger;FROGGER;\r\nITEM5=END\r\n";

void FindTest::init() {
    m_fx = std::make_unique<GuiFixture>();
}

void FindTest::cleanup() {
    m_d.reset();
    m_fx.reset();
}

// Each row is a sequence because one GameSearch takes its texts in turn and the result of the last
// is compared. The widening row goes from "aga" back to "a", which has to bring in the two Pac-Man
// games that the longer text had ruled out.
void FindTest::searchMatchesDescriptionOrDirectory_data() {
    QTest::addColumn<QStringList>("typed"); // one text after another, as typed
    QTest::addColumn<QStringList>("found");
    QTest::newRow("empty lists all")
        << QStringList{""}
        << QStringList{"Donkey Kong", "Frogger", "Galaga", "Ms. Pac-Man", "Pac-Man (Midway)"};
    QTest::newRow("any case") << QStringList{"PAC-m"}
                              << QStringList{"Ms. Pac-Man", "Pac-Man (Midway)"};
    QTest::newRow("directory") << QStringList{"dkon"} << QStringList{"Donkey Kong"};
    QTest::newRow("narrowing") << QStringList{"a", "ag", "aga"} << QStringList{"Galaga"};
    QTest::newRow("widening again")
        << QStringList{"aga", "a"} << QStringList{"Galaga", "Ms. Pac-Man", "Pac-Man (Midway)"};
    // The description Galaga and the directory GALAGA would make this text if they were joined end
    // to end; a match has to lie within one of the two.
    QTest::newRow("across description and directory")
        << QStringList{"galagagalaga"} << QStringList{};
    QTest::newRow("nothing") << QStringList{"zzz"} << QStringList{};
}

void FindTest::searchMatchesDescriptionOrDirectory() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, found);
    Start(kGames);
    GameSearch search(m_d->w->session().catalogue());
    QStringList got;
    for (const QString& text : typed) {
        got.clear();
        for (qsizetype row : search.Find(text))
            got << m_d->w->session().catalogue().DescriptionAt(row);
    }
    QCOMPARE(got, found);
    QCOMPARE(search.Total(), 5);
}

void FindTest::typingUpdatesMatchesAndCount() {
    Start(kGames);
    WithFind([&](QWidget* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Find game"));
        auto* count = Child<QLabel>(d, "lblCount");
        QCOMPARE(count->text(), QStringLiteral("5 of 5 games match"));
        QTest::keyClicks(Child<QLineEdit>(d, "txtFind"), "pac");
        QCOMPARE(Shown(d), QStringList({"Ms. Pac-Man", "Pac-Man (Midway)"}));
        QCOMPARE(count->text(), QStringLiteral("2 of 5 games match"));
        QTest::keyClicks(Child<QLineEdit>(d, "txtFind"), "x");
        QCOMPARE(count->text(), QStringLiteral("0 of 5 games match"));
        QVERIFY(!Child<QPushButton>(d, "cmdOk")->isEnabled());
        QTest::keyClick(d, Qt::Key_Escape);
    });
}

void FindTest::enterInTheBoxTakesTheFirstMatch() {
    Start(kGames);
    WithFind([&](QWidget* d) {
        auto* box = Child<QLineEdit>(d, "txtFind");
        QTest::keyClicks(box, "man");
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(Selected(), QStringLiteral("Ms. Pac-Man"));
    // Everything a selection does.
    QVERIFY(m_d->w->findChild<QPushButton*>("cmdRun")->isEnabled());
    QVERIFY(Action("M_Edit(1)")->isEnabled());
    auto* list = m_d->w->findChild<QTreeView*>("lstGames");
    QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), 3);
}

void FindTest::downMovesIntoTheListAndEnterTakesIt() {
    Start(kGames);
    WithFind([&](QWidget* d) {
        auto* box = Child<QLineEdit>(d, "txtFind");
        QTest::keyClicks(box, "pac");
        // This key hands the focus to the list, where Ms. Pac-Man is the first row. The second
        // Down goes on to Pac-Man (Midway), so the result differs from that of Enter in the box.
        QTest::keyClick(box, Qt::Key_Down);
        auto* list = Child<QListView>(d, "lstMatches");
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    QCOMPARE(Selected(), QStringLiteral("Pac-Man (Midway)"));
}

void FindTest::doubleClickTakesAMatch() {
    Start(kGames);
    // The game shown already is chosen again: its preview is asked for again.
    WithFind([&](QWidget* d) {
        auto* list = Child<QListView>(d, "lstMatches");
        const QRect rect = list->visualRect(list->model()->index(2, 0));
        // A Qt item view reports a double click only for the item that took the press before it,
        // so a plain click comes first. Both go to the viewport, which is where a view receives
        // its mouse events.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    });
    QCOMPARE(Selected(), QStringLiteral("Galaga"));
}

void FindTest::escapeAndCancelChangeNothing() {
    Start(kGames);
    // Each turn opens the dialog anew. "frog" leaves Frogger as a match, so there is a game that a
    // wrong way out would select.
    for (const bool escape : {true, false}) {
        WithFind([&](QWidget* d) {
            QTest::keyClicks(Child<QLineEdit>(d, "txtFind"), "frog");
            if (escape) {
                QTest::keyClick(d, Qt::Key_Escape);
            } else {
                // Enter on the focused Cancel presses Cancel, not OK.
                auto* cancel = Child<QPushButton>(d, "cmdCancel");
                cancel->setFocus();
                QTest::keyClick(cancel, Qt::Key_Return);
            }
        });
        QCOMPARE(Selected(), QStringLiteral("(none)"));
    }
}

void FindTest::disabledWhileTheCatalogueIsEmpty() {
    // Set before Start, because the empty MAME path makes start-up ask for the setup, and a modal
    // dialog that nothing closes would hold up the test.
    OnModal("frmSetup", [](QWidget* d) { Child<QPushButton>(d, "cmdCancel")->click(); });
    Start("ITEM0=END\r\n", "");
    QAction* find = Action("M_EditFind");
    QVERIFY(!find->isEnabled());
    QVERIFY(!Action("M_EditNames")->isEnabled()); // no MAME path
    QCOMPARE(find->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    m_d->w->session().catalogue().AddGame("One", "ONE", "");
    QVERIFY(find->isEnabled());
    QVERIFY(!find->text().remove(u'&').isEmpty());
}

void FindTest::listReaderTakesMachineLines() {
    MameListReader reader;
    // The pieces are cut inside a quoted description and mix \n with \r\n. The header and "broken
    // line" carry no quoted description and give no entry, which leaves pacman, galaga, qix and
    // ctrl: four.
    reader.Feed("Name:             Description:\npacman            \"Pac-Man (Mid");
    reader.Feed("way)\"\r\ngalaga            \"Galaga (Namco rev. B)\"\nbroken line\n");
    reader.Feed("qix               \"Qix; set 1\"\n");
    // Control characters in a description are dropped, the rest kept.
    reader.Feed("ctrl              \"\tEsc\x1b Bel\x07 Del\x7f \xc3\xa9\t\"");
    // The ctrl line came without a line end, so it is taken only when Finish closes the input.
    reader.Finish();
    QCOMPARE(reader.descriptions().size(), 4);
    QCOMPARE(reader.descriptions().value("ctrl"), QString::fromUtf8("Esc Bel Del \xc3\xa9"));
    QCOMPARE(reader.descriptions().value("pacman"), QStringLiteral("Pac-Man (Midway)"));
    QCOMPARE(reader.descriptions().value("galaga"), QStringLiteral("Galaga (Namco rev. B)"));
    QCOMPARE(reader.descriptions().value("qix"), QStringLiteral("Qix; set 1"));
}

void FindTest::namingSummaryCountsLikeTheList() {
    // The counts are written as the status bar writes the list's: one game,
    // thousands with their separator.
    NamingResult result;
    // The count of unknown folders is left at 0 and still gets its line, whereas a zero count of
    // unstorable names gets none, as the three-line summary in namesFromMame shows.
    result.named = 45294;
    result.kept = 1;
    result.unstorable = 2;
    QCOMPARE(NamingSummary(result),
             QStringLiteral("45,294 games named from MAME's list.\n"
                            "1 game with a description of their own, left as they are.\n"
                            "0 games whose folder is no machine that MAME knows.\n"
                            "2 games whose name from MAME could not be stored with it."));
}

void FindTest::namesFromMame() {
    WriteStandIn("exit=9\nwhen=-listfull\nexit=0\n"
                 "out=Name:             Description:\n"
                 "out=pacman            \"Pac-Man (Midway)\"\n"
                 "out=galaga            \"Galaga (Namco rev. B)\"\n"
                 "out=qix               \"Qix; set 1\"\n"
                 "out=aaa               \"Zzz at the end\"");
    // PACMAN, QIX and AAA have their folder as description and are named. My Galaga has a
    // description of its own and is kept, though MAME lists galaga, and NOTAGAME is not in MAME's
    // list: 3 named, 1 kept, 1 unknown. The semicolon in "Qix; set 1" divides the fields of an ini
    // entry, so the name is stored as "Qix, set 1".
    Start("ITEM0=PACMAN;PACMAN;\r\nITEM1=My Galaga;GALAGA;\r\nITEM2=QIX;QIX;\r\n"
          "ITEM3=NOTAGAME;NOTAGAME;\r\nITEM4=AAA;AAA;\r\nITEM5=END\r\n");
    // The selection stays on its game when the game moves.
    auto* list = m_d->w->findChild<QTreeView*>("lstGames");
    // Row 0 is AAA at first. Its new name sorts last, so the same game has to be the selected one
    // in row 4 afterwards.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    QCOMPARE(Selected(), QStringLiteral("AAA"));
    Action("M_EditNames")->trigger();
    // MAME answers in the background; the window goes on meanwhile.
    QTRY_COMPARE(Games(),
                 QStringList({"My Galaga|GALAGA", "NOTAGAME|NOTAGAME", "Pac-Man (Midway)|PACMAN",
                              "Qix, set 1|QIX", "Zzz at the end|AAA"}));
    QCOMPARE(Selected(), QStringLiteral("Zzz at the end"));
    QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), 4);
    QCOMPARE(m_fx->messages.texts(),
             QStringList({"3 games named from MAME's list.\n"
                          "1 game with a description of their own, left as they are.\n"
                          "1 game whose folder is no machine that MAME knows."}));
    // Nothing is written while the program runs.
    QVERIFY(!ReadBytes(m_fx->iniPath()).contains("Pac-Man"));
}

void FindTest::namesFromMameCancelled() {
    // The name is printed before the sleep, so part of the answer may already be in when Stop is
    // pressed; the unchanged list at the end shows that no part of it is used.
    WriteStandIn("out=pacman            \"Pac-Man (Midway)\"\nsleep=20000");
    Start("ITEM0=PACMAN;PACMAN;\r\nITEM1=END\r\n");
    QElapsedTimer clock;
    clock.start();
    Action("M_EditNames")->trigger();
    // The status bar shows the question with its Stop button; the window
    // answers meanwhile (a click selects a game).
    auto* stop = m_d->w->findChild<QPushButton*>("cmdStop");
    QTRY_VERIFY(stop->isVisible());
    auto* list = m_d->w->findChild<QTreeView*>("lstGames");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    QCOMPARE(Selected(), QStringLiteral("PACMAN"));
    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(!stop->isVisible());
    QVERIFY(clock.elapsed() < 10000);
    // Lets the event loop run on, so that an answer or a message arriving after Stop would show in
    // the checks below.
    QTest::qWait(100);
    QCOMPARE(Games(), QStringList({"PACMAN|PACMAN"}));
    QCOMPARE(m_fx->messages.shown.size(), 0);
}

void FindTest::namesFromMameFailure() {
    WriteStandIn("err=Fatal error: something\nexit=3");
    Start("ITEM0=PACMAN;PACMAN;\r\nITEM1=END\r\n");
    Action("M_EditNames")->trigger();
    QTRY_COMPARE(m_fx->messages.reports.size(), 1);
    QVERIFY(m_fx->messages.reports[0].text.startsWith("MAME could not list its machines."));
    QVERIFY(m_fx->messages.reports[0].text.contains("fatal error"));
    QVERIFY(m_fx->messages.reports[0].details.contains("Fatal error: something"));
    QCOMPARE(Games(), QStringList({"PACMAN|PACMAN"}));
    // A crash says so, not "ended by an unknown signal".
    WriteStandIn("crash");
    Action("M_EditNames")->trigger();
    QTRY_COMPARE(m_fx->messages.reports.size(), 2);
    QVERIFY2(m_fx->messages.reports[1].text.contains("crashed"),
             qPrintable(m_fx->messages.reports[1].text));
    QVERIFY(!m_fx->messages.reports[1].text.contains("signal"));
    // No mame at all: the reason, as for a game start.
    QFile::remove(m_fx->host("MAME/mame"));
    QFile::remove(m_fx->host("MAME/mame.exe"));
    const QByteArray path = qgetenv("PATH");
    // Keeps a MAME installed on the machine from being found instead. PATH is put back before the
    // check, because a failed check leaves the function at once and later tests need the real
    // value. This relies on the search being over when trigger returns.
    qputenv("PATH", "/nonexistent");
    Action("M_EditNames")->trigger();
    qputenv("PATH", path);
    // While there is no message yet, value(0) gives an empty text, so the check can be repeated
    // until one comes; a plain index would be out of range.
    QTRY_VERIFY(m_fx->messages.texts().value(0).startsWith("MAME could not be started."));
}

void FindTest::namesFromRealMame() {
    if (!QFileInfo("/usr/games/mame").isExecutable())
        QSKIP(kNoRealMame);
    // HOME points into the fixture, so what MAME writes there stays out of the user's own folder.
    // With exec MAME takes the shell's place, so ending the process ends MAME itself, and the
    // quoted "$@" hands the arguments on unchanged.
    WriteMame("HOME='" + m_fx->dir.path().toUtf8() + "' exec /usr/games/mame \"$@\"\n");
    Start("ITEM0=PACMAN;PACMAN;\r\nITEM1=GALAGA;GALAGA;\r\nITEM2=END\r\n");
    Action("M_EditNames")->trigger();
    // Waits up to 30 seconds in place of the usual 5, since a real MAME has its whole list of
    // machines to write.
    QTRY_COMPARE_WITH_TIMEOUT(
        Games(), QStringList({"Galaga (Namco rev. B)|GALAGA", "Pac-Man (Midway)|PACMAN"}), 30000);
}

QTEST_MAIN(FindTest)
#include "tst_find.moc"
