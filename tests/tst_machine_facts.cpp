#include "mame/kept_file.h"
#include "mame/machine_facts.h"
#include "mame/mame.h"
#include "mame/mame_identity.h"
#include "platform/platform.h"
#include "platform/run_then.h"
#include "test_support.h"

#include <QDateTime>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace zarvel;
using namespace zarvel::test;

namespace {

QByteArray SmallList() {
    return ReadBytes(kSourceDir + QStringLiteral("/tests/data/listxml-small.xml"));
}

// MAME's list of facts of many machines, each as MAME writes it (lines
// the reader keeps, and a ROM it passes over).
QByteArray LargeList(int machines) {
    QByteArray xml = "<?xml version=\"1.0\"?>\n<mame build=\"0.251\">\n";
    for (int i = 0; i < machines; ++i)
        xml += QStringLiteral("\t<machine name=\"m%1\" sourcefile=\"s%2.cpp\">\n"
                              "\t\t<description>Machine %1</description>\n"
                              "\t\t<year>19%3</year>\n"
                              "\t\t<manufacturer>Maker %2</manufacturer>\n"
                              "\t\t<rom name=\"m%1.1\" size=\"4096\" crc=\"c1e6ab10\"/>\n"
                              "\t\t<driver status=\"good\" emulation=\"good\"/>\n"
                              "\t\t<input players=\"2\" coins=\"1\">\n"
                              "\t\t\t<control type=\"joy\" player=\"1\" ways=\"8\"/>\n"
                              "\t\t</input>\n"
                              "\t</machine>\n")
                   .arg(i)
                   .arg(i % 97)
                   .arg(80 + i % 20)
                   .toUtf8();
    return xml + "</mame>\n";
}

struct Read {
    bool finished = false;
    QString error;
    MachineFacts facts;
};

Read ReadInChunks(const QByteArray& xml, qsizetype chunk) {
    MachineFactsReader reader;
    for (qsizetype at = 0; at < xml.size(); at += chunk)
        reader.Feed(xml.mid(at, chunk));
    Read read;
    read.finished = reader.Finish();
    read.error = reader.Error();
    read.facts = reader.Take();
    return read;
}

// The stand-in MAME's program in folder, as InstallStandInMame puts it.
QString StandInProgram(const QString& folder) {
#ifdef _WIN32
    return folder + QStringLiteral("/mame.exe");
#else
    return folder + QStringLiteral("/mame");
#endif
}

// The most memory this process has held so far, in bytes (0 where not
// known).
qint64 PeakMemory() {
#ifdef _WIN32
    return 0;
#else
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
#endif
}

#ifndef _WIN32
// Whether this test runs as root, which may act as the user nobody.
bool IsRoot() {
    return ::geteuid() == 0;
}

// This test program again, as the user nobody, loading the kept facts at
// path for program: 0 when they load, 1 when they are absent, anything
// else when it could not run.
int LoadAsNobody(const QString& path, const QString& program) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZARVEL_KEPT_FACTS_CHILD"), path);
    environment.insert(QStringLiteral("ZARVEL_KEPT_FACTS_PROGRAM"), program);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                 QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath()});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return -2; // hung
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}
#endif

std::optional<Mame::Outcome> Ask(Mame& mame) {
    std::optional<Mame::Outcome> outcome;
    mame.Prepare(Mame::NeedFacts, &mame, [&](Mame::Outcome o) { outcome = o; });
    (void)QTest::qWaitFor([&] { return outcome.has_value(); }, 20000);
    return outcome;
}

} // namespace

class MachineFactsTest : public QObject {
    Q_OBJECT
private slots:
    void factsAsMameTellsThem_data();
    void factsAsMameTellsThem();
    void outsideInputIsRefused_data();
    void outsideInputIsRefused();
    void factsAreReadOnTheWorkPool_data();
    void factsAreReadOnTheWorkPool();
    void biosSetsFollowRomOf();
    void keptFormRefusesDamage();
    void identityOfTheProgram_data();
    void identityOfTheProgram();
    void damagedKeptFileIsAbsent_data();
    void damagedKeptFileIsAbsent();
    void mameIsAskedOnceAndBounded();
    void otherQuestionsGoBeforeTheFacts_data();
    void otherQuestionsGoBeforeTheFacts();
    void replacedProgramIsAskedAgain();
    void endlessFactsAreStopped();
};

