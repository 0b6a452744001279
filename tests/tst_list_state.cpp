// What the list shows has one owner: every combination of View filter,
// clone mode, the filter bar's choices, sort and columns is saved and read
// back as it was, and an edit that changes nothing tells nobody. What each
// cell says to a screen reader, and the ROMs' marks. (A widgets test
// program, so that the Windows run can give it the offscreen platform.)

#include "catalogue/catalogue.h"
#include "catalogue/play_records.h"
#include "mame/machine_facts.h"
#include "mame/rom_audit.h"
#include "settings/settings.h"
#include "shell/game_list_view.h"
#include "shell/list_state.h"
#include "test_support.h"

#include <QIcon>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace zarvel;
using namespace zarvel::test;

Q_DECLARE_METATYPE(zarvel::LibraryView::Clones)
Q_DECLARE_METATYPE(zarvel::GameFilter::Filter)
Q_DECLARE_METATYPE(zarvel::RomState)

namespace {

// What MAME has told of the game's facts so far.
enum class Told { Nothing, OtherGames, NoFields, Everything };

// One game (PACMAN) in a catalogue with the list's notes, as the window
// shows it: its facts, play records and ROMs' verdict as the test sets them.
struct ListFixture {
    FixedClock clock;
    Catalogue catalogue{clock};
    PlayRecords records;
    MachineFacts facts;
    bool factsTold = false;
    RomState rom = RomState::Unchecked;
    GameLibrary library{catalogue, records, [this] { return factsTold ? &facts : nullptr; },
                        [this](const QString&) {
                            return RomVerdict{rom, {}, 0};
                        }};
    GameListNotes notes{records,
                        [this](const QString&) {
                            return RomVerdict{rom, {}, 0};
                        },
                        library};

    ListFixture() {
        catalogue.SetNotes(&notes);
        catalogue.AddGame(QStringLiteral("Pac-Man"), QStringLiteral("PACMAN"), QString());
    }
    QVariant Data(GameColumn column, int role) const {
        return catalogue.index(0, int(column)).data(role);
    }
};

// A language that marks every text it translates: "<Year>".
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return u'<' + QString::fromUtf8(source) + u'>';
    }
};

} // namespace

class ListStateTest : public QObject {
    Q_OBJECT
private slots:
    void savedAndReadBack_data();
    void savedAndReadBack();
    void olderFilesAndDamagedValues();
    void editsTellWhatChanged();
    void cellsSayWhatTheyHold_data();
    void cellsSayWhatTheyHold();
    void romMarksReadAtTheTextsHeight_data();
    void romMarksReadAtTheTextsHeight();
    void translatedListKeepsItsSettings();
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
    // A header click sorts the same rows again: nothing is filtered again.
    QCOMPARE(spy[2][0].value<ListState::Change>(), ListState::Change::Order);
    const LibraryView all = ShowingAll(state.view());
    QCOMPARE(all.clones, LibraryView::Clones::Grouped);
    QVERIFY(all.nonGames && !all.NarrowsByFacts());
    QCOMPARE(all.sortColumn, 1);
}

void ListStateTest::cellsSayWhatTheyHold_data() {
    QTest::addColumn<int>("told");
    QTest::addColumn<bool>("played"); // a favourite played 3 times, its ROMs good
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("heard");
    const auto row = [](const char* name, Told told, bool played, GameColumn column,
                        const char* heard) {
        QTest::newRow(name) << int(told) << played << int(column) << QString::fromUtf8(heard);
    };
    using C = GameColumn;
    row("year, facts still read", Told::Nothing, false, C::Year, "Year: not known yet");
    row("maker, facts still read", Told::Nothing, false, C::Manufacturer,
        "Manufacturer: not known yet");
    row("status, facts still read", Told::Nothing, false, C::Status, "Status: not known yet");
    row("players, facts still read", Told::Nothing, false, C::Players, "Players: not known yet");
    row("year, facts without it", Told::OtherGames, false, C::Year, "Year: not known");
    row("maker, facts without it", Told::OtherGames, false, C::Manufacturer,
        "Manufacturer: not known");
    row("year, told without one", Told::NoFields, false, C::Year, "Year: not known");
    row("players, told without", Told::NoFields, false, C::Players, "Players: not known");
    row("year", Told::Everything, false, C::Year, "Year: 1980");
    row("maker", Told::Everything, false, C::Manufacturer, "Manufacturer: Namco");
    row("status", Told::Everything, false, C::Status, "Status: Working");
    row("players", Told::Everything, false, C::Players, "Players: 2");
    row("not a favourite", Told::Everything, false, C::Favourite, "Favourite: no");
    row("a favourite", Told::Everything, true, C::Favourite, "Favourite: Yes");
    row("never played", Told::Everything, false, C::Plays, "Plays: none");
    row("played", Told::Everything, true, C::Plays, "Plays: 3");
    row("never played last", Told::Everything, false, C::LastPlayed, "Last Played: never");
    row("ROMs not checked", Told::Everything, false, C::Roms, "ROMs: not checked");
    row("ROMs checked", Told::Everything, true, C::Roms, "ROMs: good");
}

