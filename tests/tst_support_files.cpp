/*
 * Tests the reading of MAME's support files at two levels: HistoryIndex and CategoryIndex built
 * straight from folders, then SupportFiles, which does that work in the background and keeps the
 * history's index on disk. An index is built first and a machine's text is then read through it
 * from the file itself, so a file that changes between the two steps matters. Fixtures are read in
 * place where a test leaves them alone, and copied to a temporary folder where it changes them.
 * Tables of input and expected result come from the _data functions, and the test of the same name
 * runs once for each row.
 */
#include "mame/category_file.h"
#include "mame/history_index.h"
#include "mame/kept_file.h"
#include "mame/support_files.h"
#include "platform/run_then.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace zarvel;
using namespace zarvel::test;

namespace {

const QString kFixtures = kSourceDir + QStringLiteral("/tests/data/support");

// The highest memory use of the process so far, in bytes. It is a high-water mark that does not
// fall when memory is freed, so the difference of two calls shows only growth past the earlier
// peak. On Windows it is 0, which makes that difference 0 too.
qint64 PeakMemory() {
#ifdef _WIN32
    return 0;
#else
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes: a reading of 2048 becomes 2097152 bytes, or 2 MB. The
    // cast comes before the multiplication, so the product is computed in 64 bits.
    return qint64(usage.ru_maxrss) * 1024;
#endif
}

// history.xml of count machines m0, m1, ..., each with its own text.
QByteArray ManyEntries(int count) {
    QByteArray xml = "<?xml version=\"1.0\"?>\n<history>\n";
    // The filler of i % 97 letters varies the length from entry to entry: machine 96 has 96 of
    // them, 97 has none, 98 has one. A text given to the wrong neighbour thus differs in its
    // length as well as its number, and readsInPieces must compute the filler the same way.
    for (int i = 0; i < count; ++i)
        xml += "\t<entry>\n\t\t<systems>\n\t\t\t<system name=\"m" + QByteArray::number(i) +
               "\" />\n\t\t</systems>\n\t\t<text>\nMachine " + QByteArray::number(i) + " text.\n" +
               QByteArray(i % 97, 'x') + "\n\t\t</text>\n\t</entry>\n";
    return xml + "</history>\n";
}

} // namespace

// QTest finds the tests as private slots and calls them in the order declared here. A slot whose
// name ends in _data is not a test of its own: it fills the table for the slot with the rest of
// the name, so the two must be renamed together.
class SupportFilesTest : public QObject {
    Q_OBJECT
private slots:
    void readsEachForm_data();
    void readsEachForm();
    void readsInPieces();
    void keptIndex();
    void hostileInput_data();
    void hostileInput();
    void categories_data();
    void categories();
    void backgroundAndKept();
    // QTest calls this once, after the last test function, when no test waits for results from the
    // work pool any more.
    void cleanupTestCase() { FinishRunThenWork(); }
};

// Columns are fetched by name in readsEachForm, and their types must match there. The kind travels
// as an int and is cast back to GameTextKind. A row with empty begins and ends expects that the
// machine has no text.
void SupportFilesTest::readsEachForm_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("ends");
    const int history = int(GameTextKind::History);
    QTest::newRow("xml") << "xml" << history << "pacman" << QStringLiteral("Pac-Man \u00a9 1980")
                         << QStringLiteral("Caf\u00e9 \"power\" pellets.");
    QTest::newRow("xml, a clone in the same entry")
        << "xml" << history << "PUCKMAN" << QStringLiteral("Pac-Man")
        << QStringLiteral("<eat dots>. Caf\u00e9 \"power\" pellets.");
    // The same words in begins and ends stand for a text of a single line. For a longer text the
    // two columns pin down only its edges, which is enough to show that trimming took place and
    // that no tag was left at either end.
    QTest::newRow("xml, on one line") << "xml" << history << "galaga"
                                      << "Galaga, one line."
                                      << "Galaga, one line.";
    QTest::newRow("xml, software is no machine") << "xml" << history << "smb"
                                                 << ""
                                                 << "";
    QTest::newRow("dat, software is no machine") << "dat" << history << "smb"
                                                 << ""
                                                 << "";
    QTest::newRow("dat") << "dat" << history << "puckman"
                         << "Pac-Man (c) 1980 Namco."
                         << "Pac-Man (c) 1980 Namco.";
    QTest::newRow("dat, one line") << "dat" << history << "galaga"
                                   << "Galaga, one line."
                                   << "Galaga, one line.";
    QTest::newRow("mameinfo, CR LF") << "dat" << int(GameTextKind::Info) << "pacman"
                                     << "Pac-Man runs"
                                     << "hardware.";
    QTest::newRow("mameinfo, a driver is no machine")
        << "dat" << int(GameTextKind::Info) << "pacman.cpp"
        << ""
        << "";
    QTest::newRow("command") << "dat" << int(GameTextKind::Commands) << "galaga"
                             << "Move:"
                             << "left and right.";
    QTest::newRow("command, none") << "dat" << int(GameTextKind::Commands) << "pacman"
                                   << ""
                                   << "";
}