void MachineFactsTest::factsAsMameTellsThem_data() {
    QTest::addColumn<qsizetype>("chunk");
    QTest::newRow("at once") << qsizetype(1 << 20);
    QTest::newRow("in pieces that cut lines and tags") << qsizetype(7);
}

// Whatever the pieces MAME's answer comes in, each machine's facts are
// read, also on lines that hold several elements, and the elements the
// list never shows are passed over.
void MachineFactsTest::factsAsMameTellsThem() {
    QFETCH(qsizetype, chunk);
    const Read read = ReadInChunks(SmallList(), chunk);
    QVERIFY2(read.finished, qPrintable(read.error));
    const MachineFacts& facts = read.facts;
    QCOMPARE(facts.Count(), 9);
    const MachineFact pacman = *facts.Find(u"pacman");
    QCOMPARE(pacman.year, QStringLiteral("1980"));
    QCOMPARE(pacman.manufacturer, QStringLiteral("Namco (Midway license)"));
    QCOMPARE(pacman.status, DriverStatus::Good);
    QCOMPARE(pacman.players, 2);
    QCOMPARE(pacman.controls, quint16(ControlJoystick));
    QVERIFY(pacman.cloneOf.isEmpty() && pacman.IsGame() && !pacman.samples);
    const MachineFact pacplus = *facts.Find(u"pacplus"); // its input on one line
    QCOMPARE(pacplus.cloneOf, QStringLiteral("pacman"));
    QCOMPARE(pacplus.status, DriverStatus::Preliminary);
    QCOMPARE(pacplus.controls, quint16(ControlJoystick));
    QVERIFY(facts.Find(u"galaga")->samples);
    QVERIFY(facts.Find(u"neogeo")->bios && !facts.Find(u"neogeo")->IsGame());
    const QList<BiosSet> neogeoSets{{"euro", "Europe MVS (Ver. 2)", true},
                                    {"us", "US MVS (Ver. 2?)", false},
                                    {"japan", "Japan MVS (Ver. 3)", false}};
    QCOMPARE(facts.Find(u"neogeo")->biosSets, neogeoSets);
    QCOMPARE(facts.Find(u"pacmod")->romOf, QStringLiteral("pacman"));
    QVERIFY(facts.BiosSetsFor(u"pacmod").isEmpty());
    QVERIFY(facts.Find(u"msm6585")->device && !facts.Find(u"msm6585")->runnable);
    const MachineFact flipper = *facts.Find(u"flipper");
    QVERIFY(flipper.mechanical && flipper.IsGame());
    QCOMPARE(flipper.controls, quint16(ControlButtons));
    QCOMPARE(flipper.players, 4);
    const MachineFact broken = *facts.Find(u"broken");
    QCOMPARE(broken.manufacturer, QStringLiteral("<unknown>"));
    QCOMPARE(broken.YearNumber(), 1980);
    QVERIFY(broken.disks);
    QCOMPARE(facts.Manufacturers(), QStringList({"<unknown>", "Capcom", "Namco",
                                                 "Namco (Midway license)", "SNK", "Williams"}));
    // The kept form gives the same facts back.
    const auto kept = MachineFacts::Deserialise(facts.Serialise());
    QVERIFY(kept);
    QCOMPARE(kept->Count(), facts.Count());
    QCOMPARE(kept->Find(u"pacplus")->cloneOf, QStringLiteral("pacman"));
    QCOMPARE(kept->Find(u"flipper")->players, 4);
    QVERIFY(!kept->Find(u"nothing"));
    QCOMPARE(kept->BiosSetsFor(u"neogeo"), neogeoSets);
}