// A screen reader hears each cell as it is: a value, or what its emptiness
// means in that column (facts still coming, none told, never played).
void ListStateTest::cellsSayWhatTheyHold() {
    QFETCH(int, told);
    QFETCH(bool, played);
    QFETCH(int, column);
    QFETCH(QString, heard);
    ListFixture list;
    list.factsTold = Told(told) != Told::Nothing;
    MachineFact fact;
    if (Told(told) == Told::Everything) {
        fact.year = QStringLiteral("1980");
        fact.manufacturer = QStringLiteral("Namco");
        fact.status = DriverStatus::Good;
        fact.players = 2;
    }
    list.facts.Add(QStringLiteral("galaga"), fact);
    if (Told(told) != Told::OtherGames)
        list.facts.Add(QStringLiteral("pacman"), fact);
    list.facts.ResolveParents();
    if (played) {
        list.records.SetFavourite(QStringLiteral("PACMAN"), true);
        for (int i = 0; i < 3; ++i)
            QVERIFY(list.records.RecordPlay(
                QStringLiteral("PACMAN"), QDateTime(QDate(2024, 5, 1), QTime(20, i), Qt::UTC), 60));
        list.rom = RomState::Good;
    }
    QCOMPARE(list.Data(GameColumn(column), Qt::AccessibleTextRole).toString(), heard);
}

void ListStateTest::romMarksReadAtTheTextsHeight_data() {
    QTest::addColumn<RomState>("state");
    QTest::newRow("not checked") << RomState::Unchecked;
    QTest::newRow("good") << RomState::Good;
    QTest::newRow("best available") << RomState::BestAvailable;
    QTest::newRow("needs no ROMs") << RomState::NoRoms;
    QTest::newRow("bad") << RomState::Bad;
    QTest::newRow("not a machine") << RomState::NotAMachine;
}

// Each verdict's mark in the list is as tall as the text (at the user's
// font size), has a shape of its own (not only a colour), and is outlined
// in dark and light so that it reads on the selected row and on dark
// themes; the tooltip and the screen reader say the verdict in words.
void ListStateTest::romMarksReadAtTheTextsHeight() {
    QFETCH(RomState, state);
    ListFixture list;
    GameFilter filter(list.catalogue, list.records, {});
    GameListView view(filter);
    for (const int pixels : {12, 20}) {
        QFont font = view.font();
        font.setPixelSize(pixels);
        view.setFont(font);
        const int height = QFontMetrics(font).height();
        QCOMPARE(view.iconSize().height(), height);
        const auto mark = [&](RomState shown, QIcon::Mode mode = QIcon::Normal) {
            list.rom = shown;
            return list.Data(GameColumn::Description, Qt::DecorationRole)
                .value<QIcon>()
                .pixmap(view.iconSize(), 1.0, mode)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
        };
        const QImage image = mark(state);
        QCOMPARE(image.height(), height);
        // The mark fills most of the text's height, drawn in dark and light.
        int top = height, bottom = -1;
        bool dark = false, light = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() < 200)
                    continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                dark = dark || pixel.lightness() < 90;
                light = light || pixel.lightness() > 200;
            }
        QVERIFY2(bottom - top + 1 >= height * 3 / 4,
                 qPrintable(QStringLiteral("%1 of %2 px").arg(bottom - top + 1).arg(height)));
        QVERIFY(dark && light);
        // The selected row shows it as it is.
        QCOMPARE(mark(state, QIcon::Selected), image);
        // Its shape differs from every other verdict's in a good part of it.
        const QImage shape = image.createAlphaMask();
        for (int other = int(RomState::Unchecked); other <= int(RomState::NotAMachine); ++other) {
            if (RomState(other) == state)
                continue;
            const QImage otherShape = mark(RomState(other)).createAlphaMask();
            int differ = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < image.width(); ++x)
                    differ += shape.pixelIndex(x, y) != otherShape.pixelIndex(x, y);
            QVERIFY2(differ >= height * height / 10,
                     qPrintable(QStringLiteral("%1 px differ from state %2 at %3 px")
                                    .arg(differ)
                                    .arg(other)
                                    .arg(pixels)));
        }
    }
    // The words stay: the tooltip and what a screen reader hears.
    list.rom = state;
    if (state != RomState::Unchecked) {
        QVERIFY(list.Data(GameColumn::Description, Qt::ToolTipRole)
                    .toString()
                    .contains(RomStateText(state)));
        QVERIFY(list.Data(GameColumn::Description, Qt::AccessibleTextRole)
                    .toString()
                    .contains(RomStateText(state)));
    }
}

// The list speaks the user's language, and what the settings file keeps
// never does: a translated list writes its columns, order and clones by
// their own names, and reads them back.
void ListStateTest::translatedListKeepsItsSettings() {
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    const auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
    ListFixture list;
    list.factsTold = true;
    MachineFact fact;
    fact.year = QStringLiteral("1980");
    list.facts.Add(QStringLiteral("pacman"), fact);
    list.facts.ResolveParents();
    QCOMPARE(list.catalogue.headerData(int(GameColumn::Year), Qt::Horizontal).toString(),
             QStringLiteral("<Year>"));
    QCOMPARE(list.Data(GameColumn::Year, Qt::AccessibleTextRole).toString(),
             QStringLiteral("<<Year>: 1980>"));
    QTemporaryDir dir;
    Settings settings(dir.filePath("zarvel.INI"));
    ListState state;
    state.SetClones(LibraryView::Clones::Grouped);
    state.SetSort(int(GameColumn::Year), true);
    state.SetColumns({0, 1, 3}, {});
    state.Save(settings);
    const auto kept = [&](const char* key) {
        return settings.ReadIniValue(QStringLiteral("List"), QString::fromLatin1(key));
    };
    QCOMPARE(kept("Columns"), QStringLiteral("description,year,status"));
    QCOMPARE(kept("Sort"), QStringLiteral("year"));
    QCOMPARE(kept("Order"), QStringLiteral("descending"));
    QCOMPARE(kept("Clones"), QStringLiteral("grouped"));
    ListState read;
    read.Load(settings);
    QCOMPARE(read.view().columns, QList<int>({0, 1, 3}));
    QCOMPARE(read.view().sortColumn, int(GameColumn::Year));
    QCOMPARE(read.view().clones, LibraryView::Clones::Grouped);
}

QTEST_MAIN(ListStateTest)
#include "tst_list_state.moc"
