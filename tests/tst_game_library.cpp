#include "catalogue/catalogue.h"
#include "catalogue/game_filter.h"
#include "catalogue/play_records.h"
#include "mame/rom_audit.h"
#include "mame/support_files.h"
#include "shell/game_library.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <numeric>

using namespace zarvel;
using namespace zarvel::test;

namespace {

// Games as a user's catalogue holds them, named by the user: a parent and
// two clones (one of them named far from its parent), games of three
// decades, a BIOS set and a sound chip that an old Auto Scan added.
const QByteArray kLibrary = "[Games]\r\n"
                            "ITEM0=Pac-Man;PACMAN;\r\n"
                            "ITEM1=Hangly-Man;PACMOD;\r\n"
                            "ITEM2=Pac-Man Plus;PACPLUS;\r\n"
                            "ITEM3=Galaga;GALAGA;\r\n"
                            "ITEM4=Street Fighter II;SF2;\r\n"
                            "ITEM5=Neo-Geo;NEOGEO;\r\n"
                            "ITEM6=OKI MSM6585 ADPCM;MSM6585;\r\n"
                            "ITEM7=Flipper;FLIPPER;\r\n"
                            "ITEM8=Broken;BROKEN;\r\n"
                            "ITEM9=END\r\n";

} // namespace

class GameLibraryTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        m_d.reset();
        m_fx.reset();
    }
    void columnsTellMameFactsAndSort();
    void clonesGoUnderTheirParentOrHide();
    void whatTheListShowsOutlivesARestart_data();
    void whatTheListShowsOutlivesARestart();
    void brokenParentChainsMakeGamesOfTheirOwn_data();
    void brokenParentChainsMakeGamesOfTheirOwn();
    void everyColumnSorts_data();
    void everyColumnSorts();
    void refreshTestsTheRowsAgain_data();
    void refreshTestsTheRowsAgain();
    void filtersCombineWithFindAndAreKept();
    void searchNarrowsAsYouType_data();
    void searchNarrowsAsYouType();
    void sortByFromTheViewMenu_data();
    void sortByFromTheViewMenu();
    void filtersOfferWhatTheCollectionHas();
    void badFactsLeaveTheListWorking_data();
    void badFactsLeaveTheListWorking();
    void columnsFitAndSelectingKeepsTheWindowsSize();
    void historyAndCategoriesFromMamesSupportFiles();

private:
    // The stand-in MAME, as the system names its program, answers -listxml
    // with the hand-made list of facts (or as instructions say).
    // prepare puts files in place before the start.
    void Start(const QByteArray& more = {},
               const QByteArray& instructions = "when=-listxml\ncat=listxml.xml",
               const std::function<void()>& prepare = {}) {
        m_fx = std::make_unique<GuiFixture>();
        m_fx->UseSystemPaths();
        QVERIFY(InstallStandInMame(m_fx->host("MAME"), instructions));
        QVERIFY(QFile::copy(kSourceDir + "/tests/data/listxml-small.xml",
                            m_fx->host("MAME/listxml.xml")));
#ifdef _WIN32
        const QByteArray program = QDir::toNativeSeparators(m_fx->host("MAME/mame.exe")).toUtf8();
#else
        const QByteArray program = m_fx->host("MAME/mame").toUtf8();
#endif
        WriteBytes(m_fx->iniPath(), "[Setup]\r\nMAMEPath=" + program + "\r\n" + kLibrary + more);
        if (prepare)
            prepare();
        m_d = std::make_unique<WindowDriver>(*m_fx);
        m_d->Start();
    }
    // History, command and category files where MAME's menus look by
    // default: history/ and folders/ in MAME's folder.
    void PutSupportFiles() {
        QDir().mkpath(m_fx->host("MAME/history"));
        QDir().mkpath(m_fx->host("MAME/folders"));
        WriteBytes(m_fx->host("MAME/history/history.xml"),
                   "<?xml version=\"1.0\"?>\n<history>\n<entry><systems><system name=\"pacman\"/>"
                   "</systems><text>\nPac-Man &amp; ghosts.\nLine 2.\n</text></entry>\n"
                   "<entry><systems><system name=\"galaga\"/></systems><text>Galaga's own."
                   "</text></entry>\n</history>\n");
        WriteBytes(m_fx->host("MAME/history/command.dat"), "$info=galaga\n$cmd\nFire.\n$end\n");
        WriteBytes(m_fx->host("MAME/folders/catver.ini"),
                   "[Category]\npacman=Maze / Collect\npacmod=Maze / Collect\n"
                   "pacplus=Maze / Collect * Mature *\ngalaga=Shooter / Flying Vertical\n"
                   "sf2=Fighter / Versus\n[VerAdded]\npacman=.36\ngalaga=.19\n");
    }
    void WaitForFacts() {
        QTRY_VERIFY_WITH_TIMEOUT(m_d->w->session().mame().Facts(), 20000);
    }
    QString Cell(int row, GameColumn column) {
        return m_d->List()->model()->index(row, int(column)).data().toString();
    }
    void ClickHeader(GameColumn column) {
        QHeaderView* header = m_d->List()->header();
        const int x =
            header->sectionViewportPosition(int(column)) + header->sectionSize(int(column)) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    void ShowColumn(GameColumn column) {
        // The header's own menu, as a right-click opens it.
        QHeaderView* header = m_d->List()->header();
        bool picked = false;
        QTimer::singleShot(100, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                if (action->text() == ColumnTitle(column)) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    picked = true;
                }
            if (menu->isVisible())
                menu->close();
        });
        // A right-click's menu request, as the system sends it to the header.
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  header->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(header->viewport(), &request);
        QVERIFY(picked);
    }

    std::unique_ptr<GuiFixture> m_fx;
    std::unique_ptr<WindowDriver> m_d;
};