// A game's BIOS sets are its own, else those of the machine its romof
// names, through a clone and its parent; a loop of romofs ends.
void MachineFactsTest::biosSetsFollowRomOf() {
    const QByteArray xml = R"xml(<?xml version="1.0"?>
<mame build="0.251">
	<machine name="neogeo" isbios="yes">
		<biosset name="euro" description="Europe MVS (Ver. 2)" default="yes"/>
		<biosset name="asia" description="Asia AES"/>
	</machine>
	<machine name="mslug" romof="neogeo"><year>1996</year></machine>
	<machine name="mslugx" cloneof="mslug" romof="mslug"><year>1997</year></machine>
	<machine name="ownbios" romof="neogeo">
		<biosset name="v1" description="Version 1"/>
	</machine>
	<machine name="loopa" romof="loopb"/>
	<machine name="loopb" romof="loopa"/>
</mame>
)xml";
    const Read read = ReadInChunks(xml, 5);
    QVERIFY2(read.finished, qPrintable(read.error));
    const auto kept = MachineFacts::Deserialise(read.facts.Serialise());
    QVERIFY(kept);
    const std::vector<const MachineFacts*> both{&read.facts, &*kept};
    for (const MachineFacts* facts : both) {
        const QList<BiosSet> neogeo{{"euro", "Europe MVS (Ver. 2)", true},
                                    {"asia", "Asia AES", false}};
        QCOMPARE(facts->BiosSetsFor(u"mslug"), neogeo);
        QCOMPARE(facts->BiosSetsFor(u"mslugx"), neogeo);
        QCOMPARE(facts->BiosSetsFor(u"ownbios"), QList<BiosSet>({{"v1", "Version 1", false}}));
        QVERIFY(facts->BiosSetsFor(u"loopa").isEmpty());
        QVERIFY(facts->BiosSetsFor(u"nothing").isEmpty());
    }
}

void MachineFactsTest::outsideInputIsRefused_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error"); // empty: read
    const QByteArray list = SmallList();
    const QByteArray machine = "<mame>\n\t<machine name=\"one\">\n\t\t<year>1999</year>\n";
    QTest::newRow("no XML") << QByteArray("pacman   \"Pac-Man\"\n") << "no XML";
    QTest::newRow("cut short") << list.first(list.size() / 2) << "ends too soon";
    QTest::newRow("a machine without a name")
        << QByteArray("<mame>\n<machine>\n<year>1980</year>\n</machine>\n</mame>\n")
        << "without a name";
    QTest::newRow("no machine") << QByteArray("<mame>\n</mame>\n") << "names no machine";
    QTest::newRow("nesting without end")
        << QByteArray("<mame>").append(QByteArray("<a>").repeated(100)) << "nests deeper";
    // (The reader passes a long text on in pieces and keeps its start.)
    QTest::newRow("a text without end")
        << machine + QByteArray("\t\t<manufacturer>") + QByteArray(17 << 20, 'x')
        << "ends too soon";
    // A line of a megabyte in an element the list never shows is read past.
    QTest::newRow("a 1 MB line") << machine + "\t\t<rom name=\"" + QByteArray(1 << 20, 'r') +
                                        "\"/>\n\t</machine>\n</mame>\n"
                                 << QString();
}

void MachineFactsTest::outsideInputIsRefused() {
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    const Read read = ReadInChunks(xml, 65536);
    QCOMPARE(read.finished, error.isEmpty());
    QVERIFY2(read.error.contains(error), qPrintable(read.error));
    if (!read.finished)
        QVERIFY(read.facts.IsEmpty()); // nothing half-read is kept
}

void MachineFactsTest::factsAreReadOnTheWorkPool_data() {
    QTest::addColumn<QString>("ending");
    QTest::newRow("read to the end") << "end";
    QTest::newRow("no list of facts") << "refused";
    QTest::newRow("the reader gone meanwhile") << "gone";
}

