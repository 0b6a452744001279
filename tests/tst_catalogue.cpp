/*
 * Checks how the game catalogue orders, finds, edits, saves, loads and merges games, as a set of
 * Qt Test cases. The catalogue keeps a list shown by description beside hidden lists of
 * directories and previews in order of adding, and a key joins the entries of one game; most cases
 * compare these lists with each other. Keys are drawn from a clock handed to the catalogue, so a
 * fixed clock gives the same keys in two catalogues filled alike. The later cases write settings
 * files in temporary folders, pass them through SaveGames, LoadGames, GamesReadAhead or
 * BringBackRecovery, and compare bytes, records or order.
 */
#include "catalogue/catalogue.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/recovery_merge.h"
#include "settings/recovery_file.h"
#include "settings/settings.h"
#include "test_support.h"

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zarvel;
using namespace zarvel::test;

namespace {

// One game as the shown list gives it. The key is left out, since it depends on the clock's draws
// and not on what was entered.
struct Row {
    QString description, directory, preview;
};

// The catalogue as seen through its public operations, row by row.
QList<Row> Shown(const Catalogue& c) {
    // All three texts are asked for by row of the shown list, so this also goes through the
    // joining of description, directory and preview by key.
    QList<Row> rows;
    for (qsizetype i = 0; i < c.Count(); ++i)
        rows.append({c.DescriptionAt(i), c.DirectoryAt(i), c.PreviewAt(i)});
    return rows;
}

// The shown order alone, which is what the sorting cases compare.
QStringList Descriptions(const Catalogue& c) {
    QStringList out;
    for (qsizetype i = 0; i < c.Count(); ++i)
        out << c.DescriptionAt(i);
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared here, on one object. A slot ending in _data
// is not a test: it fills the table whose rows the slot of the same name then fetches one by one.
class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void sortedAndInsertionOrders();
    void equalDescriptionsKeepOrderOfAdding();
    void selectionFollowsAddsAndRemovals();
    void operationsWithoutSelection();
    void replaceKeepsPlaceKeyAndSelection();
    void directoryLookups();
    void keysAreUniqueEvenAtMidnight();
    void indexesMatchReferenceWalk();
    void addingManyMatchesAddingOneByOne_data();
    void addingManyMatchesAddingOneByOne();
    void qtModel();
    void checkGameTexts_data();
    void checkGameTexts();

    void saveWorkedExample();
    void loadEdgeCases_data();
    void loadEdgeCases();
    void readAheadGivesWayToANewerFile();
    void saveOverLongerSection();
    void replacedDescriptionSortsAtNextLoad();
    void runningOrderIsTheLoadedOrder_data();
    void runningOrderIsTheLoadedOrder();
    void moreThan32767Games();

    void bringBackMergesTheSessionsChanges_data();
    void bringBackMergesTheSessionsChanges();

private:
    // Shared by the cases, so draws that one case queues in randoms and does not use up go on to
    // the next. With none queued a draw is 43200 × 0.5 = 21600 for each game, and distinct keys
    // then rest on the catalogue's handling of collisions.
    FixedClock m_clock;
};

// The shown list sorts without regard to case, so "Alpha" comes before "bravo" although it was
// added second. The key is the way from a shown row to its place in the hidden lists.
void CatalogueTest::sortedAndInsertionOrders() {
    Catalogue c(m_clock);
    c.AddGame("bravo", "B", "b.bmp");
    c.AddGame("Alpha", "A", "");
    c.AddGame("charlie", "C", "c.bmp");
    QCOMPARE(Descriptions(c), QStringList({"Alpha", "bravo", "charlie"}));
    // The hidden lists keep the order of adding.
    const qint32 bravo = c.KeyAt(Catalogue::List::Games, 1);
    // bravo is on row 1 of the shown list but was added first, so its key must be found at 0 in
    // both hidden lists.
    QCOMPARE(c.FindIndexByKey(Catalogue::List::Directories, bravo), 0);
    QCOMPARE(c.FindIndexByKey(Catalogue::List::Previews, bravo), 0);
    QCOMPARE(c.KeyAt(Catalogue::List::Directories, 1), c.KeyAt(Catalogue::List::Games, 0));
    // DirectoryAt and PreviewAt take a row of the shown list, not a place in the hidden ones. An
    // unknown key, as in the last check, gives -1.
    QCOMPARE(c.DirectoryAt(2), QStringLiteral("C"));
    QCOMPARE(c.PreviewAt(2), QStringLiteral("c.bmp"));
    QCOMPARE(c.FindIndexByKey(Catalogue::List::Games, 99999999), -1);
}

// Descriptions equal but for case keep the order of adding among themselves, so a later equal one
// goes behind the earlier ones. "ms pac" is added last and still comes first, as m sorts before p.
void CatalogueTest::equalDescriptionsKeepOrderOfAdding() {
    Catalogue c(m_clock);
    c.AddGame("pac", "P1", "");
    c.AddGame("PAC", "P2", "");
    c.AddGame("Pac", "P3", "");
    c.AddGame("ms pac", "M", "");
    QCOMPARE(Descriptions(c), QStringList({"ms pac", "pac", "PAC", "Pac"}));
}

// The selection belongs to a game, not to a row number: "a" goes in above the selected "m" and
// moves it from row 0 to 1, while "z" goes in below and changes nothing.
void CatalogueTest::selectionFollowsAddsAndRemovals() {
    Catalogue c(m_clock);
    c.AddGame("m", "M", "m.bmp");
    c.SetSelectedIndex(0);
    c.AddGame("a", "A", "");
    QCOMPARE(c.SelectedIndex(), 1);
    QCOMPARE(c.SelectedDescription(), std::optional<QString>("m"));
    c.AddGame("z", "Z", "");
    QCOMPARE(c.SelectedIndex(), 1);
    // Removing the selected game selects no neighbour in its place; the index goes back to -1.
    QVERIFY(c.RemoveSelectedGame());
    QCOMPARE(c.SelectedIndex(), -1);
    QCOMPARE(Descriptions(c), QStringList({"a", "z"}));
    // The hidden lists close the gap too. "m" held place 0 there, so "a" moves from 1 to 0 and "z"
    // from 2 to 1, and look-ups by key must follow.
    QCOMPARE(c.FindIndexByKey(Catalogue::List::Directories, c.KeyAt(Catalogue::List::Games, 0)), 0);
    QCOMPARE(c.FindIndexByKey(Catalogue::List::Directories, c.KeyAt(Catalogue::List::Games, 1)), 1);
}

// With nothing selected, queries give an empty optional, and edits and removal return false and
// leave the games as they are.
void CatalogueTest::operationsWithoutSelection() {
    Catalogue c(m_clock);
    QCOMPARE(c.SelectedIndex(), -1);
    QVERIFY(!c.SelectedKey());
    QVERIFY(!c.SelectedDirectoryIndex());
    QVERIFY(!c.SelectedPreview());
    QVERIFY(!c.RemoveSelectedGame());
    // Adding a game does not select it, so the edits below must fail even though there is now a
    // row they could apply to.
    c.AddGame("a", "A", "");
    QVERIFY(!c.SetSelectedDescription("x"));
    QVERIFY(!c.SetSelectedDirectory("x"));
    QVERIFY(!c.SetSelectedPreview("x"));
    QVERIFY(!c.RemoveSelectedGame());
    QCOMPARE(Shown(c).size(), 1);
    QCOMPARE(c.DescriptionAt(0), QStringLiteral("a"));
}

// An edit through the selection changes the game where it stands: "zulu" stays on row 0 above
// "bravo", with the same key and still selected. RenameGame, in contrast, moves the game to its
// sorted place.
void CatalogueTest::replaceKeepsPlaceKeyAndSelection() {
    Catalogue c(m_clock);
    c.AddGame("Alpha", "ALPHA", "");
    c.AddGame("bravo", "BRAVO", "");
    c.AddGame("charlie", "CHARLIE", "");
    c.SetSelectedIndex(0);
    const qint32 key = *c.SelectedKey();
    // Set up after the games are added, so it counts the signals of the three edits alone;
    // together they must give one.
    QSignalSpy changed(&c, &QAbstractItemModel::dataChanged);
    QVERIFY(c.SetSelectedDescription("zulu"));
    QVERIFY(c.SetSelectedDirectory("ZULU"));
    QVERIFY(c.SetSelectedPreview("z.bmp"));
    QCOMPARE(Descriptions(c), QStringList({"zulu", "bravo", "charlie"}));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(c.SelectedIndex(), 0);
    QCOMPARE(*c.SelectedKey(), key);
    // The look-up changes its argument to upper case in place, so it needs a named variable and
    // not a literal. The new directory must be found and the old one, ALPHA, no longer.
    QString zulu = "zulu";
    QCOMPARE(c.DescriptionForDirectory(zulu), QStringLiteral("zulu"));
    QString alpha = "alpha";
    QCOMPARE(c.DescriptionForDirectory(alpha), QString());
    // A new entry still finds a place in the now unsorted list.
    c.AddGame("delta", "DELTA", "");
    QCOMPARE(c.Count(), 4);
}

// Directory look-ups turn the wanted name into upper case and match it against the stored text as
// it stands; among several matches the first one added wins.
void CatalogueTest::directoryLookups() {
    Catalogue c(m_clock);
    QString empty = "abc";
    QCOMPARE(c.KeyTextForDirectory(empty), QString());
    QCOMPARE(empty, QStringLiteral("ABC")); // upper-cased even when nothing is found

    // "lower" is stored as rockets in small letters and comes before "Second rockets" in order of
    // adding. It must not be the answer once the first ROCKETS is gone, since the upper-cased name
    // does not match it.
    c.AddGame("Rockets", "ROCKETS", "");
    c.AddGame("lower", "rockets", "");
    c.AddGame("", "NODESC", "");
    c.AddGame("Second rockets", "ROCKETS", "");
    QString name = "rockets";
    QCOMPARE(c.DescriptionForDirectory(name), QStringLiteral("Rockets"));
    QCOMPARE(name, QStringLiteral("ROCKETS"));
    const qint32 first = c.KeyAt(Catalogue::List::Directories, 0);
    QCOMPARE(c.KeyTextForDirectory(name), QString::number(first));
    // An empty description reads the same as a directory that is not there. KeyTextForDirectory
    // tells the two apart, as it is empty just when nothing was found.
    QString nodesc = "nodesc";
    QCOMPARE(c.DescriptionForDirectory(nodesc), QString());
    QVERIFY(!c.KeyTextForDirectory(nodesc).isEmpty());

    // Removing the first ROCKETS makes the second one the answer.
    c.SetSelectedIndex(c.FindIndexByKey(Catalogue::List::Games, first));
    QVERIFY(c.RemoveSelectedGame());
    QCOMPARE(c.DescriptionForDirectory(name), QStringLiteral("Second rockets"));
}

void CatalogueTest::keysAreUniqueEvenAtMidnight() {
    // Just after midnight every draw gives 0 or 1; each game must still get
    // a key of its own, and the draw is never repeated in a loop.
    FixedClock midnight;
    // With no randoms queued each draw is 0.7 × 0.5 = 0.35, which rounds to 0. All 500 games
    // therefore ask for the same key, and a loop that drew again until the key was free would not
    // end.
    midnight.seconds = 0.7;
    Catalogue c(midnight);
    for (int i = 0; i < 500; ++i)
        c.AddGame(QString::number(i), QString::number(i), "");
    // A set drops duplicates, so 500 entries for 500 games means that no key was given twice.
    QSet<qint32> keys;
    for (qsizetype i = 0; i < c.Count(); ++i)
        keys.insert(c.KeyAt(Catalogue::List::Games, i));
    QCOMPARE(keys.size(), 500);

    // The key is seconds × random, rounded a half to even.
    FixedClock noon;
    noon.seconds = 5.0;
    // The draws come to 5 × 0.5 = 2.5 and 5 × 0.7 = 3.5. Rounding halves up would give 3 and 4, so
    // the first of them tells the two rules apart.
    noon.randoms = {0.5, 0.7};
    Catalogue d(noon);
    d.AddGame("a", "A", "");
    d.AddGame("b", "B", "");
    QCOMPARE(d.KeyAt(Catalogue::List::Directories, 0), 2); // 2.5 rounds to 2
    QCOMPARE(d.KeyAt(Catalogue::List::Directories, 1), 4); // 3.5 rounds to 4
}

void CatalogueTest::indexesMatchReferenceWalk() {
    // Random adds, edits and removals (one and several at once), checked
    // after each step against a plain list kept beside the catalogue.
    struct Ref {
        // The key is taken over from the catalogue after each add, not worked out here, so the
        // real clock's draws need not be known.
        qint32 key;
        QString description, directory, preview;
    };
    SystemClock clock;
    Catalogue c(clock);
    QList<Ref> order; // order of adding
    // A fixed seed gives the same sequence of actions on each run, so a failure can be repeated.
    QRandomGenerator rng(1234);
    for (int step = 0; step < 3000; ++step) {
        // 0 to 5 adds a game, 6 and 7 edit one, 8 removes one and 9 removes several. An empty
        // catalogue gets an add whatever was drawn, since the other actions need a row to select.
        const int action = rng.bounded(10);
        if (action < 6 || c.Count() == 0) {
            // 50 descriptions and 40 directories for many more games, so equal texts are common
            // and the rules for ties and for the first match are put to work.
            const QString d = QString::number(rng.bounded(50));
            const QString dir = QString::number(rng.bounded(40));
            c.AddGame(d, dir, "p" + d);
            // The new key is the one no entry of the reference carries.
            for (qsizetype i = 0; i < c.Count(); ++i) {
                const qint32 k = c.KeyAt(Catalogue::List::Directories, i);
                if (std::none_of(order.begin(), order.end(),
                                 [&](const Ref& r) { return r.key == k; })) {
                    order.append({k, d, dir, "p" + d});
                    break;
                }
            }
        } else if (action == 9) {
            // Several directories' first games at once (a name twice, or
            // none, among them); the selection stays on a game that stays.
            c.SetSelectedIndex(rng.bounded(int(c.Count())));
            const qint32 selected = *c.SelectedKey();
            QStringList going;
            // Directories are drawn from 0 to 39 but these names from 0 to 41, so 40 and 41 stand
            // for directories that no game has.
            for (int i = 0; i < 3; ++i)
                going << QString::number(rng.bounded(42));
            qsizetype removed = 0;
            // A name given twice takes one game, not two, hence the set. Its order does not
            // matter, as different names remove different games.
            for (const QString& dir : QSet<QString>(going.cbegin(), going.cend())) {
                const auto first = std::find_if(order.begin(), order.end(),
                                                [&](const Ref& r) { return r.directory == dir; });
                if (first != order.end()) {
                    order.erase(first);
                    ++removed;
                }
            }
            QCOMPARE(c.RemoveGamesOfDirectories(going), removed);
            const bool stays = std::any_of(order.begin(), order.end(),
                                           [&](const Ref& r) { return r.key == selected; });
            // The selection stays on its game while rows vanish around it, and is empty when that
            // game was among those removed.
            QCOMPARE(c.SelectedKey(), stays ? std::optional<qint32>(selected) : std::nullopt);
        } else {
            c.SetSelectedIndex(rng.bounded(int(c.Count())));
            const qint32 key = *c.SelectedKey();
            auto it = std::find_if(order.begin(), order.end(),
                                   [&](const Ref& r) { return r.key == key; });
            // The three setters act on the selected game, the one whose key was looked up above.
            // The reference entry is edited in place, because an edit does not change the order of
            // adding.
            if (action < 8) {
                const QString dir = QString::number(rng.bounded(40));
                c.SetSelectedDirectory(dir);
                c.SetSelectedDescription("e" + dir);
                c.SetSelectedPreview("q" + dir);
                it->directory = dir;
                it->description = "e" + dir;
            } else {
                c.RemoveSelectedGame();
                order.erase(it);
            }
        }
        // The full comparison runs on every hundredth step, 30 times in the 3000, as it walks all
        // games and all directories.
        if (step % 100 != 99)
            continue;
        QCOMPARE(c.Count(), order.size());
        for (qsizetype i = 0; i < order.size(); ++i) {
            QCOMPARE(c.KeyAt(Catalogue::List::Directories, i), order[i].key);
            QCOMPARE(c.FindIndexByKey(Catalogue::List::Previews, order[i].key), i);
            // Edits leave the shown list out of order, so the row is looked up by key and not
            // expected at a sorted place.
            const qsizetype row = c.FindIndexByKey(Catalogue::List::Games, order[i].key);
            QCOMPARE(c.KeyAt(Catalogue::List::Games, row), order[i].key);
            QCOMPARE(c.DirectoryAt(row), order[i].directory);
            QCOMPARE(c.DescriptionAt(row), order[i].description);
        }
        // For each directory the answer must be the key of the earliest added game still there, or
        // an empty text if none is left. This catches an index that went stale after an edit or
        // removal.
        for (int d = 0; d < 40; ++d) {
            QString name = QString::number(d);
            const auto first = std::find_if(order.begin(), order.end(),
                                            [&](const Ref& r) { return r.directory == name; });
            const QString expected = first == order.end() ? QString() : QString::number(first->key);
            QCOMPARE(c.KeyTextForDirectory(name), expected);
        }
    }
}

// Adding many games at once gives what adding them one by one gives: the
// same keys, rows, order of adding and directory look-ups, and the same
// selected game; views see one reset. The order by description may be
// given, sorted beforehand (as a work thread does for Auto Scan).
void CatalogueTest::addingManyMatchesAddingOneByOne_data() {
    QTest::addColumn<bool>("sortedBefore");
    QTest::newRow("sorted while adding") << false;
    QTest::newRow("sorted beforehand") << true;
}

void CatalogueTest::addingManyMatchesAddingOneByOne() {
    QFETCH(bool, sortedBefore);
    // Each catalogue has a clock of its own, with no randoms queued, so all draws are equal. Keys
    // after the first then come from the handling of collisions, and they agree just when both
    // ways of adding give out keys in the same order.
    FixedClock clockOne;
    FixedClock clockMany;
    Catalogue one(clockOne);
    Catalogue many(clockMany);
    QRandomGenerator rng(9);
    // 230 games share 60 texts, about a third of them in capitals, so "Game 7" and "GAME 7" meet
    // often and the order of adding among equals is tested.
    const auto text = [&] {
        const QString t = QStringLiteral("Game %1").arg(rng.bounded(60));
        return rng.bounded(3) == 0 ? t.toUpper() : t; // equal without regard to case
    };
    for (int i = 0; i < 80; ++i) {
        const QString d = text();
        one.AddGame(d, "D" + QString::number(i % 50), "");
        many.AddGame(d, "D" + QString::number(i % 50), "");
    }
    // A game is selected before the batch goes in, so its row must be worked out anew as others
    // sort in above it.
    one.SetSelectedIndex(40);
    many.SetSelectedIndex(40);
    // The directories run from D0 to D69. D0 to D49 are there already and must still lead to the
    // older game; D50 to D69 are new.
    QList<std::array<QString, 3>> added;
    for (int i = 0; i < 150; ++i)
        added.append({text(), "D" + QString::number(i % 70), "p.bmp"});
    for (const auto& g : added)
        one.AddGame(g[0], g[1], g[2]);
    // The spies start after the first 80 games, which were added singly and are not to be counted.
    QSignalSpy resets(&many, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&many, &QAbstractItemModel::rowsInserted);
    if (sortedBefore) {
        QStringList descriptions;
        for (const auto& g : added)
            descriptions << g[0];
        // The order is worked out from the descriptions in the same sequence as the games in
        // added; an order made from another sequence would not fit them.
        many.AddGames(added, Catalogue::DescriptionOrder(descriptions));
    } else {
        many.AddGames(added);
    }
    QCOMPARE(resets.size(), 1);
    QCOMPARE(inserts.size(), 0);

    QCOMPARE(many.Count(), one.Count());
    for (qsizetype i = 0; i < one.Count(); ++i) {
        QCOMPARE(many.KeyAt(Catalogue::List::Games, i), one.KeyAt(Catalogue::List::Games, i));
        QCOMPARE(many.DescriptionAt(i), one.DescriptionAt(i));
        QCOMPARE(many.KeyAt(Catalogue::List::Directories, i),
                 one.KeyAt(Catalogue::List::Directories, i));
    }
    QCOMPARE(many.SelectedIndex(), one.SelectedIndex());
    QCOMPARE(many.SelectedKey(), one.SelectedKey());
    // Each look-up changes its argument to upper case, so each catalogue gets its own copy. The
    // small d checks that the change of case takes place.
    for (int d = 0; d < 70; ++d) {
        QString a = "d" + QString::number(d);
        QString b = a;
        QCOMPARE(many.KeyTextForDirectory(a), one.KeyTextForDirectory(b));
    }
}

// The tester listens to the model's signals and checks its rows and indexes at each change,
// failing the test if they disagree. The steps lead it through inserts, an edit, a removal, a bulk
// add and a clear.
void CatalogueTest::qtModel() {
    Catalogue c(m_clock);
    QAbstractItemModelTester tester(&c, QAbstractItemModelTester::FailureReportingMode::QtTest);
    c.AddGame("b", "B", "");
    c.AddGame("a", "A", "");
    c.AddGame("c", "C", "");
    QCOMPARE(c.data(c.index(0)).toString(), QStringLiteral("a"));
    // Row 1 is "b". It is renamed to "zz" where it stands, above "c", and then removed, so the
    // removal works on a list that is out of order. Two games are left.
    c.SetSelectedIndex(1);
    c.SetSelectedDescription("zz");
    c.RemoveSelectedGame();
    // Games added between the two calls go in as one batch: the 2 left and 2000 more make the 2002
    // rows expected after EndBulkAdd.
    c.BeginBulkAdd();
    for (int i = 0; i < 2000; ++i)
        c.AddGame(QString::number(i), "", "");
    c.EndBulkAdd();
    QCOMPARE(c.rowCount(), 2002);
    c.Clear();
    QCOMPARE(c.rowCount(), 0);
}

// A record is one line of the settings file with its fields parted by semicolons, so a semicolon
// or a line end inside a text would break it when read back. Empty texts are allowed.
void CatalogueTest::checkGameTexts_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<bool>("ok");
    QTest::newRow("ordinary") << "Pac-Man (Midway)"
                              << "PACMAN"
                              << "C:\\PICS\\PAC.BMP" << true;
    QTest::newRow("empty") << ""
                           << ""
                           << "" << true;
    QTest::newRow("separator") << "Color Computer 3 (NTSC; HDB-DOS)"
                               << "COCO3"
                               << "" << false;
    QTest::newRow("separator in path") << "x"
                                       << "X"
                                       << "C:\\a;b.bmp" << false;
    QTest::newRow("line break") << "a\nb"
                                << "X"
                                << "" << false;
    QTest::newRow("CR") << "a"
                        << "X\r"
                        << "" << false;
    // The limit is on the three texts together: 500 + 3 + 6 = 509 characters pass, and one more in
    // the preview is refused.
    QTest::newRow("509 characters") << QString(500, u'd') << "DIR"
                                    << "PPPPPP" << true;
    QTest::newRow("510 characters") << QString(500, u'd') << "DIR"
                                    << "PPPPPPP" << false;
}