// Each form read whole: the machine's entry and no other, its entities
// decoded, trimmed.
void SupportFilesTest::readsEachForm() {
    QFETCH(QString, folder);
    QFETCH(int, kind);
    QFETCH(QString, machine);
    QFETCH(QString, begins);
    QFETCH(QString, ends);
    // The first folder has no such files; the second is read.
    const HistoryIndex index =
        HistoryIndex::Build({kFixtures + QStringLiteral("/none"), kFixtures + u'/' + folder});
    // Two kinds of "nothing" must stay apart: no value means the text could not be read, as after
    // a change of its file, while an empty string means the machine has no such text. Rows that
    // expect no text still need a value here.
    const std::optional<QString> text = index.Read(GameTextKind(kind), machine);
    QVERIFY(text);
    if (begins.isEmpty())
        QVERIFY2(text->isEmpty(), qPrintable(*text));
    else
        QVERIFY2(text->startsWith(begins) && text->endsWith(ends), qPrintable(*text));
    QVERIFY(!text->contains(QStringLiteral("console cartridge")));
    // A left-over "</text>" would mean an XML entry was cut too late, and a "$" that a tag line of
    // a .dat file, such as $end, got into the text.
    QVERIFY(!text->contains(QStringLiteral("</text>")) && !text->contains(u'$'));
}

// A file read in blocks: entries across the blocks' bounds are whole, each
// machine has its own; the index holds little.
void SupportFilesTest::readsInPieces() {
    QTemporaryDir dir;
    const int count = 40000; // some 4 MB: four blocks and more
    WriteBytes(dir.filePath(QStringLiteral("history.xml")), ManyEntries(count));
    const HistoryIndex index = HistoryIndex::Build({dir.path()});
    QCOMPARE(index.Count(), qsizetype(count));
    // 4 MB shared by 40000 machines leaves about 104 bytes for each, so the bound fails if the
    // index grows much beyond a name and a few numbers per machine.
    QVERIFY(index.MemoryBytes() < (qint64(4) << 20));
    // The first and last entries, a few from the middle, and 9999 to 10001, where the name grows
    // by a digit and the entries after it shift.
    for (const int i : {0, 1, 9999, 10000, 10001, 20000, 33333, count - 1}) {
        const QString text =
            index.Read(GameTextKind::History, QStringLiteral("m%1").arg(i)).value();
        // For 9999 the filler is 9999 % 97 = 8 letters, so "Machine 9999 text." is followed by a
        // line of eight x. For 0 there is no filler, and trimmed() takes away the line end that
        // the index's text does not have either.
        QCOMPARE(text,
                 (QStringLiteral("Machine %1 text.\n").arg(i) + QString(i % 97, u'x')).trimmed());
    }
}

// The index as kept reads back as it was; a damaged one is none; a file
// changed, added or taken away makes it out of date.
void SupportFilesTest::keptIndex() {
    QTemporaryDir dir;
    for (const char* name : {"history.dat", "mameinfo.dat", "command.dat"})
        QVERIFY(QFile::copy(kFixtures + QStringLiteral("/dat/") + QLatin1String(name),
                            dir.filePath(QLatin1String(name))));
    const HistoryIndex index = HistoryIndex::Build({dir.path()});
    const QByteArray kept = index.ToKept();
    const std::optional<HistoryIndex> back = HistoryIndex::FromKept(kept);
    QVERIFY(back);
    // Comparing the kept form of both covers the whole content without an equality operator on
    // HistoryIndex.
    QCOMPARE(back->ToKept(), kept);
    QCOMPARE(back->Read(GameTextKind::Commands, u"galaga"),
             QStringLiteral("Move: left and right."));
    QVERIFY(back->IsCurrentFor({dir.path()}));
    // Four kinds of damage: a file cut in the middle with a broken line after it, an entry with
    // the number 999999999, a machine name with a blank that makes one field too many, and a
    // changed word in a "file info" line. The copy in the last is needed because replace() works
    // in place and kept is const. If "file info" were not in the kept form, that copy would be
    // undamaged and the check would fail.
    for (const QByteArray& damaged :
         {kept.left(kept.size() / 2) + "x y\n", kept + "pacman 1 0 999999999\n",
          kept + "pac man 0 1 2\n", QByteArray(kept).replace("file info", "file infx")})
        QVERIFY(!HistoryIndex::FromKept(damaged));
    // Another history file found first.
    WriteBytes(dir.filePath(QStringLiteral("history.xml")),
               ReadBytes(kFixtures + "/xml/history.xml"));
    QVERIFY(!back->IsCurrentFor({dir.path()}));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("history.xml"))));
    // Adding and removing history.xml touches the folder but leaves the indexed files as they
    // were. The index has to be current again, so it may not go by the folder's own time of
    // change.
    QVERIFY(back->IsCurrentFor({dir.path()}));
    WriteBytes(dir.filePath(QStringLiteral("command.dat")), "$info=galaga\n$cmd\nFire.\n$end\n");
    QVERIFY(!back->IsCurrentFor({dir.path()}));
    // A read of a file changed since: none, to be indexed again.
    QVERIFY(!back->Read(GameTextKind::Commands, u"galaga"));
}