// MAME's facts are read on the work pool: while a large -listxml (45,294
// machines, handed over at once, as MAME's output comes when the reading
// lags) is read, the event loop turns (a timer of no interval ticks at each
// turn; read on the window's thread, it could not tick at all). Output that
// is no list of facts is refused before its end, and the end is then not
// reported; a reader destroyed meanwhile reports nothing.
void MachineFactsTest::factsAreReadOnTheWorkPool() {
    QFETCH(QString, ending);
    const QByteArray xml = ending == "refused" ? QByteArray("pacman   \"Pac-Man\"\n").repeated(1000)
                                               : LargeList(45294);
    auto reader = std::make_unique<BackgroundFactsReader>();
    QSignalSpy refused(reader.get(), &BackgroundFactsReader::refused);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(0);
    bool done = false;
    reader->Feed(xml);
    reader->Finish([&done] { done = true; });
    QVERIFY(!done);
    if (ending == "gone") {
        reader.reset();
        FinishRunThenWork(); // the reading has ended; what it brings comes next
        QTest::qWait(50);
        QVERIFY(!done);
    } else if (ending == "refused") {
        QTRY_COMPARE(refused.size(), 1);
        QVERIFY2(reader->Error().contains("no XML"), qPrintable(reader->Error()));
        QTest::qWait(50);
        QVERIFY(!done);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        QVERIFY(reader->IsDone() && reader->Whole() && !reader->Failed());
        QCOMPARE(reader->Take().Find(u"m45293")->manufacturer, QStringLiteral("Maker 91"));
        QVERIFY2(ticks >= 100, qPrintable(QString::number(ticks)));
        QCOMPARE(refused.size(), 0);
    }
}

// A damaged kept file is no facts, whatever its counts say: cut anywhere,
// pointing outside its table of strings, or claiming four billion strings.
void MachineFactsTest::keptFormRefusesDamage() {
    const Read read = ReadInChunks(SmallList(), 4096);
    QVERIFY(read.finished);
    const QByteArray bytes = read.facts.Serialise();
    for (qsizetype cut :
         {qsizetype(0), qsizetype(3), qsizetype(9), bytes.size() / 2, bytes.size() - 1})
        QVERIFY2(!MachineFacts::Deserialise(bytes.first(cut)), qPrintable(QString::number(cut)));
    QVERIFY(!MachineFacts::Deserialise(bytes + 'x'));
    QByteArray huge = bytes;
    huge.replace(4, 4, "\xff\xff\xff\xff");
    QVERIFY(!MachineFacts::Deserialise(huge));
    QByteArray outside = bytes; // the last machine's maker: string 1,000,000
    constexpr qsizetype kRecordBytes = 7 * 4 + 2 + 1 + 1 + 2;
    outside.replace(outside.size() - kRecordBytes + 8, 4, QByteArray::fromHex("40420f00"));
    QVERIFY(!MachineFacts::Deserialise(outside));
}

void MachineFactsTest::identityOfTheProgram_data() {
    // What happens to MAME's program between two looks at it, and whether
    // it is still the same MAME.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("same");
    QTest::newRow("nothing") << "none" << true;
    QTest::newRow("only read") << "read" << true;
    QTest::newRow("replaced in place, new content") << "rewritten" << false;
    QTest::newRow("replaced in place, same size, new time") << "same-size" << false;
    QTest::newRow("another file renamed into its place, same size and time") << "renamed" << false;
    QTest::newRow("another path to a copy") << "other-path" << false;
    QTest::newRow("removed") << "removed" << false;
}