void CatalogueTest::checkGameTexts() {
    QFETCH(QString, description);
    QFETCH(QString, directory);
    QFETCH(QString, preview);
    QFETCH(bool, ok);
    const Result result = Catalogue::CheckGameTexts(description, directory, preview);
    QCOMPARE(bool(result), ok);
    // A refusal must carry a reason and an acceptance none, so callers can show the reason as it
    // is.
    QCOMPARE(result.reason.isEmpty(), ok);
}

// Records are written in the shown order, numbered from 0, with a record END after the last. An
// empty preview still leaves its semicolon, as in "ROCKETS;ROCKETS;".
void CatalogueTest::saveWorkedExample() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Z.INI");
    Settings settings(path);
    Catalogue c(m_clock);
    c.AddGame("zeta wing", "zetawing", "");
    c.AddGame("ROCKETS", "ROCKETS", "");
    c.AddGame("Moon Raider", "MOONRAID", "C:\\MAME\\PICS\\MOONRAID.BMP");
    QVERIFY(SaveGames(c, settings));
    const QByteArray expected = "[Games]\r\n"
                                "ITEM0=Moon Raider;MOONRAID;C:\\MAME\\PICS\\MOONRAID.BMP\r\n"
                                "ITEM1=ROCKETS;ROCKETS;\r\n"
                                "ITEM2=zeta wing;zetawing;\r\n"
                                "ITEM3=END\r\n";
    QCOMPARE(ReadBytes(path), expected);

    // Loading and saving again must give the same bytes, so a round trip changes neither order nor
    // text.
    Catalogue loaded(m_clock);
    LoadGames(loaded, settings, "Games");
    QCOMPARE(Descriptions(loaded), Descriptions(c));
    QVERIFY(SaveGames(loaded, settings));
    QCOMPARE(ReadBytes(path), expected);

    // No games still make a section, with END as its first record, and this loads as an empty
    // catalogue.
    Catalogue empty(m_clock);
    Settings fresh(dir.filePath("EMPTY.INI"));
    QVERIFY(SaveGames(empty, fresh));
    QCOMPARE(ReadBytes(dir.filePath("EMPTY.INI")), QByteArray("[Games]\r\nITEM0=END\r\n"));
    LoadGames(empty, fresh, "Games");
    QCOMPARE(empty.Count(), 0);
}