// The make column tells hostileInput how to create the path called name; bytes is its content, or
// the start of it for "huge". A plain literal in a row is stored as a QString, so the bytes column
// needs an explicit QByteArray.
void SupportFilesTest::hostileInput_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("make"); // bytes, huge, fifo, dev-zero, folder
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("holds"); // what its text holds; empty: it has none
    QTest::newRow("one endless line, 1 GB")
        << "history.dat"
        << "huge" << QByteArray("$info=first,\n$bio\nFirst.\n$end\n") << "first"
        << "First.";
    QTest::newRow("past the size read") << "history.dat"
                                        << "huge" << QByteArray() << "late"
                                        << "";
    // Some 3.5 MB of text (60000 lines of 58 bytes) in an entry that never ends. The text must
    // still begin as written, while its length stays within kLongestGameText.
    QByteArray endless = "<history><entry><systems><system name=\"m\"/></systems><text>\n";
    for (int i = 0; i < 60000; ++i)
        endless += "An endless text, line after line, that no end tag closes.\n";
    QTest::newRow("endless text") << "history.xml"
                                  << "bytes" << endless << "m"
                                  << "An endless";
    // Entities the document defines stay as written: expanded, &lol3; would be 8 times 10 times
    // "lol", 240 letters, and &xxe; would name a file on the disk. References to NUL and to a lone
    // surrogate, which are no valid characters, stay too. Only the predefined &amp; is decoded.
    QTest::newRow("entities of a document type")
        << "history.xml"
        << "bytes"
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE history [\n"
                      "<!ENTITY lol \"lol\">\n"
                      "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
                      "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
                      "<!ENTITY xxe SYSTEM \"file:///etc/passwd\">\n]>\n"
                      "<history><entry><systems><system name=\"m\"/></systems>"
                      "<text>&lol3; and &xxe; &#0; &#xD800; &amp;</text></entry></history>\n")
        << "m"
        << "&lol3; and &xxe; &#0; &#xD800; &";
    // The byte E9 followed by a blank is not valid UTF-8, yet it has to come out as the letter it
    // is in Latin-1. The rest of the line is not compared, so its decoding is left open.
    QTest::newRow("bad UTF-8") << "history.dat"
                               << "bytes"
                               << QByteArray("$info=m\n$bio\nCaf\xe9 \xff\xfe\xc3(\x80 ok\n$end\n")
                               << "m" << QStringLiteral("Caf\u00e9");
    // Opening a pipe for reading waits until someone writes to it, and nobody does here. An index
    // that simply opened whatever bears the name would hang the test.
    QTest::newRow("a pipe") << "history.dat"
                            << "fifo" << QByteArray() << "m"
                            << "";
    // The name is a link, so its target has to be looked at: /dev/zero can be read without end and
    // tells no useful size.
    QTest::newRow("a link to /dev/zero") << "history.dat"
                                         << "dev-zero" << QByteArray() << "m"
                                         << "";
    QTest::newRow("a folder") << "history.xml"
                              << "folder" << QByteArray() << "m"
                              << "";
}

// Whatever a support file holds, the index is made without a wait, holds
// little, and a text is read up to its bound; nothing is expanded.
void SupportFilesTest::hostileInput() {
    QFETCH(QString, name);
    QFETCH(QString, make);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, machine);
    QFETCH(QString, holds);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
#ifdef _WIN32
    if (make == u"fifo" || make == u"dev-zero")
        QSKIP("pipes and device files are not Windows things");