// The one answer to "is this the same MAME?": its program's path and stamp,
// which the kept files write as their program line.
void MachineFactsTest::identityOfTheProgram() {
    QFETCH(QString, change);
    QFETCH(bool, same);
    QTemporaryDir dir;
    QString program = dir.filePath(QStringLiteral("mame"));
    WriteBytes(program, "MAME 0.251");
    const QDateTime time = QDateTime::currentDateTime().addSecs(-3600);
    const auto setTime = [](const QString& path, const QDateTime& when) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    };
    setTime(program, time);
    const MameIdentity before = MameIdentity::Of(program);
    QVERIFY(before.exists);
    QCOMPARE(before.size, 10);
    if (change == u"read") {
        QCOMPARE(ReadBytes(program), QByteArray("MAME 0.251"));
    } else if (change == u"rewritten") {
        WriteBytes(program, "MAME 0.261, newer");
    } else if (change == u"same-size") {
        WriteBytes(program, "MAME 0.261");
        setTime(program, time.addSecs(1));
    } else if (change == u"renamed") {
        const QString newer = dir.filePath(QStringLiteral("mame.new"));
        WriteBytes(newer, "MAME 0.261");
        setTime(newer, time);
        QVERIFY(QFile::remove(program));
        QVERIFY(QFile::rename(newer, program));
    } else if (change == u"other-path") {
        program = dir.filePath(QStringLiteral("copy"));
        QVERIFY(QFile::copy(dir.filePath(QStringLiteral("mame")), program));
        setTime(program, time);
    } else if (change == u"removed") {
        QVERIFY(QFile::remove(program));
    }
    const MameIdentity after = MameIdentity::Of(program);
    QCOMPARE(after == before, same);
    QCOMPARE(after.Line() == before.Line(), same);
    // Facts kept for the MAME before are the MAME's after only when it is
    // the same MAME.
    const QString kept = dir.filePath(QStringLiteral("zarvel.mamefacts"));
    QVERIFY(SaveMachineFacts(kept, before, ReadInChunks(SmallList(), 4096).facts));
    QCOMPARE(LoadMachineFacts(kept, after).has_value(), same);
}

void MachineFactsTest::damagedKeptFileIsAbsent_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("loads");
    QTest::newRow("as written") << "none" << true;
    QTest::newRow("the format before its checksum") << "older" << false;
    QTest::newRow("cut short by a byte") << "cut-byte" << false;
    QTest::newRow("cut in half") << "cut-half" << false;
    QTest::newRow("a byte added") << "added" << false;
    QTest::newRow("each of its bits flipped") << "flips" << false;
    QTest::newRow("2 GB (sparse)") << "oversized" << false;
    QTest::newRow("a pipe") << "fifo" << false;
    QTest::newRow("a link to /dev/zero") << "dev-zero" << false;
    QTest::newRow("another user's, mode 000") << "other-user" << false;
}

// A kept file that is not what Zarvel wrote is no facts: MAME is asked
// again. It is refused without being read whole: the memory held stays far
// below what its size would take, and a pipe or a device does not block.
void MachineFactsTest::damagedKeptFileIsAbsent() {
    QFETCH(QString, damage);
    QFETCH(bool, loads);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("mame"));
    WriteBytes(program, "MAME");
    const QString path = dir.filePath(QStringLiteral("zarvel.mamefacts"));
    const Read read = ReadInChunks(SmallList(), 4096);
    QVERIFY(read.finished);
    QVERIFY(SaveMachineFacts(path, MameIdentity::Of(program), read.facts));
    const QByteArray bytes = ReadBytes(path);
    if (damage == u"older") {
        WriteBytes(path, "Zarvel's copy of MAME's machine facts, version 1\n" +
                             MameIdentity::Of(program).Line() + '\n' + read.facts.Serialise());
    } else if (damage == u"cut-byte") {
        WriteBytes(path, bytes.first(bytes.size() - 1));
    } else if (damage == u"cut-half") {
        WriteBytes(path, bytes.first(bytes.size() / 2));
    } else if (damage == u"added") {
        WriteBytes(path, bytes + '\0');
    } else if (damage == u"oversized") {
        QFile file(path);
        QVERIFY(file.resize(qint64(2) << 30));
    } else if (damage == u"flips") {
        // Every one of the file's bits, one at a time, flipped in place (a
        // file written anew each time would be synced by the file system).
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const auto put = [&file](qsizetype at, char byte) {
            return file.seek(at) && file.write(&byte, 1) == 1 && file.flush();
        };
        QStringList loaded;
        for (qsizetype bit = 0; bit < bytes.size() * 8; ++bit) {
            QVERIFY(put(bit / 8, char(bytes[bit / 8] ^ (1 << (bit % 8)))));
            if (LoadMachineFacts(path, MameIdentity::Of(program)))
                loaded << QStringLiteral("byte %1 bit %2").arg(bit / 8).arg(bit % 8);
            QVERIFY(put(bit / 8, bytes[bit / 8]));
        }
        QVERIFY2(loaded.isEmpty(), qPrintable(QStringLiteral("%1 of %2 flips load, first %3")
                                                  .arg(loaded.size())
                                                  .arg(bytes.size() * 8)
                                                  .arg(loaded.value(0))));
        return;
    }