// A load reads ITEM0, ITEM1 and so on until END or a missing number. Missing fields become empty,
// surplus ones are dropped, and the expected rows are in sorted order, not file order.
void CatalogueTest::loadEdgeCases_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QStringList>("records"); // description|directory|preview, as shown
    QTest::newRow("no section") << QByteArray("[Setup]\nMAMEPath=\n") << QStringList();
    QTest::newRow("END first") << QByteArray("[Games]\nITEM0=END\nITEM1=a;A;\n") << QStringList();
    // ITEM2 is missing, so the load ends there and the game in ITEM3 is not reached.
    QTest::newRow("gap stops the load")
        << QByteArray("[Games]\nITEM0=b;B;\nITEM1=a;A;\nITEM3=c;C;\nITEM4=END\n")
        << QStringList({"a|A|", "b|B|"});
    QTest::newRow("one field") << QByteArray("[Games]\nITEM0=Solo\nITEM1=END\n")
                               << QStringList({"Solo||"});
    QTest::newRow("four fields") << QByteArray("[Games]\nITEM0=d;D;p.bmp;extra\nITEM1=END\n")
                                 << QStringList({"d|D|p.bmp"});
    QTest::newRow("three characters")
        << QByteArray("[Games]\nITEM0=x;;\nITEM1=END\n") << QStringList({"x||"});
    // END closes the list when it is the whole record; a description that merely begins with these
    // letters is a game.
    QTest::newRow("description starting with END")
        << QByteArray("[Games]\nITEM0=ENDURANCE;ENDUR;\nITEM1=after;AFTER;\nITEM2=END\n")
        << QStringList({"after|AFTER|", "ENDURANCE|ENDUR|"});
    QTest::newRow("numbers stay text")
        << QByteArray("[Games]\nITEM0=1942;005;1.50\nITEM1=1E3;1E3;\nITEM2=END\n")
        << QStringList({"1942|005|1.50", "1E3|1E3|"});
    // A key with an empty value differs from a missing key: ITEM0 gives a game with three empty
    // texts, while the missing ITEM2 ends the load.
    QTest::newRow("empty record is a game")
        << QByteArray("[Games]\nITEM0=\nITEM1=b;B;\n") << QStringList({"||", "b|B|"});
    QTest::newRow("missing terminator")
        << QByteArray("[Games]\nITEM0=a;A;\n") << QStringList({"a|A|"});
}