#else
    if (make == u"fifo")
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);
    if (make == u"dev-zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
#endif
    if (make == u"folder")
        QVERIFY(QDir().mkpath(path));
    if (make == u"bytes")
        WriteBytes(path, bytes);
    if (make == u"huge") {
        // A sparse file of 1 GB: its few entries, then NULs without a line
        // end, with an entry again far past the size read.
        QFile file(path);
        // The file must be open before it is resized and written. It closes at the end of this
        // block, which flushes the late entry, so Build sees the finished file.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        if (!file.resize(qint64(1) << 30))
            QSKIP("no room for a sparse file of 1 GB here");
        // The late entry begins 100 MB past the bound, so reading a block or two too far would not
        // find it, but reading without a bound would.
        QVERIFY(file.seek(kLargestSupportFile + (qint64(100) << 20)));
        file.write("\n$info=late,\n$bio\nLate.\n$end\n");
    }
    // Taken after the input was made, so that the memory spent on building the input is already in
    // the peak and does not count against the 32 MB allowed to Build.
    const qint64 peakBefore = PeakMemory();
    const HistoryIndex index = HistoryIndex::Build({dir.path()});
    QVERIFY2(PeakMemory() - peakBefore < (qint64(32) << 20),
             qPrintable(QString::number((PeakMemory() - peakBefore) >> 20)));
    QVERIFY(index.MemoryBytes() < (qint64(1) << 20));
    // Here no value and an empty text count as the same, since a pipe or a folder may give either.
    // What matters is that nothing was read.
    const QString text = index.Read(GameTextKind::History, machine).value_or(QString());
    QVERIFY(text.size() <= kLongestGameText);
    if (holds.isEmpty())
        QVERIFY2(text.isEmpty(), qPrintable(text.left(80)));
    else
        QVERIFY2(text.contains(holds), qPrintable(text.left(80)));
}

// An empty category or version means none is known. Maturity is a column of its own because it can
// be known without a category, as for strip2.
void SupportFilesTest::categories_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("mature");
    QTest::newRow("catver") << "pacman"
                            << "Maze / Collect"
                            << ".36" << false;
    QTest::newRow("upper case") << "GALAGA"
                                << "Shooter / Flying Vertical"
                                << ".19" << false;
    QTest::newRow("marked mature") << "bikini"
                                   << "Slot Machine / Video Slot"
                                   << "" << true;
    QTest::newRow("listed mature") << "strip2"
                                   << ""
                                   << "" << true;
    QTest::newRow("from another file, its root folder not mature") << "galaxian"
                                                                   << "Shooter / Gallery"
                                                                   << "" << false;
    QTest::newRow("an empty category") << "nocat"
                                       << ""
                                       << "" << false;
    QTest::newRow("none") << "unknown"
                          << ""
                          << "" << false;
}

// What the category files say of a machine: catver.ini first, then the
// other files by name; mature by catver's mark or mature.ini.
void SupportFilesTest::categories() {
    QFETCH(QString, machine);
    QFETCH(QString, category);
    QFETCH(QString, version);
    QFETCH(bool, mature);
    const CategoryIndex index =
        CategoryIndex::Build({kFixtures + QStringLiteral("/none"), kFixtures});
    QCOMPARE(index.CategoryOf(machine), category);
    QCOMPARE(index.VersionAddedOf(machine), version);
    QCOMPARE(index.IsMature(machine), mature);
    // The list is the same for each row: sorted, one entry for each category, and without an empty
    // one for nocat.
    QCOMPARE(index.Categories(), QStringList({"Maze / Collect", "Shooter / Flying Vertical",
                                              "Shooter / Gallery", "Slot Machine / Video Slot"}));
    QCOMPARE(MainCategory(QStringLiteral("Maze / Collect")), QStringLiteral("Maze"));
    // A main category matches all below it, whatever its case, and a full one matches itself. Main
    // categories are compared whole, not as a beginning: "Maze" does not match "Mazes".
    QVERIFY(CategoryMatches(QStringLiteral("Maze / Collect"), QStringLiteral("maze")));
    QVERIFY(CategoryMatches(QStringLiteral("Maze / Collect"), QStringLiteral("Maze / Collect")));
    QVERIFY(!CategoryMatches(QStringLiteral("Maze / Collect"), QStringLiteral("Maze / Digging")));
    QVERIFY(!CategoryMatches(QStringLiteral("Mazes"), QStringLiteral("Maze")));
}