#ifdef _WIN32
    if (damage == u"fifo" || damage == u"dev-zero" || damage == u"other-user")
        QSKIP("pipes, device files and other users' files are not Windows things");
#else
    if (damage == u"fifo") {
        QFile::remove(path);
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);
    } else if (damage == u"dev-zero") {
        QFile::remove(path);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (damage == u"other-user") {
        // Root reads any file: the load runs as the user nobody, first of
        // a copy it may read (so that it can run here at all).
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        if (!IsRoot() || LoadAsNobody(path, program) != 0)
            QSKIP("loading as another user needs root, setpriv and a build folder the user "
                  "nobody can reach");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0) == 0);
        QCOMPARE(LoadAsNobody(path, program), 1);
        return;
    }
#endif
    const qint64 peakBefore = PeakMemory();
    const std::optional<MachineFacts> loaded = LoadMachineFacts(path, MameIdentity::Of(program));
    QCOMPARE(loaded.has_value(), loads);
    QVERIFY2(PeakMemory() - peakBefore < (qint64(100) << 20),
             qPrintable(QString::number((PeakMemory() - peakBefore) >> 20)));
    if (loaded)
        QCOMPARE(loaded->Find(u"pacman")->manufacturer, QStringLiteral("Namco (Midway license)"));
}

// MAME is asked for its facts once; they are kept in the kept files' folder
// (made when missing) for the next start.
void MachineFactsTest::mameIsAskedOnceAndBounded() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("mame"));
    const QString record = dir.filePath(QStringLiteral("calls.txt"));
    QVERIFY(InstallStandInMame(folder,
                               "record=" + record.toUtf8() + "\nwhen=-listxml\ncat=listxml.xml"));
    WriteBytes(folder + QStringLiteral("/listxml.xml"), SmallList());
    const QString kept = dir.filePath(QStringLiteral("cache/zarvel")); // not made yet
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    const QString program = StandInProgram(folder);
    {
        Mame mame(*fs, kept);
        mame.SetPath(QDir::toNativeSeparators(program));
        QSignalSpy known(&mame, &Mame::factsKnown);
        QCOMPARE(Ask(mame), Mame::Outcome::Ready);
        QCOMPARE(known.size(), 1);
        QVERIFY(mame.Facts());
        QCOMPARE(mame.Facts()->Find(u"pacmod")->cloneOf, QStringLiteral("pacman"));
    }
    QVERIFY(QFileInfo::exists(MachineFactsPath(kept)));
    {
        Mame mame(*fs, kept);
        mame.SetPath(QDir::toNativeSeparators(program));
        QCOMPARE(Ask(mame), Mame::Outcome::Ready);
        QCOMPARE(mame.Facts()->Count(), 9);
    }
    QCOMPARE(ConsoleText(ReadBytes(record)).count("-listxml"), 1);
}

void MachineFactsTest::otherQuestionsGoBeforeTheFacts_data() {
    QTest::addColumn<bool>("preview");          // the preview's quiet question, not a Run's
    QTest::addColumn<int>("needs");             // what the Run or Auto Scan waits for
    QTest::addColumn<QByteArray>("showConfig"); // how MAME answers -showconfig
    QTest::newRow("a Run") << false << int(Mame::NeedConfig) << QByteArray("out=rompath roms");
    QTest::newRow("Auto Scan") << false << int(Mame::NeedConfig | Mame::NeedMachines)
                               << QByteArray("out=rompath roms");
    QTest::newRow("the preview's snapshots")
        << true << 0 << QByteArray("out=snapshot_directory snap");
    QTest::newRow("the preview's snapshots, MAME fails") << true << 0 << QByteArray("exit=1");
}