void CatalogueTest::loadEdgeCases() {
    QFETCH(QByteArray, section);
    QFETCH(QStringList, records);
    QTemporaryDir dir;
    WriteBytes(dir.filePath("Z.INI"), section);
    // Here the key is part of each row, so the two loads must also have used their draws in the
    // same order.
    const auto rows = [](const Catalogue& c) {
        QStringList shown;
        for (qsizetype row = 0; row < c.Count(); ++row)
            shown << c.DescriptionAt(row) + "|" + c.DirectoryAt(row) + "|" + c.PreviewAt(row) +
                         "|" + QString::number(c.KeyAt(Catalogue::List::Games, row));
        return shown;
    };
    // The same random draws for both loads, so that the keys compare too.
    const std::deque<double> draws = {0.25, 0.75, 0.5, 0.125};
    // The four draws give four different keys, 10800, 32400, 21600 and 5400, so a draw used for
    // the wrong game would show. Loading takes draws from the queue, which is why it is filled
    // again before the second load.
    m_clock.randoms = draws;
    Settings settings(dir.filePath("Z.INI"));
    Catalogue c(m_clock);
    LoadGames(c, settings, "Games");
    QStringList shown;
    for (const Row& r : Shown(c))
        shown << r.description + "|" + r.directory + "|" + r.preview;
    QCOMPARE(shown, records);

    // Read on a thread of its own while the window is made: the same games.
    m_clock.randoms = draws;
    Settings again(dir.filePath("Z.INI"));
    Catalogue ahead(m_clock);
    GamesReadAhead reading(again, m_clock, "Games");
    // The file did not change in between, so the games read ahead are accepted and go into the
    // catalogue.
    QVERIFY(reading.TakeInto(ahead, again));
    QCOMPARE(rows(ahead), rows(c));
}