// MAME's facts fill the columns (a screen reader hears each with its
// column's name); a BIOS set and a device are no games and hide; a click
// on a header sorts by its column, a second the other way round.
void GameLibraryTest::columnsTellMameFactsAndSort() {
    Start();
    WaitForFacts();
    QTRY_COMPARE(m_d->Shown(), QStringList({"Broken", "Flipper", "Galaga", "Hangly-Man", "Pac-Man",
                                            "Pac-Man Plus", "Street Fighter II"}));
    QCOMPARE(m_d->Count(), QStringLiteral("7 of 9 games shown"));
    QCOMPARE(Cell(4, GameColumn::Year), QStringLiteral("1980"));
    QCOMPARE(Cell(4, GameColumn::Manufacturer), QStringLiteral("Namco (Midway license)"));
    QCOMPARE(Cell(4, GameColumn::Status), QStringLiteral("Working"));
    QCOMPARE(Cell(0, GameColumn::Status), QStringLiteral("Not working"));
    QCOMPARE(m_d->List()->model()->index(4, int(GameColumn::Year)).data(Qt::AccessibleTextRole),
             QStringLiteral("Year: 1980"));
    ClickHeader(GameColumn::Year);
    QCOMPARE(m_d->Shown(), QStringList({"Flipper", "Pac-Man", "Galaga", "Hangly-Man",
                                        "Pac-Man Plus", "Broken", "Street Fighter II"}));
    ClickHeader(GameColumn::Year);
    QCOMPARE(m_d->Shown().first(), QStringLiteral("Street Fighter II"));
    // Games of equal year keep the description's order either way.
    QCOMPARE(m_d->Shown().mid(3, 2), QStringList({"Galaga", "Hangly-Man"}));
    // The list's own behaviours hold in any order: a typed letter selects,
    // Enter starts that game.
    m_d->List()->setFocus();
    QTest::keyClick(m_d->List(), 'g');
    QCOMPARE(m_d->w->session().catalogue().SelectedDescription(), std::optional<QString>("Galaga"));
    // The preview tells the facts.
    auto* facts = Child<QLabel>(m_d->w.get(), "lblGameFacts");
    QVERIFY2(facts->text().contains("1981, Namco") && facts->text().contains("2 players"),
             qPrintable(facts->text()));
    // Another column from the header's menu; the choice outlives a restart.
    ShowColumn(GameColumn::Players);
    QVERIFY(!m_d->List()->isColumnHidden(int(GameColumn::Players)));
    m_d->Restart();
    QVERIFY(!m_d->List()->isColumnHidden(int(GameColumn::Players)));
    QCOMPARE(m_d->List()->header()->sortIndicatorSection(), int(GameColumn::Year));
    QCOMPARE(m_d->List()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(m_d->w->session().catalogue().SelectedDescription(), std::optional<QString>("Galaga"));
    // The games stay in section [Games] as the seed's program keeps them.
    QCOMPARE(m_fx->settings->ReadIniValue("Games", "ITEM3"), QStringLiteral("Hangly-Man;PACMOD;"));
}

void GameLibraryTest::clonesGoUnderTheirParentOrHide() {
    Start();
    WaitForFacts();
    m_d->ViewMenu(Qt::Key_U); // Clones Under Their Parents
    QTRY_COMPARE(m_d->Shown(), QStringList({"Broken", "Flipper", "Galaga", "Pac-Man", "Hangly-Man",
                                            "Pac-Man Plus", "Street Fighter II"}));
    // Sorted the other way, a parent still leads its clones.
    ClickHeader(GameColumn::Description);
    QCOMPARE(m_d->Shown(), QStringList({"Street Fighter II", "Pac-Man", "Hangly-Man",
                                        "Pac-Man Plus", "Galaga", "Flipper", "Broken"}));
    m_d->ViewMenu(Qt::Key_H); // Hide Clones
    QCOMPARE(m_d->Shown(),
             QStringList({"Street Fighter II", "Pac-Man", "Galaga", "Flipper", "Broken"}));
    // A clone whose parent is not in the catalogue shows.
    m_d->ClickRow(1);
    QTest::keyClick(m_d->w.get(), Qt::Key_Delete, Qt::ShiftModifier);
    QTRY_COMPARE(m_d->Shown(), QStringList({"Street Fighter II", "Pac-Man Plus", "Hangly-Man",
                                            "Galaga", "Flipper", "Broken"}));
    // BIOS sets and devices show when asked for.
    // (Its menu entry: the offscreen platform keeps the closed View menu
    // the active window here, so Alt+V cannot reach the menu bar again.)
    m_d->w->findChild<QAction*>("M_ViewNonGames")->trigger();
    QCOMPARE(m_d->Shown().size(), 8);
}

void GameLibraryTest::whatTheListShowsOutlivesARestart_data() {
    QTest::addColumn<bool>("factsKept"); // at the restart, or asked of MAME again
    QTest::newRow("facts kept") << true;
    QTest::newRow("facts asked again") << false;
}

// Clones under their parents, restarted: still grouped, whether MAME's
// facts come at once from their file or later from MAME. Hidden clones
// then grouped: the preview follows the selection, or shows nothing.
void GameLibraryTest::whatTheListShowsOutlivesARestart() {
    QFETCH(bool, factsKept);
    Start();
    WaitForFacts();
    m_d->ViewMenu(Qt::Key_U); // Clones Under Their Parents
    const QStringList grouped = {"Broken",     "Flipper",      "Galaga",           "Pac-Man",
                                 "Hangly-Man", "Pac-Man Plus", "Street Fighter II"};
    QTRY_COMPARE(m_d->Shown(), grouped);
    m_d->w->ShutDown();
    QTRY_VERIFY(!m_d->w->isVisible());
    m_d->w.reset();
    if (!factsKept)
        QVERIFY(QFile::remove(m_fx->keptFolder() + "/zarvel.mamefacts"));
    m_d->Start();
    QVERIFY(m_d->w->findChild<QAction*>("M_ViewClonesGrouped")->isChecked());
    WaitForFacts();
    QTRY_COMPARE(m_d->Shown(), grouped);
    // Hide Clones with a clone selected, then group them again: the clone
    // shows and is selected again, and the preview tells its facts.
    m_d->ClickRow(4); // Hangly-Man
    m_d->ViewMenu(Qt::Key_H);
    auto* facts = Child<QLabel>(m_d->w.get(), "lblGameFacts");
    QVERIFY(!m_d->w->session().catalogue().SelectedKey());
    QVERIFY2(facts->text().isEmpty() || !facts->isVisible(), qPrintable(facts->text()));
    m_d->ViewMenu(Qt::Key_U);
    QCOMPARE(m_d->w->session().catalogue().SelectedDescription(),
             std::optional<QString>("Hangly-Man"));
    QTRY_VERIFY2(facts->isVisible() && facts->text().contains("Clone of"),
                 qPrintable(facts->text()));
}

void GameLibraryTest::brokenParentChainsMakeGamesOfTheirOwn_data() {
    // The catalogue holds Alpha to Echo (directories a to e); MAME's list
    // names these machines, "b>d" a clone b of d. parents: each game's
    // parent as the list takes it ("-" for a game of its own); then the
    // list's order with clones under their parents, and with clones hidden.
    QTest::addColumn<QString>("machines");
    QTest::addColumn<QString>("parents");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("hidden");
    QTest::newRow("a clone") << "a b>d c d e"
                             << "- d - - -"
                             << "ACDBE"
                             << "ACDE";
    QTest::newRow("a clone of a clone goes under the top parent") << "a b>c c>d d e"
                                                                  << "- d d - -"
                                                                  << "ADBCE"
                                                                  << "ADE";
    QTest::newRow("a clone of itself") << "a b>b c d e"
                                       << "- - - - -"
                                       << "ABCDE"
                                       << "ABCDE";
    QTest::newRow("two clones of each other") << "a b>d c d>b e"
                                              << "- - - - -"
                                              << "ABCDE"
                                              << "ABCDE";
    QTest::newRow("three in a loop, and a clone of it") << "a>b b>c c>d d>b e"
                                                        << "- - - - -"
                                                        << "ABCDE"
                                                        << "ABCDE";
    QTest::newRow("a parent MAME does not know") << "a b>zz c d e"
                                                 << "- - - - -"
                                                 << "ABCDE"
                                                 << "ABCDE";
    QTest::newRow("a parent whose parent MAME does not know") << "a b>d c d>zz e"
                                                              << "- - - - -"
                                                              << "ABCDE"
                                                              << "ABCDE";
    QTest::newRow("loops beside a clone") << "a>a b>e c>d d>c e"
                                          << "- e - - -"
                                          << "ACDEB"
                                          << "ACDE";
}

// A damaged or hostile list of MAME's, whose clones' parents loop or lead
// to no machine, leaves each such game one of its own in the list: shown
// when clones hide, in its own place when clones go under their parents.
void GameLibraryTest::brokenParentChainsMakeGamesOfTheirOwn() {
    QFETCH(QString, machines);
    QFETCH(QString, parents);
    QFETCH(QString, grouped);
    QFETCH(QString, hidden);
    QByteArray xml = "<?xml version=\"1.0\"?>\n<mame>\n";
    for (const QString& machine : machines.split(u' ')) {
        const QStringList named = machine.split(u'>');
        xml += "<machine name=\"" + named[0].toUtf8() + '"' +
               (named.size() > 1 ? " cloneof=\"" + named[1].toUtf8() + '"' : QByteArray()) +
               "><year>1981</year></machine>\n";
    }
    MachineFactsReader reader;
    reader.Feed(xml + "</mame>\n");
    QVERIFY2(reader.Finish(), qPrintable(reader.Error()));
    // As MAME's answer gives the facts, and as the kept copy does.
    const std::optional<MachineFacts> kept = MachineFacts::Deserialise(reader.Take().Serialise());
    QVERIFY(kept);
    FixedClock clock;
    Catalogue catalogue(clock);
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"})
        catalogue.AddGame(QString::fromLatin1(name), QString(QChar::fromLatin1(name[0])), {});
    PlayRecords records;
    GameLibrary library(
        catalogue, records, [&kept] { return &*kept; },
        [](const QString&) { return RomVerdict(); });
    QStringList parentOf;
    for (qsizetype row = 0; row < catalogue.Count(); ++row) {
        const qsizetype parent = library.ParentRow(row);
        parentOf << (parent < 0 ? QStringLiteral("-") : catalogue.DirectoryAt(parent).toLower());
    }
    QCOMPARE(parentOf.join(u' '), parents);
    LibraryView view;
    GameFilter filter(catalogue, records, {});
    filter.SetRowTest([&](qsizetype row) { return library.Accepts(row, view); });
    filter.SetOrder([&](int column) { return library.SortValues(GameColumn(column)); },
                    [&](qsizetype row) { return library.ParentRow(row); });
    const auto shown = [&] {
        QString letters;
        for (int row = 0; row < filter.rowCount(); ++row)
            letters += catalogue.DescriptionAt(filter.CatalogueRow(filter.index(row, 0))).at(0);
        return letters;
    };
    view.clones = LibraryView::Clones::Grouped;
    filter.SetGrouped(true);
    filter.sort(0);
    QCOMPARE(shown(), grouped);
    view.clones = LibraryView::Clones::Hidden;
    filter.SetGrouped(false);
    QCOMPARE(shown(), hidden);
}

void GameLibraryTest::everyColumnSorts_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("order");
    // Echo has no facts of MAME's, Delta none of the column's: both last.
    QTest::newRow("description") << int(GameColumn::Description) << "ABCDE";
    QTest::newRow("year") << int(GameColumn::Year) << "BACDE";
    QTest::newRow("manufacturer, case ignored") << int(GameColumn::Manufacturer) << "BCADE";
    QTest::newRow("status, working first") << int(GameColumn::Status) << "ACBDE";
    QTest::newRow("players") << int(GameColumn::Players) << "BACDE";
    QTest::newRow("ROMs, good first") << int(GameColumn::Roms) << "BDEAC";
    QTest::newRow("favourites first") << int(GameColumn::Favourite) << "CEABD";
    QTest::newRow("most played first") << int(GameColumn::Plays) << "BADCE";
    QTest::newRow("latest played first") << int(GameColumn::LastPlayed) << "DABCE";
}

