// The two indexes the catalogue is built on, each against a plain list kept
// beside it: the sorted list of lstGames and the order of adding.

#include "catalogue/insertion_order.h"
#include "catalogue/sorted_list.h"

#include <QRandomGenerator>
#include <QTest>
#include <deque>

using namespace zarvel;

namespace {

// Puts SortedList and InsertionOrder through seeded pseudo-random additions and removals and
// compares rows, lookups and sizes with a vector changed in the same way. The indexes and the
// vector hold bare pointers, so the entries live in a std::deque, whose emplace_back leaves
// earlier elements where they are. SortedList takes its row from the caller: each single insertion
// asks rowFor first and hands the answer to insert with no change between. The seeds are fixed, so
// a failing run can be repeated.
struct Entry : SortedList::Place {
    QString text;
    qsizetype seq = 0;
};

} // namespace

class CatalogueIndexTest : public QObject {
    Q_OBJECT
private slots:
    void compareMatchesQt_data();
    void compareMatchesQt();
    void sortedListMatchesPlainList_data();
    void sortedListMatchesPlainList();
    void sortedListKeepsRowsAfterInPlaceChanges();
    void insertManyMatchesInsertOneByOne_data();
    void insertManyMatchesInsertOneByOne();
    void insertionOrderMatchesPlainList();
};

void CatalogueIndexTest::compareMatchesQt_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("ASCII case") << "Pac-Man"
                                << "PAC-MAN (Midway)";
    QTest::newRow("shared beginning") << "Street Fighter II"
                                      << "street fighter II'";
    QTest::newRow("accents") << QString::fromUtf8("\xc3\xa9t\xc3\xa9 B")
                             << QString::fromUtf8("\xc3\x89T\xc3\x89 a");
    // U+10400 folds to U+10428, so the first characters are equal and b against a decides: the
    // left text comes after. Comparing without folding would put it before.
    QTest::newRow("beyond the first plane, case folded")
        << (QString::fromUcs4(U"\U00010400") + "b") << (QString::fromUcs4(U"\U00010428") + "a");
    QTest::newRow("beyond the first plane, same character")
        << (QString::fromUcs4(U"\U00010400") + "a") << (QString::fromUcs4(U"\U00010400") + "B");
    // The direction of folding shows here: '_' (0x5F) comes before 'b' (0x62) but after 'B'
    // (0x42). Qt folds to lower case, so A_B comes first.
    QTest::newRow("underscore against letters") << "A_B"
                                                << "AB";
}

// The catalogue's order is QString::compare without regard to case.
void CatalogueIndexTest::compareMatchesQt() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    // Only the sign of a comparison has a meaning, so 3 becomes 1 and -5 becomes -1 before the two
    // results are compared.
    const auto sign = [](int n) { return (n > 0) - (n < 0); };
    QCOMPARE(sign(CompareDescriptions(a, b)), sign(QString::compare(a, b, Qt::CaseInsensitive)));
    QCOMPARE(sign(CompareDescriptions(b, a)), sign(QString::compare(b, a, Qt::CaseInsensitive)));
}

void CatalogueIndexTest::sortedListMatchesPlainList_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("texts"); // distinct texts: few make long runs of equal entries
    QTest::newRow("one chunk") << 600 << 40;
    QTest::newRow("chunks split and vanish, many equal") << 6000 << 7;
    QTest::newRow("chunks split and vanish, mostly distinct") << 6000 << 100000;
}

void CatalogueIndexTest::sortedListMatchesPlainList() {
    QFETCH(int, steps);
    QFETCH(int, texts);
    QRandomGenerator rng(77);
    std::deque<Entry> storage;
    std::vector<Entry*> plain; // in order; equal texts in the order they came
    SortedList list;
    for (int step = 0; step < steps; ++step) {
        // About seven steps in ten add, so the list grows while entries also leave it. An empty
        // list must add, as there is nothing to remove.
        if (plain.empty() || rng.bounded(10) < 7) {
            Entry& e = storage.emplace_back();
            // Mixed case: the order ignores it.
            const QString word = QString::number(rng.bounded(texts));
            // With texts at 7 the words run from 0 to 6 and A0 to A6, which makes 14 texts when
            // case is ignored.
            e.text = rng.bounded(2) ? word : QStringLiteral("A") + word;
            if (rng.bounded(2))
                e.text = e.text.toLower();
            // upper_bound gives the place after every equal text, so a new B goes to row 3 of a,
            // b, b. rowFor must choose the same place.
            const auto at = std::upper_bound(plain.begin(), plain.end(), &e,
                                             [](const Entry* a, const Entry* b) {
                                                 return CompareDescriptions(a->text, b->text) < 0;
                                             });
            const qsizetype row = list.rowFor(e.text);
            QCOMPARE(row, qsizetype(at - plain.begin()));
            list.insert(row, &e, e.text);
            plain.insert(at, &e);
        } else {
            const auto at = plain.begin() + rng.bounded(int(plain.size()));
            // This must come before the erase, after which the iterator no longer stands for the
            // removed entry.
            list.remove(*at);
            plain.erase(at);
        }
        // A full comparison walks the whole list, so it runs at every 500th step and at the last:
        // for 600 steps, after steps 499 and 599.
        if (step % 500 != 499 && step != steps - 1)
            continue;
        QCOMPARE(list.size(), qsizetype(plain.size()));
        for (qsizetype row = 0; row < list.size(); ++row) {
            QCOMPARE(list.at(row), static_cast<SortedList::Place*>(plain[std::size_t(row)]));
            QCOMPARE(list.rowOf(plain[std::size_t(row)]), row);
        }
        qsizetype visited = 0;
        list.forEach([&](SortedList::Place* p) {
            QCOMPARE(p, static_cast<SortedList::Place*>(plain[std::size_t(visited++)]));
        });
        // Catches a forEach that ends early, which the comparisons inside the callback would not
        // notice.
        QCOMPARE(visited, list.size());
    }
    list.clear();
    QCOMPARE(list.size(), 0);
}