// Games read ahead from a file that another program replaced meanwhile are
// not taken: the load reads the file as it is then.
void CatalogueTest::readAheadGivesWayToANewerFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Z.INI");
    WriteBytes(path, "[Games]\r\nITEM0=Old;OLD;\r\nITEM1=END\r\n");
    Settings settings(path);
    Catalogue c(m_clock);
    {
        // The reading starts with this object, so the file must be rewritten after it is made and
        // before TakeInto is asked.
        GamesReadAhead reading(settings, m_clock, "Games");
        WriteBytes(path, "[Games]\r\nITEM0=New one;NEW;\r\nITEM1=Other;OTHER;\r\nITEM2=END\r\n");
        QVERIFY(!reading.TakeInto(c, settings));
    }
    // A refused take leaves the catalogue untouched, so the ordinary load that follows starts from
    // an empty one.
    QCOMPARE(c.Count(), 0);
    LoadGames(c, settings, "Games");
    QCOMPARE(Descriptions(c), QStringList({"New one", "Other"}));
}

void CatalogueTest::saveOverLongerSection() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Z.INI");
    WriteBytes(path,
               "[Games]\r\nITEM0=a;A;\r\nITEM1=b;B;\r\nITEM2=c;C;\r\nITEM3=d;D;\r\nITEM4=END\r\n");
    Settings settings(path);
    Catalogue c(m_clock);
    c.AddGame("x", "X", "");
    c.AddGame("y", "Y", "");
    QVERIFY(SaveGames(c, settings));
    // Two games and END overwrite ITEM0 to ITEM2; the old ITEM3 and ITEM4 stay in the file. They
    // do no harm to the list because a load stops at the first END.
    QCOMPARE(ReadBytes(path), QByteArray("[Games]\r\nITEM0=x;X;\r\nITEM1=y;Y;\r\nITEM2=END\r\n"
                                         "ITEM3=d;D;\r\nITEM4=END\r\n"));
    // Loading into a catalogue that already holds games replaces them: the count is 2, not 4.
    LoadGames(c, settings, "Games");
    QCOMPARE(c.Count(), 2);
}