void GameLibraryTest::refreshTestsTheRowsAgain_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Ascending by description is the catalogue's own order: the values
    // are not asked; any other order sorts by them.
    QTest::newRow("catalogue's order") << 0 << false << "ACE"
                                       << "ABC";
    QTest::newRow("sorted, descending") << 0 << true << "CAE"
                                        << "ACB";
}

// A change of what the row test or the order depend on, then Refresh: the
// list shows the rows the test now takes, in the order the values now give,
// whether the list is in the catalogue's own order or sorted.
void GameLibraryTest::refreshTestsTheRowsAgain() {
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(QString, before);
    QFETCH(QString, after);
    FixedClock clock;
    Catalogue catalogue(clock);
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"})
        catalogue.AddGame(QString::fromLatin1(name), QString(QChar::fromLatin1(name[0])), {});
    PlayRecords records;
    QString taken = QStringLiteral("ACE");
    std::vector<qint64> values{2, 1, 3, 0, 1};
    GameFilter filter(catalogue, records, {});
    filter.SetRowTest(
        [&](qsizetype row) { return taken.contains(catalogue.DescriptionAt(row).at(0)); });
    filter.SetOrder([&](int) { return values; }, [](qsizetype) { return qsizetype(-1); });
    filter.sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    const auto shown = [&] {
        QString letters;
        for (int row = 0; row < filter.rowCount(); ++row)
            letters += catalogue.DescriptionAt(filter.CatalogueRow(filter.index(row, 0))).at(0);
        return letters;
    };
    QCOMPARE(shown(), before);
    taken = QStringLiteral("ABC");
    values = {3, 1, 2, 0, 0};
    filter.Refresh();
    QCOMPARE(shown(), after);
}