// A text changed in place leaves the list out of order; the place for a new
// text still comes from the texts as they now stand, and nothing breaks.
void CatalogueIndexTest::sortedListKeepsRowsAfterInPlaceChanges() {
    std::deque<Entry> storage;
    SortedList list;
    for (const char* t : {"b", "d", "f"}) {
        Entry& e = storage.emplace_back();
        e.text = QString::fromLatin1(t);
        list.insert(list.rowFor(e.text), &e, e.text);
    }
    storage[1].text = QStringLiteral("z"); // b, z, f
    // The entry is given its new text but is not moved: it stays at row 1, as the last check
    // confirms.
    list.setText(&storage[1], storage[1].text);
    QCOMPARE(list.rowFor(u"a"), 0);
    QCOMPARE(list.rowFor(u"c"), 1); // after b, before z
    QCOMPARE(list.rowFor(u"g"), 3); // after f, the last
    QCOMPARE(list.rowOf(&storage[1]), 1);
}

void CatalogueIndexTest::insertManyMatchesInsertOneByOne_data() {
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("texts");
    QTest::newRow("into nothing") << 0 << 3000 << 100;
    // Nine words with and without the A make 18 texts, so 5000 entries give runs of some 280 equal
    // ones.
    QTest::newRow("many equal") << 2500 << 2500 << 9;
    QTest::newRow("mostly distinct") << 1500 << 4000 << 100000;
}

void CatalogueIndexTest::insertManyMatchesInsertOneByOne() {
    QFETCH(int, existing);
    QFETCH(int, added);
    QFETCH(int, texts);
    QRandomGenerator rng(31);
    std::deque<Entry> storage;
    SortedList one;
    SortedList many;
    // Each list has its own entries with the same texts, so the results are compared by text and
    // seq, not by pointer.
    std::deque<Entry> storageMany;
    const auto make = [&](int) {
        const QString word = QString::number(rng.bounded(texts));
        return rng.bounded(2) ? word : QStringLiteral("A") + word;
    };
    for (int i = 0; i < existing; ++i) {
        const QString t = make(i);
        Entry& a = storage.emplace_back();
        a.text = t;
        one.insert(one.rowFor(a.text), &a, a.text);
        Entry& b = storageMany.emplace_back();
        b.text = t;
        many.insert(many.rowFor(b.text), &b, b.text);
    }
    std::vector<std::pair<SortedList::Place*, QStringView>> batch;
    for (int i = 0; i < added; ++i) {
        const QString t = make(i);
        Entry& a = storage.emplace_back();
        a.text = t;
        // Numbers the added entries in batch order, while those already there keep 0. A merge that
        // reordered equal texts within the batch would show up in seq.
        a.seq = i;
        one.insert(one.rowFor(a.text), &a, a.text);
        Entry& b = storageMany.emplace_back();
        b.text = t;
        b.seq = i;
        // The view is taken from the stored entry's text, which outlives the batch, and not from
        // the local t.
        batch.emplace_back(&b, QStringView(b.text));
    }
    many.insertMany(std::move(batch));
    QCOMPARE(many.size(), one.size());
    for (qsizetype row = 0; row < one.size(); ++row) {
        const auto* a = static_cast<Entry*>(one.at(row));
        const auto* b = static_cast<Entry*>(many.at(row));
        QCOMPARE(b->text, a->text);
        QCOMPARE(b->seq, a->seq); // equal texts in the order they came
        QCOMPARE(many.rowOf(b), row);
    }
    // The merged list goes on taking single insertions.
    Entry& late = storageMany.emplace_back();
    late.text = QStringLiteral("A5");
    many.insert(many.rowFor(late.text), &late, late.text);
    QVERIFY(many.isSorted());
}

void CatalogueIndexTest::insertionOrderMatchesPlainList() {
    QRandomGenerator rng(5);
    std::deque<Entry> storage;
    std::vector<Entry*> plain;
    InsertionOrder<Entry> order;
    // Growth past the first slots, then removals past the point where
    // holes are closed up.
    for (int step = 0; step < 8000; ++step) {
        // The first 5000 steps add eight times in ten and leave about 3000 entries; the other 3000
        // add twice in ten and bring that down to about 1200.
        const bool add = plain.empty() || (step < 5000 ? rng.bounded(10) < 8 : rng.bounded(10) < 2);
        if (add) {
            Entry& e = storage.emplace_back();
            order.append(&e);
            plain.push_back(&e);
        } else {
            const auto at = plain.begin() + rng.bounded(int(plain.size()));
            order.remove(*at);
            plain.erase(at);
        }
        // Compares after every 400th step; the last step, 7999, is one of them, so the final state
        // is checked too.
        if (step % 400 != 399)
            continue;
        QCOMPARE(order.size(), qsizetype(plain.size()));
        for (qsizetype i = 0; i < order.size(); ++i) {
            QCOMPARE(order.at(i), plain[std::size_t(i)]);
            // Positions count only the entries still present, so each removal moves the later ones
            // down by one in both directions of lookup.
            QCOMPARE(order.indexOf(plain[std::size_t(i)]), i);
        }
    }
    order.clear();
    QCOMPARE(order.size(), 0);
}

// Nothing here needs a window, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(CatalogueIndexTest)
#include "tst_catalogue_index.moc"