// The facts take MAME long. Where MAME keeps its files is asked first, as
// the preview's snapshots need it; a question that does not need the facts
// (a Run asking where MAME keeps its files, Auto Scan its folders and
// machines, the preview where its snapshots are, once MAME's ini files
// changed) is answered while they are read, and their reading goes on
// where it was: MAME is asked for them once, and they all come. A quiet
// question that MAME fails tells the user nothing and leaves the facts to
// come.
void MachineFactsTest::otherQuestionsGoBeforeTheFacts() {
    QFETCH(bool, preview);
    QFETCH(int, needs);
    QFETCH(QByteArray, showConfig);
    const bool answers = !showConfig.startsWith("exit");
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("mame"));
    const QString calls = dir.filePath(QStringLiteral("calls.txt"));
    QVERIFY(InstallStandInMame(folder, "record=" + calls.toUtf8() +
                                           "\nwhen=-listxml\nsleep=6000\ncat=listxml.xml\n"
                                           "when=-listfull\nout=Name: Description:\n"
                                           "out=pacman \"Pac-Man\"\nwhen=-showconfig\n" +
                                           showConfig));
    WriteBytes(folder + QStringLiteral("/listxml.xml"), SmallList());
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    Mame mame(*fs, dir.path());
    mame.SetPath(QDir::toNativeSeparators(StandInProgram(folder)));
    std::optional<Mame::Outcome> facts, config;
    QStringList failures;
    connect(&mame, &Mame::factsFailed, this,
            [&](const QString& text, const QString& details) { failures << text << details; });
    QSignalSpy failed(&mame, &Mame::failed);
    QSignalSpy configKnown(&mame, &Mame::configKnown);
    const auto asked = [&](const char* option) {
        return ConsoleText(ReadBytes(calls)).count(QLatin1String(option));
    };
    mame.Prepare(Mame::NeedFacts, &mame, [&](Mame::Outcome o) { facts = o; });
    // MAME is writing its facts (it has begun: a program starts slowly under
    // Wine), after it told where it keeps its files.
    QTRY_COMPARE_WITH_TIMEOUT(asked("-listxml"), 1, 20000);
    QCOMPARE(asked("-showconfig"), 1);
    QVERIFY(ConsoleText(ReadBytes(calls)).indexOf("-showconfig") <
            ConsoleText(ReadBytes(calls)).indexOf("-listxml"));
    QCOMPARE(mame.Config().known, answers);
    // MAME's ini file changed: what it said of its folders no longer holds.
    WriteBytes(folder + QStringLiteral("/mame.ini"), "snapshot_directory elsewhere\n");
    QVERIFY(!mame.Config().known);
    if (preview) {
        mame.AskConfigQuietly();
    } else {
        mame.Prepare(needs, &mame, [&](Mame::Outcome o) { config = o; });
        QTRY_VERIFY_WITH_TIMEOUT(config.has_value(), 20000);
        QCOMPARE(*config, Mame::Outcome::Ready);
        if (needs & Mame::NeedMachines)
            QCOMPARE(mame.Machines()->value(QStringLiteral("pacman")), QStringLiteral("Pac-Man"));
    }
    // MAME was asked again where it keeps its files, and answered, before
    // the facts came, which were not asked again.
    QTRY_COMPARE_WITH_TIMEOUT(asked("-showconfig"), 2, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(configKnown.size(), answers ? 2 : 0, 20000);
    QVERIFY(!facts.has_value());
    QCOMPARE(asked("-listxml"), 1);
    QCOMPARE(asked("-showconfig"), 2);
    QCOMPARE(configKnown.size(), answers ? 2 : 0);
    QCOMPARE(mame.Config().known, answers);
    if (answers) {
        // Asked again while the facts are read, the configuration is known:
        // the answer comes at once and the facts read on.
        std::optional<Mame::Outcome> again;
        mame.Prepare(Mame::NeedConfig, &mame, [&](Mame::Outcome o) { again = o; });
        QCOMPARE(again, std::optional(Mame::Outcome::Ready));
    }
    QTRY_VERIFY_WITH_TIMEOUT(facts.has_value(), 20000);
    QCOMPARE(*facts, Mame::Outcome::Ready);
    QVERIFY2(mame.Facts(), qPrintable(failures.join(u'|')));
    QCOMPARE(mame.Facts()->Count(), 9);
    QCOMPARE(asked("-listxml"), 1);
    QCOMPARE(asked("-showconfig"), 2);
    QCOMPARE(failed.size(), 0);
}