// Each column's order, from MAME's facts, the ROMs' verdicts and the play
// records; rows of equal value keep the description's order.
void GameLibraryTest::everyColumnSorts() {
    QFETCH(int, column);
    QFETCH(QString, order);
    MachineFactsReader reader;
    reader.Feed("<?xml version=\"1.0\"?>\n<mame>\n"
                "<machine name=\"a\"><year>1982</year><manufacturer>namco</manufacturer>"
                "<driver status=\"good\"/><input players=\"2\"/></machine>\n"
                "<machine name=\"b\"><year>1980</year><manufacturer>Atari</manufacturer>"
                "<driver status=\"preliminary\"/><input players=\"1\"/></machine>\n"
                "<machine name=\"c\"><year>1982</year><manufacturer>Capcom</manufacturer>"
                "<driver status=\"imperfect\"/><input players=\"4\"/></machine>\n"
                "<machine name=\"d\"></machine>\n</mame>\n");
    QVERIFY2(reader.Finish(), qPrintable(reader.Error()));
    const MachineFacts facts = reader.Take();
    FixedClock clock;
    Catalogue catalogue(clock);
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"})
        catalogue.AddGame(QString::fromLatin1(name), QString(QChar::fromLatin1(name[0])), {});
    PlayRecords records;
    records.SetFavourite("C", true);
    records.SetFavourite("E", true);
    const auto on = [](int year) { return QDateTime(QDate(year, 1, 1), QTime(12, 0), Qt::UTC); };
    for (const auto& [game, year] :
         {std::pair("A", 2019), {"A", 2020}, {"B", 2018}, {"B", 2018}, {"B", 2018}, {"D", 2021}})
        QVERIFY(records.RecordPlay(game, on(year), 60));
    const QHash<QString, RomState> verdicts{{"A", RomState::Bad},
                                            {"B", RomState::Good},
                                            {"D", RomState::BestAvailable},
                                            {"E", RomState::NoRoms}};
    GameLibrary library(
        catalogue, records, [&facts] { return &facts; },
        [&verdicts](const QString& directory) {
            return RomVerdict{verdicts.value(directory, RomState::Unchecked), {}, 0};
        });
    const std::vector<qint64> values = library.SortValues(GameColumn(column));
    QCOMPARE(qsizetype(values.size()), catalogue.Count());
    std::vector<qsizetype> rows(values.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(),
                     [&values](qsizetype a, qsizetype b) { return values[a] < values[b]; });
    QString sorted;
    for (const qsizetype row : rows)
        sorted += catalogue.DescriptionAt(row).at(0);
    QCOMPARE(sorted, order);
}