// The files are read on the work pool; the history's index is kept and a
// later start reads only that; a clone without texts shows its parent's.
void SupportFilesTest::backgroundAndKept() {
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept"));
    const QString history = dir.filePath(QStringLiteral("history"));
    QVERIFY(QDir().mkpath(history));
    QVERIFY(QFile::copy(kFixtures + "/xml/history.xml", history + "/history.xml"));
    QVERIFY(QFile::copy(kFixtures + "/dat/mameinfo.dat", history + "/mameinfo.dat"));
    {
        SupportFiles files(kept);
        // The spies must exist before SetFolders starts the work, or a signal sent early would go
        // uncounted.
        QSignalSpy historyKnown(&files, &SupportFiles::historyKnown);
        QSignalSpy categoriesKnown(&files, &SupportFiles::categoriesKnown);
        files.SetFolders({history}, {kFixtures});
        QVERIFY(files.IsReadingHistory());
        // wait() notices only a signal sent after it is called; the size covers one that had
        // already come.
        QVERIFY(historyKnown.wait() || historyKnown.size() == 1);
        QTRY_COMPARE(categoriesKnown.size(), 1);
        QCOMPARE(files.Categories()->CategoryOf(u"pacman"), QStringLiteral("Maze / Collect"));
        std::optional<GameTexts> texts;
        // The callback comes later and writes to the local texts through a reference, so the wait
        // for it must stay in this scope. Neither text is mspacman's own: both flags tell that
        // they are the parent's. Commands are empty because no command.dat was copied.
        files.ReadTexts(QStringLiteral("mspacman"), QStringLiteral("pacman"), this,
                        [&](GameTexts t) { texts = t; });
        QTRY_VERIFY(texts);
        QVERIFY(texts->history.startsWith(QStringLiteral("Pac-Man")) && texts->historyOfParent);
        QVERIFY(texts->info.startsWith(QStringLiteral("Pac-Man runs")) && texts->infoOfParent);
        QVERIFY(texts->commands.isEmpty());
        // The same folders again read nothing again.
        files.SetFolders({history}, {kFixtures});
        QVERIFY(!files.IsReadingHistory());
    } // the kept index is written by now
    const QString keptPath = KeptFilePath(kept, QStringLiteral("supportindex"));
    // The heading the index is kept under, as SupportFiles writes it.
    const QByteArrayView heading = "Zarvel support file index 1";
    const std::optional<QByteArray> content = ReadKeptContent(keptPath, heading, MameIdentity());
    QVERIFY(content && content->contains("galaga 0 "));
    // A start with a kept index reads that, not the files: an index kept
    // without galaga has none.
    QByteArray without = *content;
    // Takes out the whole line, its line end included: the + 1 counts that last byte. From a start
    // at 50 and a line end at 70 it removes 21 bytes, leaving no empty line that could make the
    // index look damaged.
    without.remove(without.indexOf("galaga 0 "),
                   without.indexOf('\n', without.indexOf("galaga 0 ")) -
                       without.indexOf("galaga 0 ") + 1);
    // Saved under the same heading and identity it was read with, so that the changed index is
    // accepted as a kept one.
    QVERIFY(SaveKeptFile(keptPath, heading, MameIdentity(), without));
    {
        SupportFiles files(kept);
        QSignalSpy historyKnown(&files, &SupportFiles::historyKnown);
        files.SetFolders({history}, {});
        QTRY_COMPARE(historyKnown.size(), 1);
        // history.xml still holds galaga, so its absence proves that the index came from the kept
        // file. Puckman shows that the index was not just empty.
        QVERIFY(!files.History()->Has(GameTextKind::History, u"galaga"));
        QVERIFY(files.History()->Has(GameTextKind::History, u"puckman"));
    }
    // A file changed since: indexed again.
    WriteBytes(history + "/mameinfo.dat", "$info=galaga\n$mame\nOther.\n$end\n");
    SupportFiles files(kept);
    QSignalSpy historyKnown(&files, &SupportFiles::historyKnown);
    files.SetFolders({history}, {});
    QTRY_COMPARE(historyKnown.size(), 1);
    // Galaga is back in the history although only mameinfo.dat changed: the index is made anew as
    // a whole, which also replaces the shortened one saved above.
    QVERIFY(files.History()->Has(GameTextKind::History, u"galaga"));
    QVERIFY(files.History()->Has(GameTextKind::Info, u"galaga"));
}

// Makes a main() with a QCoreApplication and no GUI. Its event loop is what delivers the results
// that the spies and QTRY macros wait for. The .moc file has to be included after the class, since
// a Q_OBJECT class in a .cpp file has no header of its own to be processed.
QTEST_GUILESS_MAIN(SupportFilesTest)
#include "tst_support_files.moc"