// An edit leaves "zulu" on the first row and saving follows the shown order, so it is written as
// ITEM0. The next load sorts it to the end.
void CatalogueTest::replacedDescriptionSortsAtNextLoad() {
    QTemporaryDir dir;
    Settings settings(dir.filePath("Z.INI"));
    Catalogue c(m_clock);
    c.AddGame("Alpha", "A", "");
    c.AddGame("bravo", "B", "");
    c.AddGame("charlie", "C", "");
    c.SetSelectedIndex(0);
    c.SetSelectedDescription("zulu");
    QVERIFY(SaveGames(c, settings));
    QCOMPARE(settings.ReadIniEntry("Games", "ITEM0"), QStringLiteral("zulu;A;"));
    LoadGames(c, settings, "Games");
    QCOMPARE(Descriptions(c), QStringList({"bravo", "charlie", "zulu"}));
}

// Descriptions that differ only in case, blanks and punctuation: ' ' and
// '[', '^', '_' lie between or before the letters once case is folded, so an
// order that folded to upper case, or skipped blanks, would differ here.
void CatalogueTest::runningOrderIsTheLoadedOrder_data() {
    QTest::addColumn<QStringList>("descriptions");
    QTest::newRow("blank before letter") << QStringList({"Alpha", "Zulu", "A Bravo", "alpha"});
    QTest::newRow("case only") << QStringList({"alpha", "ALPHA", "Alpha", "aLPHA", "Beta"});
    // Blanks inside only: the settings file trims a value's ends.
    QTest::newRow("blanks") << QStringList({"A B", "AB", "A  B", "A B C", "A BC", "ab"});
    // "A_B" and "Ab" show the difference: '_' is 95, before 'b' (98) but after 'B' (66), so
    // folding to small letters puts "A_B" first and folding to capitals would put it last.
    QTest::newRow("punctuation") << QStringList(
        {"A-B", "A_B", "a.b", "A[B", "a{b", "A~B", "A^B", "Ab", "A'B"});
    // Letters compare by their character codes once case is folded, not by a language's alphabet:
    // "Æ" comes after "ae" and after both texts that begin with an umlaut.
    QTest::newRow("beyond ascii") << QStringList({"Ä B", "äb", "A B", "Æ", "ae", "É-a"});
}