// Working two-player games of the 1980s in three choices; Find searches
// what they leave; all of it is kept for the next start.
void GameLibraryTest::filtersCombineWithFindAndAreKept() {
    Start();
    WaitForFacts();
    QMainWindow* w = m_d->w.get();
    QTest::mouseClick(Child<QCheckBox>(w, "chkWorking"), Qt::LeftButton);
    auto* years = Child<QComboBox>(w, "cboYears");
    QTest::keyClick(years, Qt::Key_Down);
    QTest::keyClick(years, Qt::Key_Down); // Any, 1970s, 1980s
    QCOMPARE(years->currentText(), QStringLiteral("1980s (5)"));
    auto* players = Child<QComboBox>(w, "cboPlayers");
    QTest::keyClick(players, Qt::Key_Down);
    QTest::keyClick(players, Qt::Key_Down); // Any, 1, 2
    QCOMPARE(m_d->Shown(), QStringList({"Galaga", "Hangly-Man", "Pac-Man"}));
    QCOMPARE(m_d->Count(), QStringLiteral("3 of 9 games shown"));
    QString title, count;
    OnModal("frmFind", [&](QWidget* d) {
        title = d->windowTitle();
        QTest::keyClicks(Child<QLineEdit>(d, "txtFind"), "man");
        count = Child<QLabel>(d, "lblCount")->text();
        QTest::keyClick(Child<QLineEdit>(d, "txtFind"), Qt::Key_Escape);
    });
    QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(count, QStringLiteral("2 of 3 games shown match"));
    auto* makers = Child<QComboBox>(w, "cboManufacturer");
    makers->setFocus();
    QTest::keyClicks(makers, "Namco");
    QTest::keyClick(makers, Qt::Key_Down);
    QCOMPARE(makers->currentText(), QStringLiteral("Namco (Midway license) (3)"));
    QCOMPARE(m_d->Shown(), QStringList({"Hangly-Man", "Pac-Man"}));
    m_d->Restart();
    QCOMPARE(m_d->Shown(), QStringList({"Hangly-Man", "Pac-Man"}));
    QVERIFY(Child<QCheckBox>(m_d->w.get(), "chkWorking")->isChecked());
    QCOMPARE(Child<QComboBox>(m_d->w.get(), "cboYears")->currentText(),
             QStringLiteral("1980s (5)"));
    QCOMPARE(m_fx->settings->ReadIniValue("List", "Manufacturer"),
             QStringLiteral("Namco (Midway license)"));
    // The kept facts serve the start: MAME is not asked again.
    QVERIFY(QFileInfo::exists(MachineFactsPath(m_fx->keptFolder())));
}

void GameLibraryTest::searchNarrowsAsYouType_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("by description or directory (PACMOD)")
        << "pac" << QStringList({"Hangly-Man", "Pac-Man", "Pac-Man Plus"});
    QTest::newRow("by directory only") << "sf2" << QStringList({"Street Fighter II"});
    QTest::newRow("every word, case ignored") << "PLUS man" << QStringList({"Pac-Man Plus"});
    QTest::newRow("nothing matches") << "zzz" << QStringList();
}