// MAME upgraded in place: the next look at its program (a question, or
// CheckProgram when the window is activated) drops what the old program
// said, once, and the facts are asked of the new one and kept as its own.
void MachineFactsTest::replacedProgramIsAskedAgain() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("mame"));
    const QString record = dir.filePath(QStringLiteral("calls.txt"));
    QVERIFY(InstallStandInMame(folder,
                               "record=" + record.toUtf8() + "\nwhen=-listxml\ncat=listxml.xml"));
    WriteBytes(folder + QStringLiteral("/listxml.xml"), SmallList());
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    const QString program = StandInProgram(folder);
    const auto asked = [&record] { return ConsoleText(ReadBytes(record)).count("-listxml"); };
    {
        Mame mame(*fs, dir.path());
        mame.SetPath(QDir::toNativeSeparators(program));
        QSignalSpy changed(&mame, &Mame::programChanged);
        QSignalSpy failed(&mame, &Mame::factsFailed);
        QCOMPARE(Ask(mame), Mame::Outcome::Ready);
        const MameIdentity first = mame.Identity();
        QVERIFY2(mame.Facts(), qPrintable(failed.isEmpty() ? QString()
                                                           : failed[0][0].toString() + u'|' +
                                                                 failed[0][1].toString()));
        QVERIFY(!mame.CheckProgram());

        QVERIFY(ReplaceInPlace(program));
        QVERIFY(mame.CheckProgram());
        QCOMPARE(changed.size(), 1);
        QVERIFY(!mame.Facts());
        QVERIFY(!(mame.Identity() == first));
        QVERIFY(!mame.CheckProgram());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(Ask(mame), Mame::Outcome::Ready);
        QVERIFY(mame.Facts());
        QCOMPARE(asked(), 2);
    }
    // Kept as the new program's: the next start reads them.
    Mame mame(*fs, dir.path());
    mame.SetPath(QDir::toNativeSeparators(program));
    QCOMPARE(Ask(mame), Mame::Outcome::Ready);
    QVERIFY(mame.Facts());
    QCOMPARE(asked(), 2);
}

// An answer without end is stopped at its bound and said; what waited for
// the facts is Ready without them, and they are not asked again.
void MachineFactsTest::endlessFactsAreStopped() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("mame"));
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    const QString program = StandInProgram(folder);
    QVERIFY(InstallStandInMame(folder, "out=<mame>\nforever=<machine name=\"a\"></machine>"));
    Mame mame(*fs, dir.path());
    mame.SetPath(QDir::toNativeSeparators(program));
    mame.SetLimits({1 << 20, 60});
    QSignalSpy failed(&mame, &Mame::factsFailed);
    QCOMPARE(Ask(mame), Mame::Outcome::Ready);
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed[0][0].toString().contains("more than 1 MB"),
             qPrintable(failed[0][0].toString()));
    QVERIFY(!mame.Facts());
    // Not asked again of the same MAME.
    QCOMPARE(Ask(mame), Mame::Outcome::Ready);
    QCOMPARE(failed.size(), 1);
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // damagedKeptFileIsAbsent starts this program again as another user to
    // load a kept file.
    if (qEnvironmentVariableIsSet("ZARVEL_KEPT_FACTS_CHILD"))
        return LoadMachineFacts(qEnvironmentVariable("ZARVEL_KEPT_FACTS_CHILD"),
                                MameIdentity::Of(qEnvironmentVariable("ZARVEL_KEPT_FACTS_PROGRAM")))
                   ? 0
                   : 1;
    MachineFactsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_machine_facts.moc"