// Whatever way a game reaches its place in the running list (added alone,
// merged with many, renamed to a place elsewhere or where it stands), the
// list is in the loaded order: the one a save and a load give back.
void CatalogueTest::runningOrderIsTheLoadedOrder() {
    QFETCH(QStringList, descriptions);
    QTemporaryDir dir;
    Settings settings(dir.filePath("Z.INI"));
    // Whole records, not descriptions alone: the directory differs from game to game, so a swap
    // among equal descriptions is seen too.
    const auto records = [](const Catalogue& c) {
        QStringList out;
        c.ForEachRecordShown([&](QStringView r) { out << r.toString(); });
        return out;
    };
    // Checks neighbours pair by pair, then saves, loads into a fresh catalogue and compares the
    // records. A failed check returns from this lambda alone; the test is marked as failed but its
    // caller goes on.
    const auto checkLoadedOrder = [&](const Catalogue& c, const QString& after) {
        const QStringList running = Descriptions(c);
        for (qsizetype i = 1; i < running.size(); ++i)
            QVERIFY2(QString::compare(running[i - 1], running[i], Qt::CaseInsensitive) <= 0,
                     qPrintable(after + ": " + running.join(u'|')));
        // The same file serves for each save. After the merge it holds more records than the
        // renaming part writes, and the load disregards those past END.
        QVERIFY(SaveGames(c, settings));
        Catalogue loaded(m_clock);
        LoadGames(loaded, settings, "Games");
        QCOMPARE(records(loaded), records(c));
    };
    Catalogue c(m_clock);
    for (qsizetype i = 0; i < descriptions.size(); ++i)
        c.AddGame(descriptions[i], QString::number(i), "");
    checkLoadedOrder(c, "added");
    // Enough games for the merge, each description several times over.
    QList<std::array<QString, 3>> many;
    for (int i = 0; many.size() < 70; ++i)
        many.append({descriptions[i % descriptions.size()], "M" + QString::number(i), ""});
    c.AddGames(many);
    checkLoadedOrder(c, "merged");
    // Every game renamed in turn to every description, and to one in
    // another case: the new place is found among the games as they stand.
    Catalogue renamed(m_clock);
    QList<qint32> keys;
    for (qsizetype i = 0; i < descriptions.size(); ++i) {
        renamed.AddGame(descriptions[i], QString::number(i), "");
        // Directories are in order of adding, so place i is the game just added, wherever its
        // description sorted it.
        keys << renamed.KeyAt(Catalogue::List::Directories, i);
    }
    // RenameGame finds the game by key and needs no selection. Each rename starts from the list as
    // the earlier ones left it, so a game moves up, down or not at all.
    for (const qint32 key : std::as_const(keys)) {
        // The extra text repeats the first description in capitals, so it can tie with games
        // already there while differing in case.
        for (const QString& text : descriptions + QStringList({descriptions[0].toUpper()})) {
            QVERIFY(renamed.RenameGame(key, text));
            checkLoadedOrder(renamed, "renamed to " + text);
        }
    }
}

// 32767 is the largest signed 16-bit number. Item numbers and the count must go past it in saving,
// loading and looking up.
void CatalogueTest::moreThan32767Games() {
    QTemporaryDir dir;
    Settings settings(dir.filePath("Z.INI"));
    SystemClock clock;
    Catalogue c(clock);
    // Five digits with leading zeros make the text order equal to the number order, so record
    // ITEM32768 must be game 32768.
    for (int i = 0; i < 33000; ++i)
        c.AddGame(QStringLiteral("Game %1").arg(i, 5, 10, QChar(u'0')), QString::number(i), "");
    QVERIFY(SaveGames(c, settings));
    QCOMPARE(settings.ReadIniEntry("Games", "ITEM32768"), QStringLiteral("Game 32768;32768;"));
    QCOMPARE(settings.ReadIniEntry("Games", "ITEM33000"), QStringLiteral("END"));
    Catalogue loaded(clock);
    LoadGames(loaded, settings, "Games");
    QCOMPARE(loaded.Count(), 33000);
    QString last = "32999";
    QCOMPARE(loaded.DescriptionForDirectory(last), QStringLiteral("Game 32999"));
}

namespace {

// Builds a section as a save would leave it, from records already joined with semicolons. The
// closing END takes the number after the last game, and no games give ITEM0=END.
QByteArray GamesSection(const QStringList& games) {
    QByteArray out = "[Games]\r\n";
    for (qsizetype i = 0; i < games.size(); ++i)
        out += "ITEM" + QByteArray::number(i) + "=" + games[i].toUtf8() + "\r\n";
    return out + "ITEM" + QByteArray::number(games.size()) + "=END\r\n";
}

} // namespace