// Typing in the search box narrows the list at each key, with the other
// filters; Esc clears it, shows every game again and gives the keyboard
// back to the list. Ctrl+K reaches the box (Ctrl+F stays Find's).
void GameLibraryTest::searchNarrowsAsYouType() {
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    Start();
    WaitForFacts();
    QTRY_COMPARE(m_d->Shown().size(), 7);
    auto* search = m_d->Find<QLineEdit>("txtSearch");
    QVERIFY(search->isClearButtonEnabled());
    QCOMPARE(search->accessibleName(), QStringLiteral("Search games"));
    QTest::keyClick(m_d->w.get(), Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY(search->hasFocus());
    QTest::keyClicks(search, typed);
    QCOMPARE(m_d->Shown(), shown);
    QCOMPARE(m_d->Count(), QStringLiteral("%1 of 9 games shown").arg(shown.size()));
    // With the other filters: clones hidden leave the parents that match.
    m_d->w->findChild<QAction*>("M_ViewClonesHidden")->trigger();
    QCOMPARE(m_d->Shown(),
             QStringList(shown).filter(QRegularExpression("^(?!Hangly|Pac-Man Plus)")));
    m_d->w->findChild<QAction*>("M_ViewClonesListed")->trigger();
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Escape);
    QCOMPARE(search->text(), QString());
    QCOMPARE(m_d->Shown().size(), 7);
    QTRY_VERIFY(m_d->List()->hasFocus());
    // The search is for now: a new start shows every game.
    QTest::keyClicks(search, typed);
    m_d->Restart();
    QCOMPARE(m_d->Find<QLineEdit>("txtSearch")->text(), QString());
    QCOMPARE(m_d->Shown().size(), 7);
}

void GameLibraryTest::sortByFromTheViewMenu_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key"); // its access key in View > Sort By
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("first");
    const auto add = [](const char* name, GameColumn column, Qt::Key key, const char* first,
                        const char* last) {
        QTest::addRow("%s, ascending", name) << int(column) << int(key) << false << first;
        QTest::addRow("%s, descending", name) << int(column) << int(key) << true << last;
    };
    add("description", GameColumn::Description, Qt::Key_D, "Broken", "Street Fighter II");
    add("year", GameColumn::Year, Qt::Key_Y, "Flipper", "Street Fighter II");
    add("manufacturer", GameColumn::Manufacturer, Qt::Key_M, "Broken", "Flipper");
    add("status", GameColumn::Status, Qt::Key_S, "Galaga", "Broken");
    // No verdicts yet: the description's order either way.
    add("ROMs", GameColumn::Roms, Qt::Key_R, "Broken", "Broken");
}

// View > Sort By from the keyboard sorts by each column shown, either way,
// as the header's click does: the header shows it and the menu checks it.
void GameLibraryTest::sortByFromTheViewMenu() {
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(bool, descending);
    QFETCH(QString, first);
    Start();
    WaitForFacts();
    QTRY_COMPARE(m_d->Shown().size(), 7);
    // Alt+V, S for Sort By, then the entry's access key.
    const auto sortBy = [this](Qt::Key pick) {
        auto* view = m_d->Find<QMenu>("mnuView");
        auto* sort = m_d->Find<QMenu>("mnuViewSort");
        m_d->w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_d->w.get()));
        QTest::keyClick(m_d->w.get(), Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(view->isVisible());
        QTest::keyClick(view, Qt::Key_S);
        QTRY_VERIFY(sort->isVisible());
        QTest::keyClick(sort, pick);
        QTRY_VERIFY(!view->isVisible());
    };
    sortBy(Qt::Key(key));
    if (descending)
        sortBy(Qt::Key_E);
    QCOMPARE(m_d->Shown().first(), first);
    QHeaderView* header = m_d->List()->header();
    QCOMPARE(header->sortIndicatorSection(), column);
    QCOMPARE(header->sortIndicatorOrder(), descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    QCOMPARE(m_d->session().state().view().sortColumn, column);
    QVERIFY(m_d->Action(qPrintable(QStringLiteral("M_ViewSort%1").arg(column)))->isChecked());
    QVERIFY(m_d->Action(descending ? "M_ViewSortDescending" : "M_ViewSortAscending")->isChecked());
    // The header's click still sorts, and the menu follows it.
    ClickHeader(GameColumn::Year);
    QVERIFY(m_d->Action("M_ViewSort1")->isChecked());
}

