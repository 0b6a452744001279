// What the list shows has one owner: every combination of View filter,
// clone mode, the filter bar's choices, sort and columns is saved and read
// back as it was, and an edit that changes nothing tells nobody. (A widgets
// test program, so that the Windows run can give it the offscreen platform.)

#include "settings/settings.h"
#include "shell/list_state.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zarvel;
using namespace zarvel::test;

Q_DECLARE_METATYPE(zarvel::LibraryView::Clones)
Q_DECLARE_METATYPE(zarvel::GameFilter::Filter)

class ListStateTest : public QObject {
    Q_OBJECT
private slots:
    void savedAndReadBack_data();
    void savedAndReadBack();
    void olderFilesAndDamagedValues();
    void editsTellWhatChanged();
};

void ListStateTest::savedAndReadBack_data() {
    QTest::addColumn<GameFilter::Filter>("filter");
    QTest::addColumn<LibraryView::Clones>("clones");
    QTest::addColumn<bool>("narrowed"); // the filter bar's choices set
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<bool>("descending");
    using F = GameFilter::Filter;
    using C = LibraryView::Clones;
    for (const F filter : {F::All, F::Favourites, F::Played, F::Playable})
        for (const C clones : {C::Listed, C::Grouped, C::Hidden})
            for (const bool narrowed : {false, true}) {
                const int sort = (int(filter) + int(clones)) % int(GameColumn::Count);
                QTest::addRow("filter %d, clones %d, bar %d", int(filter), int(clones),
                              int(narrowed))
                    << filter << clones << narrowed << sort << narrowed;
            }
}

void ListStateTest::savedAndReadBack() {
    QFETCH(GameFilter::Filter, filter);
    QFETCH(LibraryView::Clones, clones);
    QFETCH(bool, narrowed);
    QFETCH(int, sortColumn);
    QFETCH(bool, descending);
    QTemporaryDir dir;
    Settings settings(dir.filePath("zarvel.INI"));
    ListState state;
    state.SetFilter(filter);
    state.SetClones(clones);
    state.SetNonGames(narrowed);
    if (narrowed) {
        LibraryView bar;
        bar.workingOnly = true;
        bar.manufacturer = QStringLiteral("Namco (Midway license)");
        bar.yearFrom = 1980;
        bar.yearTo = 1989;
        bar.players = 2;
        bar.controls = 3;
        state.SetBarFilters(bar);
    }
    state.SetSort(sortColumn, descending);
    state.SetColumns({0, 3, 1, 8}, {300, 80, 60, 120});
    state.Save(settings);
    ListState read;
    read.Load(settings);
    QCOMPARE(read.filter(), filter);
    const LibraryView& a = state.view();
    const LibraryView& b = read.view();
    QCOMPARE(b.clones, a.clones);
    QCOMPARE(b.nonGames, a.nonGames);
    QCOMPARE(b.workingOnly, a.workingOnly);
    QCOMPARE(b.manufacturer, a.manufacturer);
    QCOMPARE(b.yearFrom, a.yearFrom);
    QCOMPARE(b.yearTo, a.yearTo);
    QCOMPARE(b.players, a.players);
    QCOMPARE(b.controls, a.controls);
    QCOMPARE(b.sortColumn, sortColumn);
    QCOMPARE(b.descending, descending);
    QCOMPARE(b.columns, QList<int>({0, 3, 1, 8}));
    QCOMPARE(b.widths, QList<int>({300, 80, 60, 120}));
}

void ListStateTest::olderFilesAndDamagedValues() {
    // A file of the original program has neither section: everything
    // shows, sorted by description. The View filter stays where the
    // settings file has always kept it.
    QTemporaryDir dir;
    const QString path = dir.filePath("zarvel.INI");
    WriteBytes(path, "[Games]\r\nITEM0=END\r\n");
    Settings settings(path);
    ListState state;
    state.Load(settings);
    QCOMPARE(state.filter(), GameFilter::Filter::All);
    QCOMPARE(state.view().clones, LibraryView::Clones::Listed);
    QCOMPARE(state.view().sortColumn, 0);
    // A file that names no columns of its own shows the facts and the ROMs.
    const QList<int> shownFirst{int(GameColumn::Description), int(GameColumn::Year),
                                int(GameColumn::Manufacturer), int(GameColumn::Status),
                                int(GameColumn::Roms)};
    QCOMPARE(state.view().columns, shownFirst);
    WriteBytes(path, "[Window]\r\nFilter=2\r\n[List]\r\nClones=grouped\r\nSort=Nonsense\r\n");
    state.Load(settings);
    QCOMPARE(state.filter(), GameFilter::Filter::Played);
    QCOMPARE(state.view().clones, LibraryView::Clones::Grouped);
    QCOMPARE(state.view().sortColumn, 0);
    QCOMPARE(state.view().columns, shownFirst);
    // One that names them keeps them, the ROMs left out included.
    WriteBytes(path, "[List]\r\nColumns=description,year\r\n");
    state.Load(settings);
    QCOMPARE(state.view().columns, QList<int>({0, 1}));
    WriteBytes(path, "[Window]\r\nFilter=9\r\n");
    state.Load(settings);
    QCOMPARE(state.filter(), GameFilter::Filter::All);
}

void ListStateTest::editsTellWhatChanged() {
    ListState state;
    QSignalSpy spy(&state, &ListState::changed);
    state.SetClones(LibraryView::Clones::Grouped);
    state.SetClones(LibraryView::Clones::Grouped); // no change, no word
    state.SetColumns({0, 1}, {});
    state.SetSort(1, true);
    state.SetFilter(GameFilter::Filter::Favourites);
    QCOMPARE(spy.size(), 4);
    QCOMPARE(spy[0][0].value<ListState::Change>(), ListState::Change::Rows);
    QCOMPARE(spy[1][0].value<ListState::Change>(), ListState::Change::Columns);
    const LibraryView all = ShowingAll(state.view());
    QCOMPARE(all.clones, LibraryView::Clones::Grouped);
    QVERIFY(all.nonGames && !all.NarrowsByFacts());
    QCOMPARE(all.sortColumn, 1);
}

QTEST_MAIN(ListStateTest)
#include "tst_list_state.moc"