void CatalogueTest::bringBackMergesTheSessionsChanges_data() {
    // The settings file when the session ended (base), the recovery file
    // (base with the session's writes), the settings file now (another
    // program wrote to it since), and what Bring Back must leave.
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("ours");
    QTest::addColumn<QByteArray>("theirs");
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<QStringList>("values"); // "Section/Key=value" that must read so
    QTest::addColumn<int>("conflicts");
    const QByteArray setup = "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n";
    const QStringList ab = {"Alpha;ALPHA;", "Bravo;BRAVO;"};
    // The session added favourites and the other program a game and a key. The changes do not
    // touch each other, so all of them stay and none counts as a conflict.
    QTest::newRow("another program's game and key stay")
        << setup + GamesSection(ab)
        << setup + GamesSection(ab) + "[Favourites]\r\nITEM0=BRAVO\r\nITEM1=END\r\n"
        << setup + "Note=kept\r\n" + GamesSection(ab + QStringList{"Charlie;CHARLIE;"})
        << QStringList{"Alpha;ALPHA;", "Bravo;BRAVO;", "Charlie;CHARLIE;"}
        << QStringList{"Favourites/ITEM0=BRAVO", "Setup/Note=kept",
                       "Setup/MAMEPath=C:\\MAME\\MAME.EXE"}
        << 0;
    // Compared with the base, the session renamed ALPHA's game, deleted Bravo and added Delta,
    // while the other program added Echo. Bravo goes although the file still has it, because it
    // was unchanged there.
    QTest::newRow("games added, edited and deleted")
        << GamesSection({"Alpha;ALPHA;", "Bravo;BRAVO;", "Charlie;CHARLIE;"})
        << GamesSection({"Alpha Two;ALPHA;", "Charlie;CHARLIE;", "Delta;DELTA;"})
        << GamesSection({"Alpha;ALPHA;", "Bravo;BRAVO;", "Charlie;CHARLIE;", "Echo;ECHO;"})
        << QStringList{"Alpha Two;ALPHA;", "Charlie;CHARLIE;", "Delta;DELTA;", "Echo;ECHO;"}
        << QStringList{} << 0;
    // Both sides renamed the game of directory ALPHA, each differently. Neither name is dropped:
    // the list gets both records, and one conflict is reported.
    QTest::newRow("one game changed by both: both kept")
        << GamesSection(ab) << GamesSection({"Alpha One;ALPHA;", "Bravo;BRAVO;"})
        << GamesSection({"Alpha Two;ALPHA;", "Bravo;BRAVO;"})
        << QStringList{"Alpha One;ALPHA;", "Alpha Two;ALPHA;", "Bravo;BRAVO;"} << QStringList{}
        << 1;
    QTest::newRow("a game deleted there, unchanged here, stays deleted")
        << GamesSection(ab) << GamesSection(ab) + "[Setup]\r\nMAMEPath=X\r\n"
        << GamesSection({"Bravo;BRAVO;"}) << QStringList{"Bravo;BRAVO;"}
        << QStringList{"Setup/MAMEPath=X"} << 0;
    QTest::newRow("one value changed by both: the session's wins, said")
        << setup << QByteArray("[Setup]\r\nMAMEPath=C:\\NEW\\MAME.EXE\r\n")
        << QByteArray("[Setup]\r\nMAMEPath=C:\\OTHER\\MAME.EXE\r\n") << QStringList{}
        << QStringList{"Setup/MAMEPath=C:\\NEW\\MAME.EXE"} << 1;
    // What the session added counts on top of the other program's numbers: 2 + (3 - 1) = 4 and 100
    // + (180 - 60) = 220, with the later of the two times. BRAVO, taken out by the session, goes,
    // and CHARLIE, added by the other program, stays.
    QTest::newRow("plays and favourites added to another program's")
        << QByteArray("[Favourites]\r\nITEM0=ALPHA\r\nITEM1=BRAVO\r\nITEM2=END\r\n"
                      "[Played]\r\nITEM0=ALPHA;1;2026-12-01T10:00:00Z;60\r\nITEM1=END\r\n")
        << QByteArray("[Favourites]\r\nITEM0=ALPHA\r\nITEM1=END\r\n"
                      "[Played]\r\nITEM0=ALPHA;3;2026-12-17T10:00:00Z;180\r\nITEM1=END\r\n")
        << QByteArray("[Favourites]\r\nITEM0=ALPHA\r\nITEM1=BRAVO\r\nITEM2=CHARLIE\r\nITEM3=END\r\n"
                      "[Played]\r\nITEM0=ALPHA;2;2026-12-10T10:00:00Z;100\r\nITEM1=END\r\n")
        << QStringList{}
        << QStringList{"Favourites/ITEM0=ALPHA", "Favourites/ITEM1=CHARLIE",
                       "Played/ITEM0=ALPHA;4;2026-12-17T10:00:00Z;220"}
        << 0;
    // Without a base there is no telling which side changed what. The session's games replace the
    // list, so Bravo goes, and its value wins for Note; Other, which the session's file lacks,
    // stays. No conflict is counted.
    QTest::newRow("no base (an earlier version's recovery file): the session's whole")
        << QByteArray() << setup + "Note=ours\r\n" + GamesSection({"Alpha;ALPHA;"})
        << "[Setup]\r\nNote=theirs\r\nOther=kept\r\n" + GamesSection(ab)
        << QStringList{"Alpha;ALPHA;"} << QStringList{"Setup/Note=ours", "Setup/Other=kept"} << 0;
}

void CatalogueTest::bringBackMergesTheSessionsChanges() {
    QFETCH(QByteArray, base);
    QFETCH(QByteArray, ours);
    QFETCH(QByteArray, theirs);
    QFETCH(QStringList, games);
    QFETCH(QStringList, values);
    QFETCH(int, conflicts);
    QTemporaryDir dir;
    const QString ini = dir.filePath("zarvel.INI");
    // The three versions go where the merge looks for them: the other program's as the settings
    // file itself, the base and the session's beside it. All must be on disk before
    // BringBackRecovery runs.
    WriteBytes(ini, theirs);
    // A null array means that there is no base file at all, which is a different case from a base
    // file with nothing in it.
    if (!base.isNull())
        WriteBytes(RecoveryBasePath(ini), base);
    WriteBytes(RecoveryFilePath(ini), ours);
    Settings settings(ini);
    const RecoveryMerge merge = BringBackRecovery(settings);
    QVERIFY2(merge.result, qPrintable(merge.result.reason));
    QCOMPARE(merge.conflicts.size(), conflicts);
    // After a successful merge both side files must be gone; left behind, they would offer the
    // same changes again.
    QVERIFY(!QFileInfo::exists(RecoveryFilePath(ini)));
    QVERIFY(!QFileInfo::exists(RecoveryBasePath(ini)));
    QStringList read;
    // The walk stops at the first empty value. The expected lists hold no END, so the comparison
    // relies on ReadIniValue giving an empty text for the closing record.
    for (int i = 0;; ++i) {
        const QString game = settings.ReadIniValue("Games", "ITEM" + QString::number(i));
        if (game.isEmpty())
            break;
        read << game;
    }
    QCOMPARE(read, games);
    for (const QString& value : values) {
        // The text is cut at its first '=' and then at the first '/', so a value may hold either
        // sign. For "Setup/Note=kept" the section is Setup and the key Note.
        const QString where = value.section(u'=', 0, 0);
        const QString section = where.section(u'/', 0, 0), key = where.section(u'/', 1);
        QCOMPARE(where + u'=' + settings.ReadIniValue(section, key), value);
    }
}

// Makes a QCoreApplication, so the tests need no display. Creating it also runs functions
// registered with Q_COREAPP_STARTUP_FUNCTION, which is how InstallEnglish takes effect before the
// first test.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