// The Years and Manufacturer filters offer what the catalogue's games have,
// with how many games each: a maker known only from a hidden BIOS set is
// not, a game deleted takes its maker along, but a maker chosen stays
// offered until cleared. Clear Filters clears the bar and the search.
void GameLibraryTest::filtersOfferWhatTheCollectionHas() {
    Start();
    WaitForFacts();
    QMainWindow* w = m_d->w.get();
    const auto entries = [](QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    };
    auto* makers = Child<QComboBox>(w, "cboManufacturer");
    QTRY_COMPARE(entries(makers), QStringList({"Any", "<unknown> (1)", "Capcom (1)", "Namco (1)",
                                               "Namco (Midway license) (3)", "Williams (1)"}));
    QCOMPARE(entries(Child<QComboBox>(w, "cboYears")),
             QStringList({"Any", "1970s (1)", "1980s (5)", "1990s (1)"}));
    m_d->Action("M_ViewNonGames")->trigger(); // the Neo-Geo BIOS set shows, and its maker
    QVERIFY(entries(makers).contains("SNK (1)"));
    m_d->Action("M_ViewNonGames")->trigger();
    QVERIFY(!entries(makers).contains("SNK (1)"));
    // Capcom chosen, then its only game deleted: still offered, and chosen.
    makers->setCurrentIndex(makers->findText("Capcom (1)"));
    QCOMPARE(makers->toolTip(), QStringLiteral("Capcom (1)"));
    QCOMPARE(m_d->Shown(), QStringList({"Street Fighter II"}));
    m_d->ClickRow(0);
    QTest::keyClick(w, Qt::Key_Delete, Qt::ShiftModifier);
    QTRY_COMPARE(makers->currentText(), QStringLiteral("Capcom (0)"));
    // Clear Filters, from the bar: the search and every choice cleared.
    QTest::mouseClick(Child<QCheckBox>(w, "chkWorking"), Qt::LeftButton);
    QTest::keyClicks(m_d->Find<QLineEdit>("txtSearch"), "pac");
    QVERIFY(m_d->Action("M_ViewClearFilters")->isEnabled());
    QTest::mouseClick(m_d->Find<QToolButton>("cmdClearFilters"), Qt::LeftButton);
    QCOMPARE(makers->currentText(), QStringLiteral("Any"));
    QVERIFY(!entries(makers).contains("Capcom (0)"));
    QVERIFY(!Child<QCheckBox>(w, "chkWorking")->isChecked());
    QCOMPARE(m_d->Find<QLineEdit>("txtSearch")->text(), QString());
    QCOMPARE(m_d->Shown().size(), 6);
    QVERIFY(!m_d->Action("M_ViewClearFilters")->isEnabled());
}

void GameLibraryTest::badFactsLeaveTheListWorking_data() {
    QTest::addColumn<QByteArray>("instructions");
    QTest::addColumn<QString>("said");
    QTest::newRow("bad XML") << QByteArray(
                                    "when=-listxml\nout=<mame><machine name=\"x\">\nout=</mame>")
                             << "no XML";
    QTest::newRow("no answer") << QByteArray("when=-listxml\nexit=1") << "could not tell";
    QTest::newRow("endless")
        << QByteArray("when=-listxml\nout=<mame>\nforever=<machine name=\"a\"></machine>")
        << "more than 200,000 machines";
}

// A MAME whose facts cannot be had leaves every game shown, with empty
// columns, and says so in the status bar; nobody is asked anything.
void GameLibraryTest::badFactsLeaveTheListWorking() {
    QFETCH(QByteArray, instructions);
    QFETCH(QString, said);
    m_fx = std::make_unique<GuiFixture>();
    Start({}, instructions);
    // Said whole: in the message, or in its tooltip where the message is cut.
    auto* message = Child<QLabel>(m_d->w.get(), "lblMessage");
    QTRY_VERIFY_WITH_TIMEOUT((message->accessibleName() + message->toolTip()).contains(said),
                             30000);
    QCOMPARE(m_d->Shown().size(), 9);
    QCOMPARE(Cell(0, GameColumn::Year), QString());
    QVERIFY(m_fx->messages.shown.isEmpty());
    QVERIFY(!Child<QPushButton>(m_d->w.get(), "cmdStop")->isVisible());
}

// Columns fit their contents, numbers on the right under headings on the
// right, the description takes the spare width; a game's facts never change
// the window's size, not even at its smallest.
void GameLibraryTest::columnsFitAndSelectingKeepsTheWindowsSize() {
    if (WithoutTestScreens())
        QSKIP("the tests' 1280 x 1024 screen and fonts are not given under Wine");
    Start();
    WaitForFacts();
    QTreeView* list = m_d->List();
    const QAbstractItemView* view = list; // the widest cell, as the view fits a column
    QHeaderView* header = list->header();
    QTRY_VERIFY(list->model()->rowCount() > 0);
    const int manufacturer = int(GameColumn::Manufacturer);
    QTRY_VERIFY(header->sectionSize(manufacturer) >= view->sizeHintForColumn(manufacturer));
    for (const GameColumn column :
         {GameColumn::Year, GameColumn::Players, GameColumn::Plays, GameColumn::Manufacturer}) {
        const Qt::Alignment wanted =
            column == GameColumn::Manufacturer ? Qt::AlignLeft : Qt::AlignRight;
        const QAbstractItemModel* model = list->model();
        QCOMPARE(
            Qt::Alignment(
                model->headerData(int(column), Qt::Horizontal, Qt::TextAlignmentRole).toInt()) &
                Qt::AlignHorizontal_Mask,
            wanted);
        QCOMPARE(Qt::Alignment(model->index(0, int(column)).data(Qt::TextAlignmentRole).toInt()) &
                     Qt::AlignHorizontal_Mask,
                 wanted);
    }
    // A column added from the header's menu fits its contents.
    ShowColumn(GameColumn::Players);
    const int players = int(GameColumn::Players);
    QCOMPARE(header->sectionSize(players),
             std::max(header->sectionSizeHint(players), view->sizeHintForColumn(players)));
    // The window grows: only the description takes the room.
    const int year = header->sectionSize(int(GameColumn::Year));
    const int description = header->sectionSize(int(GameColumn::Description));
    m_d->w->resize(m_d->w->width() + 200, m_d->w->height());
    QTRY_VERIFY(header->sectionSize(int(GameColumn::Description)) >= description + 150);
    QCOMPARE(header->sectionSize(int(GameColumn::Year)), year);
    // At its smallest, the window keeps its size whichever game is selected.
    m_d->w->resize(m_d->w->minimumSizeHint());
    QTRY_COMPARE(m_d->w->size(), m_d->w->minimumSizeHint());
    const QSize smallest = m_d->w->size();
    auto* facts = Child<QLabel>(m_d->w.get(), "lblGameFacts");
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        m_d->ClickRow(row);
        QTest::qWait(20);
        QCOMPARE(m_d->w->size(), smallest);
        QCOMPARE(m_d->w->minimumSizeHint(), smallest);
    }
    QVERIFY2(!facts->text().isEmpty(), "the last game shows its facts");
}

// MAME's support files in the folders MAME's menus read: the selected game's
// history under the preview (a clone without its own shows its parent's),
// the category column, the category filter with the search, the View filter
// and the mature choice, kept across a restart.
void GameLibraryTest::historyAndCategoriesFromMamesSupportFiles() {
    Start({}, "when=-listxml\ncat=listxml.xml", [this] { PutSupportFiles(); });
    WaitForFacts();
    QTRY_VERIFY(m_d->session().support().Categories() && m_d->session().support().History());
    QMainWindow* w = m_d->w.get();
    auto* text = Child<QPlainTextEdit>(w, "txtHistory");
    QCOMPARE(text->accessibleName(), QStringLiteral("History"));
    QTest::keyClicks(m_d->Find<QLineEdit>("txtSearch"), "hangly");
    m_d->ClickRow(0);
    QTRY_VERIFY2(text->toPlainText().startsWith("History (of its parent, pacman)\n\nPac-Man & "
                                                "ghosts.\nLine 2."),
                 qPrintable(text->toPlainText()));
    QTest::keyClick(m_d->Find<QLineEdit>("txtSearch"), Qt::Key_Escape);
    // Galaga's own texts, each under its heading.
    m_d->ClickRow(int(m_d->Shown().indexOf("Galaga")));
    QTRY_COMPARE(text->toPlainText(),
                 QStringLiteral("History\n\nGalaga's own.\n\nCommands\n\nFire."));
    QCOMPARE(Cell(m_d->List()->currentIndex().row(), GameColumn::Category),
             QStringLiteral("Shooter / Flying Vertical"));
    // The category filter: a main genre takes its categories; it combines
    // with the search and the View filter, and the mature choice.
    auto* categories = Child<QComboBox>(w, "cboCategory");
    const int maze = categories->findData(QStringLiteral("Maze"));
    QVERIFY(maze > 0);
    QCOMPARE(categories->itemText(maze), QStringLiteral("Maze (3)"));
    QCOMPARE(categories->itemText(maze + 1), QStringLiteral("Maze / Collect (3)"));
    categories->setCurrentIndex(maze);
    QCOMPARE(m_d->Shown(), QStringList({"Hangly-Man", "Pac-Man", "Pac-Man Plus"}));
    QTest::keyClicks(m_d->Find<QLineEdit>("txtSearch"), "man");
    QTest::keyClick(m_d->Find<QLineEdit>("txtSearch"), Qt::Key_Return);
    m_d->Action("M_ViewHideMature")->trigger();
    QCOMPARE(m_d->Shown(), QStringList({"Hangly-Man", "Pac-Man"}));
    m_d->session().playRecords().SetFavourite(QStringLiteral("PACMAN"), true);
    m_d->ViewMenu(Qt::Key_F); // Favourites Only
    QCOMPARE(m_d->Shown(), QStringList({"Pac-Man"}));
    m_d->ViewMenu(Qt::Key_A); // All Games
    m_d->Restart();
    QTRY_VERIFY(m_d->session().support().Categories());
    QTRY_COMPARE(m_d->Shown(), QStringList({"Hangly-Man", "Pac-Man"}));
    QVERIFY(m_d->Action("M_ViewHideMature")->isChecked());
    QCOMPARE(Child<QComboBox>(m_d->w.get(), "cboCategory")->currentData().toString(),
             QStringLiteral("Maze"));
    // The index was kept; the later start read it, not the files.
    QVERIFY(QFileInfo::exists(m_fx->keptFolder() + "/zarvel.supportindex"));
}

QTEST_MAIN(GameLibraryTest)
#include "tst_game_library.moc"
