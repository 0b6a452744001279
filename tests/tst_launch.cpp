#include "catalogue/catalogue.h"
#include "catalogue/play_records.h"
#include "launch/folder_scan.h"
#include "launch/game_scan.h"
#include "launch/game_starter.h"
#include "launch/launcher.h"
#include "mame/mame.h"
#include "mame/mame_location.h"
#include "mame/rom_audit.h"
#include "mame/rom_check.h"
#include "options/game_options.h"
#include "options/option_schema.h"
#include "platform/dos_file_system.h"
#include "platform/path_text.h"
#include "platform/platform.h"
#include "platform/program_run.h"
#include "settings/settings.h"
#include "test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

using namespace zarvel;
using namespace zarvel::test;

namespace {

const QString kNotFound = QStringLiteral("MAME path not found. Check Setup.");
const QString kIncorrect = QStringLiteral("Incorrect MAME installation.");
const QString kBadDrive = QStringLiteral("Invalid MAME drive letter. Check Setup.");

// The file system a game is started through, with the folder cDrive as
// drive C: on Linux; on Windows the real one, where that folder keeps its
// own name.
std::unique_ptr<FileSystem> StartingFileSystem(const QString& cDrive) {
#ifdef _WIN32
    Q_UNUSED(cDrive);
    return CreatePlatformFileSystem({});
#else
    return std::make_unique<DosFileSystem>(QMap<QChar, QString>{{u'C', cDrive}},
                                           QStringLiteral("/tmp"));
#endif
}

// MAME's folder in cDrive, as the user types it in Setup.
QString MameFolderIn(const QString& cDrive) {
#ifdef _WIN32
    return QDir::toNativeSeparators(cDrive + "/MAME");
#else
    Q_UNUSED(cDrive);
    return QStringLiteral("C:\\MAME");
#endif
}

// Whether the process with this id still runs; one that ended and that
// nobody collected yet (a zombie) does not.
bool Runs(qint64 pid) {
#ifdef _WIN32
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!process)
        return false;
    const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
#else
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    const QByteArray stat = ReadBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype state = stat.lastIndexOf(')') + 2;
    return state < 2 || state >= stat.size() || (stat[state] != 'Z' && stat[state] != 'X');
#endif
}

// The process ids the stand-in wrote to a file, one a line.
QList<qint64> Pids(const QString& file) {
    QList<qint64> pids;
    for (const QByteArray& line : ReadBytes(file).split('\n'))
        if (const qint64 pid = line.trimmed().toLongLong(); pid > 0)
            pids << pid;
    return pids;
}

// A stand-in MAME that does what instructions say, behind a script that
// starts it without exec (as a wrapper script may start the real MAME):
// MAME is then a child of what Zarvel started. On Windows the stand-in
// itself, which has no scripts. Gives the program to set as MAME's path.
QString StandInBehindScript(const QString& dir, const QByteArray& instructions) {
    const QString folder = dir + QStringLiteral("/mame");
#ifdef _WIN32
    return InstallStandInMame(folder, instructions) ? folder + QStringLiteral("/mame.exe")
                                                    : QString();
#else
    const QString real = dir + QStringLiteral("/real");
    if (!InstallStandInMame(real, instructions))
        return {};
    QDir().mkpath(folder);
    const QString script = folder + QStringLiteral("/mame");
    WriteBytes(script,
               "#!/bin/sh\n'" + QFile::encodeName(real + QStringLiteral("/mame")) + "' \"$@\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
#endif
}

// The stand-in MAME's program in folder, as InstallStandInMame puts it.
QString StandInProgram(const QString& folder) {
#ifdef _WIN32
    return folder + QStringLiteral("/mame.exe");
#else
    return folder + QStringLiteral("/mame");
#endif
}

} // namespace

class LaunchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void pickerAndAutoScanOnExampleFolder();
    void autoScanTwiceAddsNothing();
    void storedCaseDecidesWhatIsHeldBack();
    void emptyDescriptionRule();
    void scanFailures_data();
    void scanFailures();
    void linuxPathScansOnCurrentDrive();
    void enterMameDirectory_data();
    void enterMameDirectory();
    void commandText_data();
    void commandText();
    void runReportsBadPaths();
    void runWithNothingSelected();
    void oneRunLocatesMameOnce();
    void startsRealProcess();
    void missingTemporaryFolderStillRunsMame();
    void failedStartIsReported();
    void realMameIsAskedForTheGame();
    void exitIsExplained_data();
    void exitIsExplained();
    void keptOutputIsBounded();
    void mameRunningDoesNotBlock();
    void mameOutlivesZarvel();
    void questionsLeaveNothingRunning_data();
    void questionsLeaveNothingRunning();
    void questionEndsWhenZarvelIsKilled();
    void realMameFailuresAreExplained();
    void archivesAreGames();
    void realMameLooksInTheArchive();
    void verifyRomsVerdicts_data();
    void verifyRomsVerdicts();
    void verdictLinesWhateverTheBlanks_data();
    void verdictLinesWhateverTheBlanks();
    void romCheckProgressCountsWhatItAsked_data();
    void romCheckProgressCountsWhatItAsked();
    void romCheckEndsWithItsCounts_data();
    void romCheckEndsWithItsCounts();
    void romAuditCacheIsTheProgramsOwn();
    void romFolderFilesStampAsEachFile_data();
    void romFolderFilesStampAsEachFile();
    void scansListOffTheWindowsThread();
    void romStampsLeaveTheLoopTurning_data();
    void romStampsLeaveTheLoopTurning();
    void mameReplacedInPlaceIsAskedAgain();
    void realMameVerifiesRoms();

private:
    QString host(const QString& rel) const { return m_dir->filePath("c/" + rel); }
    std::unique_ptr<RecordingFs> makeFs() {
        return std::make_unique<RecordingFs>(QMap<QChar, QString>{{u'C', m_dir->filePath("c")}},
                                             m_dir->filePath("c"));
    }
    QStringList Scan(const Catalogue& catalogue, const QString& mamePath, FileSystem& fs) {
        QStringList taken;
        ScanMameFolder(
            mamePath, fs, m_messages,
            [&](QString& name) { return !catalogue.KeyTextForDirectory(name).isEmpty(); },
            [&](const QString& name) { taken << name; });
        taken.sort();
        return taken;
    }
    QStringList Directories(const Catalogue& c) {
        QStringList out;
        for (qsizetype i = 0; i < c.Count(); ++i)
            out << c.DescriptionAt(i) + "|" + c.DirectoryAt(i) + "|" + c.PreviewAt(i);
        return out;
    }

    // Writes an executable script into the temporary drive C:.
    void WriteProgram(const QString& rel, const QByteArray& script) {
        WriteBytes(host(rel), "#!/bin/sh\n" + script);
        QFile::setPermissions(host(rel), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Puts the stand-in MAME into MAME's folder with these instructions.
    void WriteStandIn(const QByteArray& instructions) {
        QVERIFY(InstallStandInMame(host("MAME"), instructions));
    }
    QString mameFolder() const { return MameFolderIn(m_dir->filePath("c")); }
    // Starts the one game of a catalogue, selected, with these option
    // records, through the platform's file system (C: mapped on Linux).
    void RunOneGame(const QString& description, const QString& directory,
                    const QByteArray& schema = {}) {
        WriteBytes(m_dir->filePath("Z.INI"), "[Default]\n" + schema);
        Settings settings(m_dir->filePath("Z.INI"));
        OptionSchema options(settings);
        m_realFs = StartingFileSystem(m_dir->filePath("c"));
        Catalogue c(m_clock);
        c.AddGame(description, directory, "");
        c.SetSelectedIndex(0);
        RunSelectedGame(mameFolder() + "\\MAME.EXE", *m_realFs, m_messages, c, options);
    }

    // mame in MAME's folder runs Debian's MAME; false where there is none.
    bool WriteRealMame() {
        const QString mame = QStringLiteral("/usr/games/mame");
        if (!QFileInfo(mame).isExecutable())
            return false;
        WriteProgram("MAME/mame",
                     "HOME='" + m_dir->path().toUtf8() + "' exec " + mame.toUtf8() + " \"$@\"\n");
        return true;
    }
    const QByteArray kQuietMame = "ITEM0=4;Game folders;1;0;-rompath;MAME's folder;.\n"
                                  "ITEM1=4;Video;1;0;-video;None;none\n"
                                  "ITEM2=4;Sound;1;0;-sound;None;none\n"
                                  "ITEM3=5;Seconds;1;1;1;10;-seconds_to_run\n";

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FileSystem> m_realFs;
    RecordingMessages m_messages;
    FixedClock m_clock;
};

void LaunchTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_messages.shown.clear();
    m_messages.reports.clear();
    for (const char* d : {"MAME/ABC", "MAME/xyz", "MAME/.hidden", "MAME/semi;colon", "LOWER"})
        QDir().mkpath(host(d));
    WriteBytes(host("MAME/MAME.EXE"), "");
    WriteBytes(host("MAME/README.TXT"), "");
    WriteBytes(host("LOWER/mame.exe"), "");
    WriteBytes(host("ROOT"), "");
    WriteBytes(host("MAME.EXE"), "");
}

void LaunchTest::pickerAndAutoScanOnExampleFolder() {
    auto fs = makeFs();
    Catalogue c(m_clock);
    QCOMPARE(Scan(c, "C:\\MAME\\MAME.EXE", *fs), QStringList({"ABC", "XYZ"}));
    AutoScan("C:\\MAME\\MAME.EXE", *fs, m_messages, c);
    QCOMPARE(Directories(c), QStringList({"ABC|ABC|", "XYZ|XYZ|"}));
    QVERIFY(m_messages.shown.isEmpty());
    // The walk leaves the current drive and folder alone.
    QCOMPARE(fs->CurrentDirectory(), QStringLiteral("C:\\"));
}

void LaunchTest::autoScanTwiceAddsNothing() {
    auto fs = makeFs();
    Catalogue c(m_clock);
    AutoScan("C:\\MAME\\MAME.EXE", *fs, m_messages, c);
    AutoScan("C:\\MAME\\MAME.EXE", *fs, m_messages, c);
    QCOMPARE(c.Count(), 2);
}

void LaunchTest::storedCaseDecidesWhatIsHeldBack() {
    QDir().mkpath(host("MAME/abc2"));
    auto fs = makeFs();
    Catalogue c(m_clock);
    c.AddGame("Upper", "ABC", "");
    c.AddGame("Lower", "abc2", ""); // typed in lower case: holds nothing back
    QCOMPARE(Scan(c, "C:\\MAME\\MAME.EXE", *fs), QStringList({"ABC2", "XYZ"}));
    AutoScan("C:\\MAME\\MAME.EXE", *fs, m_messages, c);
    QCOMPARE(c.Count(), 4);
}

void LaunchTest::emptyDescriptionRule() {
    auto fs = makeFs();
    Catalogue c(m_clock);
    c.AddGame("", "ABC", "");
    QCOMPARE(Scan(c, "C:\\MAME\\MAME.EXE", *fs), QStringList({"XYZ"}));
    AutoScan("C:\\MAME\\MAME.EXE", *fs, m_messages, c);
    QCOMPARE(Directories(c), QStringList({"|ABC|", "ABC|ABC|", "XYZ|XYZ|"}));
}

void LaunchTest::scanFailures_data() {
    QTest::addColumn<QString>("mamePath");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << kNotFound;
    QTest::newRow("seven characters") << "C:\\M.EX" << kNotFound;
#ifndef _WIN32 // names differing in case only are one file on Windows
    QTest::newRow("lower-case mame.exe") << "C:\\LOWER\\MAME.EXE" << kIncorrect;
#endif
    QTest::newRow("missing file") << "C:\\NOPE\\MAME.EXE" << kIncorrect;
    QTest::newRow("unmapped drive") << "Q:\\MAME\\MAME.EXE" << kIncorrect;
}

void LaunchTest::scanFailures() {
    QFETCH(QString, mamePath);
    QFETCH(QString, message);
    auto fs = makeFs();
    Catalogue c(m_clock);
    AutoScan(mamePath, *fs, m_messages, c);
    QCOMPARE(m_messages.texts(), QStringList({message}));
    QCOMPARE(m_messages.shown[0].title, QStringLiteral("Zarvel"));
    QCOMPARE(m_messages.shown[0].icon, MessageIcon::Stop);
    QCOMPARE(c.Count(), 0);
}

void LaunchTest::linuxPathScansOnCurrentDrive() {
#ifdef _WIN32
    QSKIP("a Linux path: the Linux drive layer's case");
#endif
    // A host path typed into the setup dialog is taken on the current drive
    // by the walk, while the launcher finds no drive in it.
    DosFileSystem fs({}, QStringLiteral("/"));
    const QString mamePath = host("MAME/MAME.EXE");
    Catalogue c(m_clock);
    AutoScan(mamePath, fs, m_messages, c);
    QCOMPARE(c.Count(), 2);
    QCOMPARE(EnterMameDirectory(mamePath, fs), MameDirectory::DriveRefused);
}

void LaunchTest::enterMameDirectory_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("result"); // a MameDirectory
    QTest::addColumn<QString>("current");
    QTest::newRow("folder") << "C:\\MAME\\MAME.EXE" << 0 << "C:\\MAME";
    QTest::newRow("root") << "C:\\MAME.EXE" << 0 << "C:\\";
    QTest::newRow("any file name") << "C:\\MAME\\ROOT.BIN" << 0 << "C:\\MAME";
    QTest::newRow("too short") << "C:\\M.EXE" << int(MameDirectory::FolderRefused) << "Z:\\tmp";
    QTest::newRow("refused drive")
        << "Q:\\MAME\\MAME.EXE" << int(MameDirectory::DriveRefused) << "Z:\\tmp";
    QTest::newRow("missing folder")
        << "C:\\GONE\\MAME.EXE" << int(MameDirectory::FolderRefused) << "C:\\";
}

void LaunchTest::enterMameDirectory() {
    QFETCH(QString, path);
    QFETCH(int, result);
    QFETCH(QString, current);
    RecordingFs fs(QMap<QChar, QString>{{u'C', m_dir->filePath("c")}}, QStringLiteral("/tmp"));
    QCOMPARE(int(EnterMameDirectory(path, fs)), result);
    QCOMPARE(fs.CurrentDirectory(), current);
}

void LaunchTest::commandText_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QByteArray>("schema");
    QTest::addColumn<QString>("command");
    QTest::newRow("no options") << "ABC" << QByteArray() << "mame abc ";
    QTest::newRow("options") << "ABC"
                             << QByteArray("ITEM0=1;W;1;1;W;-window\nITEM1=5;N;1;3;0;9;-n\n")
                             << "mame abc -window -n  3 ";
    QTest::newRow("mixed case") << "PacMan" << QByteArray() << "mame pacman ";
    // One character for one: the folder straße is stored as STRAßE and
    // started as straße again (full case mapping would give "strasse").
    QTest::newRow("sharp s") << QString::fromUtf8("STRA\xC3\x9F"
                                                  "E")
                             << QByteArray()
                             << QString::fromUtf8("mame stra\xC3\x9F"
                                                  "e ");
    QTest::newRow("empty directory")
        << "" << QByteArray("ITEM0=1;W;1;1;W;-window\n") << "mame  -window ";
}

void LaunchTest::commandText() {
    QFETCH(QString, directory);
    QFETCH(QByteArray, schema);
    QFETCH(QString, command);
    WriteBytes(m_dir->filePath("Z.INI"), "[Default]\n" + schema);
    Settings settings(m_dir->filePath("Z.INI"));
    OptionSchema options(settings);
    auto fs = makeFs();
    Catalogue c(m_clock);
    c.AddGame("Game", directory, "");
    c.SetSelectedIndex(0);
    RunSelectedGame("C:\\MAME\\MAME.EXE", *fs, m_messages, c, options);
    QCOMPARE(fs->commands, QStringList({command}));
    QCOMPARE(fs->folders, QStringList({"C:\\MAME"}));
    QCOMPARE(c.DirectoryAt(0), directory); // the catalogue keeps its case
    QVERIFY(m_messages.shown.isEmpty());
    QVERIFY(fs->commands.value(0).endsWith(u' ')); // the command always ends with a blank
}

void LaunchTest::runReportsBadPaths() {
    const struct {
        QString path, message, current;
    } cases[] = {
        {"", kNotFound, "C:\\"},
        {"C:\\A.EXE", kNotFound, "C:\\"},
        {"Q:\\MAME\\MAME.EXE", kBadDrive, "C:\\"},
        {"/opt/mame/MAME.EXE", kBadDrive, "C:\\"},
    };
    WriteBytes(m_dir->filePath("Z.INI"), "[Default]\nITEM0=1;W;1;1;W;-window\n");
    Settings settings(m_dir->filePath("Z.INI"));
    OptionSchema options(settings);
    Catalogue c(m_clock);
    c.AddGame("Game", "ABC", "");
    c.SetSelectedIndex(0);
    for (const auto& k : cases) {
        auto fs = makeFs();
        m_messages.shown.clear();
        RunSelectedGame(k.path, *fs, m_messages, c, options);
        QCOMPARE(m_messages.texts(), QStringList({k.message}));
        QVERIFY(fs->commands.isEmpty());
        QCOMPARE(fs->CurrentDirectory(), k.current);
        QCOMPARE(options.OptionCount(), 1); // the options were built all the same
    }
    // An existing drive with a missing folder: the drive stays changed.
    RecordingFs fs(QMap<QChar, QString>{{u'C', m_dir->filePath("c")}}, QStringLiteral("/tmp"));
    m_messages.shown.clear();
    RunSelectedGame("C:\\GONE\\MAME.EXE", fs, m_messages, c, options);
    QCOMPARE(m_messages.texts(), QStringList({kNotFound}));
    QCOMPARE(fs.CurrentDirectory(), QStringLiteral("C:\\"));
}

void LaunchTest::runWithNothingSelected() {
    Settings settings(m_dir->filePath("Z.INI"));
    OptionSchema options(settings);
    auto fs = makeFs();
    Catalogue c(m_clock);
    c.AddGame("Game", "ABC", "");
    RunSelectedGame("C:\\MAME\\MAME.EXE", *fs, m_messages, c, options);
    QVERIFY(fs->commands.isEmpty());
    QVERIFY(m_messages.shown.isEmpty());
}

// A Run finds MAME's program from its path once; the rest of the start
// uses what was found (counted through the look-ups of the drive layer that
// locating the program makes).
void LaunchTest::oneRunLocatesMameOnce() {
#ifdef _WIN32
    QSKIP("Windows names MAME's program without the drive layer's look-up");
#endif
    WriteProgram("MAME/mame", "exit 0\n");
    WriteBytes(m_dir->filePath("Z.INI"), "[Default]\nITEM0=1;W;1;1;W;-window\n");
    Settings settings(m_dir->filePath("Z.INI"));
    OptionSchema options(settings);
    auto fs = makeFs();
    Catalogue c(m_clock);
    c.AddGame("Game", "ABC", "");
    c.SetSelectedIndex(0);
    PlayRecords records;
    Mame mame(*fs, m_dir->filePath("kept"));
    mame.SetPath(host("MAME/mame"));
    GameOptionSets gameOptions(settings);
    GameStarter starter(mame, *fs, m_messages, c, options, gameOptions, records);
    fs->dosPathLookups = 0;
    starter.Run();
    QVERIFY2(m_messages.shown.isEmpty(), qPrintable(m_messages.texts().join(u'\n')));
    QCOMPARE(fs->commands, QStringList({"mame abc -window "}));
    QCOMPARE(fs->folders, QStringList({"C:\\MAME"}));
    QCOMPARE(fs->dosPathLookups, 1);
}

void LaunchTest::startsRealProcess() {
    const QString out = m_dir->filePath("args.txt");
    WriteStandIn("record=" + out.toUtf8());
    // Another mame beside the test program: never the one started.
    QVERIFY(InstallStandInMame(QCoreApplication::applicationDirPath(), "exit=7"));
    RunOneGame("Game", "ABC", "ITEM0=4;R;1;0;-resolution;VGA;640x480\n");
    QVERIFY2(m_messages.shown.isEmpty(), qPrintable(m_messages.texts().join(u'\n')));
    QTRY_COMPARE(ReadBytes(out),
                 QDir::toNativeSeparators(QFileInfo(host("MAME")).canonicalFilePath()).toUtf8() +
                     "\nabc -resolution 640x480\n");
    QCOMPARE(m_realFs->CurrentDirectory(), mameFolder());
    QTest::qWait(300);
    QCOMPARE(m_messages.reports.size(), 0);
}

void LaunchTest::missingTemporaryFolderStillRunsMame() {
    const QString out = m_dir->filePath("args.txt");
    WriteStandIn("record=" + out.toUtf8());
    // The user's temporary folder, as each system names it.
    const QList<QByteArray> names = {"TMPDIR", "TMP", "TEMP"};
    QList<QByteArray> before;
    for (const QByteArray& name : names) {
        before << qgetenv(name);
        qputenv(name, QDir::toNativeSeparators(m_dir->filePath("no/such/dir")).toUtf8());
    }
    RunOneGame("Game", "ABC");
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (before[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], before[i]);
    }
    QVERIFY2(m_messages.shown.isEmpty(), qPrintable(m_messages.texts().join(u'\n')));
    QTRY_VERIFY(ReadBytes(out).endsWith("\nabc\n"));
}

void LaunchTest::failedStartIsReported() {
    // No program "mame" in MAME's folder, and an empty search path.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", m_dir->filePath("nowhere").toUtf8());
    RunOneGame("Game", "ABC");
    qputenv("PATH", path);
    QCOMPARE(m_messages.shown.size(), 1);
    QVERIFY(m_messages.shown[0].text.startsWith("MAME could not be started.\n\n"));
#ifdef _WIN32
    // Windows names take no heed of case: the empty MAME.EXE is the program
    // found, and Windows refuses to run it.
    QVERIFY2(m_messages.shown[0].text.contains(QDir::toNativeSeparators(host("MAME/MAME.EXE"))),
             qPrintable(m_messages.shown[0].text));
#else
    QVERIFY(m_messages.shown[0].text.contains("\"mame\""));
#endif
    QCOMPARE(m_messages.shown[0].icon, MessageIcon::Stop);
}

void LaunchTest::realMameIsAskedForTheGame() {
    // A MAME folder as a Linux user sets it up: MAME.EXE and mame beside the
    // game folders, here a wrapper that runs Debian's MAME. MAME must report
    // that it looked for the game in that folder, and Zarvel must say so.
    if (!WriteRealMame())
        QSKIP(kNoRealMame);
    QDir().mkpath(host("MAME/pacman")); // MAME on Linux looks for its own lower-case names
    WriteBytes(host("MAME/pacman/pacman.6e"), "not a rom");
    RunOneGame("Pac-Man (Midway)", "PACMAN", kQuietMame);
    QVERIFY2(m_messages.shown.isEmpty(), qPrintable(m_messages.texts().join(u'\n')));
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.reports.size(), 1, 60000);
    const auto& report = m_messages.reports[0];
    QCOMPARE(report.title, QStringLiteral("Zarvel"));
    // MAME was asked for pacman and found the file we put in its folder
    // (and refused it, as it is no ROM).
    QVERIFY2(report.text.contains("pacman.6e (wrong length)"), qPrintable(report.text));
    QVERIFY2(report.text.contains("pacman.6f"), qPrintable(report.text));
    QVERIFY2(report.text.contains("-rompath"), qPrintable(report.text));
    QVERIFY2(report.details.contains("Exit code: 2"), qPrintable(report.details));
}

void LaunchTest::exitIsExplained_data() {
    QTest::addColumn<QByteArray>("instructions");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("0: nothing to say") << QByteArray("out=fine\nexit=0") << QStringList();
    QTest::newRow("1: validity checks")
        << QByteArray("out=abc: bad ROM\nexit=1") << QStringList({"validity checks", "abc"});
    QTest::newRow("2: missing files")
        << QByteArray("out=abc.1 NOT FOUND (tried in abc)\nout=abc.2 NOT FOUND (tried in abc)\n"
                      "out=abc.3 WRONG CHECKSUMS:\nerr=Fatal error: Required files are missing, "
                      "the machine cannot be run.\nexit=2")
        << QStringList({"\"Game\"", "(the folder, or the .zip or .7z archive, named abc)",
                        "in this folder:\n@MAME", "abc.1, abc.2, abc.3 (wrong checksums)",
                        "-rompath", "Game folders"});
    QTest::newRow("3: fatal error") << QByteArray("exit=3") << QStringList({"fatal error"});
    QTest::newRow("4: device") << QByteArray("exit=4") << QStringList({"initialise a device"});
    QTest::newRow("5: unknown machine")
        << QByteArray("out=Unknown system 'abc'\nout=\nout=\"abc\" approximately matches the "
                      "following\nout=supported machines (best match first):\nout=\n"
                      "out=abcop             Abc Op (World)          (Sega, 1990)\nexit=5")
        << QStringList({"\"abc\"", "abcop (Abc Op (World))"});
    QTest::newRow("6: refused option")
        << QByteArray("err=Error: unknown option: -choice\nexit=6")
        << QStringList({"-choice", "\"Choice\"", "ITEM1", "Default options"});
    QTest::newRow("other code") << QByteArray("exit=9") << QStringList({"exit code 9"});
    QTest::newRow("crash") << QByteArray("crash") << QStringList({"crashed"});
#ifndef _WIN32
    QTest::newRow("signal") << QByteArray("terminate") << QStringList({"ended by a signal"});
#endif
}

void LaunchTest::exitIsExplained() {
    QFETCH(QByteArray, instructions);
    QFETCH(QStringList, said);
    const QString done = m_dir->filePath("done");
    WriteStandIn("touch=" + done.toUtf8() + "\n" + instructions);
    RunOneGame("Game", "ABC", kExample.mid(11));
    QVERIFY(m_messages.shown.isEmpty());
    QTRY_VERIFY(QFileInfo::exists(done));
    if (said.isEmpty()) {
        QTest::qWait(400);
        QCOMPARE(m_messages.reports.size(), 0);
        return;
    }
    QTRY_COMPARE(m_messages.reports.size(), 1);
    const auto& report = m_messages.reports[0];
    for (QString part : said) {
        part.replace(QStringLiteral("@MAME"), PathForMessage(mameFolder()));
        QVERIFY2(report.text.contains(part), qPrintable(report.text + "\nlacks: " + part));
    }
    QVERIFY(report.details.contains("Command line: mame abc -flag -choice two -number  3 "));
    QVERIFY2(report.details.contains("MAME's folder: " + mameFolder()), qPrintable(report.details));
}

void LaunchTest::keptOutputIsBounded() {
    // A 45,000-line listing: only its end is kept.
    WriteStandIn("lines=45000\nerr=last line\nexit=3");
    RunOneGame("Game", "ABC");
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.reports.size(), 1, 60000);
    const QString details = m_messages.reports[0].details;
    QVERIFY(details.contains("line 44999 of the listing"));
    QVERIFY(details.contains("last line"));
    QVERIFY(!details.contains("line 0 of the listing"));
    QVERIFY(details.size() < 2 * ProgramRun::kTailBytes + 4096);
}

void LaunchTest::mameRunningDoesNotBlock() {
    WriteStandIn("sleep=1000\nexit=4");
    QElapsedTimer clock;
    clock.start();
    RunOneGame("Game", "ABC");
    QVERIFY(clock.elapsed() < 800); // the start returned at once
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.reports.size(), 1, 10000);
    QVERIFY(clock.elapsed() >= 1000);                         // the message came when MAME ended
    QVERIFY2(ticks > 10, qPrintable(QString::number(ticks))); // events ran meanwhile
    // Several games at once, each explained when it ends.
    WriteStandIn("sleep=300\nexit=3");
    m_messages.reports.clear();
    RunOneGame("One", "ABC");
    RunOneGame("Two", "ABC");
    QTRY_COMPARE(m_messages.reports.size(), 2);
}

void LaunchTest::mameOutlivesZarvel() {
    // A separate Zarvel process starts a slow MAME and ends at once; MAME
    // finishes its work all the same.
    const QString done = m_dir->filePath("still-running");
    WriteStandIn("sleep=1000\nthen=" + done.toUtf8());
    QProcess zarvel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZARVEL_LAUNCH_CHILD", m_dir->filePath("c"));
    zarvel.setProcessEnvironment(env);
    zarvel.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(zarvel.waitForFinished(10000));
    QCOMPARE(zarvel.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(done));
    QTRY_COMPARE_WITH_TIMEOUT(ReadBytes(done), QByteArray("yes\n"), 10000);
}

void LaunchTest::questionsLeaveNothingRunning_data() {
    QTest::addColumn<bool>("romCheck"); // else MAME's configuration is asked
    QTest::addColumn<QString>("ending");
    QTest::newRow("a question stopped") << false << "stop";
    QTest::newRow("a question past its time") << false << "time";
    QTest::newRow("a question past its output") << false << "output";
    QTest::newRow("a question whose MAME object goes") << false << "gone";
    QTest::newRow("a ROM check of two calls stopped") << true << "stop";
    QTest::newRow("a ROM check of two calls that goes") << true << "gone";
}

// MAME started through a script that does not exec, and a process MAME
// starts of its own, end with the question: when it is stopped, when it
// passes a bound, and when its owner goes (as at Zarvel's end).
void LaunchTest::questionsLeaveNothingRunning() {
    QFETCH(bool, romCheck);
    QFETCH(QString, ending);
    const QDir dir(m_dir->filePath("q"));
    const QString pids = dir.filePath(QStringLiteral("pids.txt"));
    const QString ready = dir.filePath(QStringLiteral("ready"));
    // Each question's MAME writes its pid, starts a child that writes its
    // own, and then answers nothing (or without end).
    const QByteArray asked = romCheck ? "-verifyroms" : "-showconfig";
    const QString program = StandInBehindScript(
        dir.path(),
        "when=-showconfig\nout=rompath roms\nwhen=-listfull\n"
        "out=alpha \"Alpha\"\nout=bravo \"Bravo\"\nwhen=" +
            asked + "\npid=" + pids.toUtf8() + "\nspawn=child\nawait=" + ready.toUtf8() +
            (ending == "output" ? "\nforever=x" : "\nsleep=60000") +
            "\nwhen=child\npid=" + pids.toUtf8() + "\ntouch=" + ready.toUtf8() + "\nsleep=60000");
    QVERIFY(!program.isEmpty());
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    auto mame = std::make_unique<Mame>(*fs, dir.path());
    mame->SetPath(QDir::toNativeSeparators(program));
    mame->SetLimits({1 << 20, ending == "time" ? 3 : 120});
    auto check = std::make_unique<RomCheck>(*mame, *fs, dir.path());
    check->SetBatchSize(1);
    check->SetParallelCalls(2);
    std::optional<Mame::Outcome> outcome;
    if (romCheck)
        check->Start({QStringLiteral("alpha"), QStringLiteral("bravo")}, QString());
    else
        mame->Prepare(Mame::NeedConfig, mame.get(), [&](Mame::Outcome o) { outcome = o; });
    // Every MAME and child has written its pid (or the bound came first).
    const qsizetype started = romCheck ? 4 : 2;
    QTRY_VERIFY_WITH_TIMEOUT(Pids(pids).size() == started || outcome, 20000);
    if (ending == "stop")
        romCheck ? check->Stop() : mame->Stop();
    if (ending == "gone") {
        check.reset();
        mame.reset();
    }
    if (ending == "time" || ending == "output")
        QTRY_COMPARE_WITH_TIMEOUT(outcome, std::optional(Mame::Outcome::Failed), 20000);
    const QList<qint64> left = Pids(pids);
    QVERIFY(!left.isEmpty());
    for (const qint64 pid : left)
        QTRY_VERIFY2_WITH_TIMEOUT(!Runs(pid), qPrintable(QString::number(pid)), 10000);
}

// Zarvel killed while it asks MAME (no destructor runs): the MAME it
// started goes with it. On Windows the job's last handle closes with
// Zarvel and ends MAME's child too; on Linux nothing of Zarvel's is left
// to reach the rest of MAME's group (MAME's child ends when it next writes
// into the pipe nobody reads; this one sleeps, and the test ends it).
void LaunchTest::questionEndsWhenZarvelIsKilled() {
    const QString folder = m_dir->filePath("k");
    const QString pids = m_dir->filePath("pids.txt");
    const QString ready = m_dir->filePath("ready");
    QVERIFY(InstallStandInMame(folder, "when=-showconfig\npid=" + pids.toUtf8() +
                                           "\nspawn=child\nawait=" + ready.toUtf8() +
                                           "\nsleep=60000\nwhen=child\npid=" + pids.toUtf8() +
                                           "\ntouch=" + ready.toUtf8() + "\nsleep=60000"));
#ifdef _WIN32
    const QString program = QDir::toNativeSeparators(folder + "/mame.exe");
#else
    const QString program = folder + "/mame";
#endif
    QProcess zarvel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZARVEL_QUESTION_CHILD", program);
    env.insert("ZARVEL_QUESTION_PIDS", pids);
    zarvel.setProcessEnvironment(env);
    zarvel.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(zarvel.waitForFinished(30000));
    const QList<qint64> started = Pids(pids);
#ifndef _WIN32
    const auto endAll = qScopeGuard([&] {
        for (const qint64 pid : started)
            if (Runs(pid))
                ::kill(pid_t(pid), SIGKILL);
    });
#endif
    QCOMPARE(started.size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!Runs(started[0]), 10000);
#ifdef _WIN32
    QTRY_VERIFY_WITH_TIMEOUT(!Runs(started[1]), 10000);
#endif
}

void LaunchTest::realMameFailuresAreExplained() {
    if (!WriteRealMame())
        QSKIP(kNoRealMame);
    // An unknown machine: MAME's own suggestions.
    RunOneGame("Pac", "PACMN", kQuietMame);
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.reports.size(), 1, 60000);
    QVERIFY2(m_messages.reports[0].text.contains("pacman (Pac-Man (Midway))"),
             qPrintable(m_messages.reports[0].text));
    // An option MAME 0.251 does not have: the record that gave it.
    m_messages.reports.clear();
    RunOneGame("Pac", "PACMAN", kQuietMame + "ITEM4=1;Turbo;1;1;Go faster;-turbo\n");
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.reports.size(), 1, 60000);
    QVERIFY2(m_messages.reports[0].text.contains("-turbo") &&
                 m_messages.reports[0].text.contains("\"Turbo\" (ITEM4"),
             qPrintable(m_messages.reports[0].text));
}

void LaunchTest::archivesAreGames() {
    // Besides the folders ABC and xyz: archives in either case of extension,
    // a folder and an archive of one name, other files, a hidden archive.
    for (const char* f : {"MAME/pacman.zip", "MAME/GALAGA.7Z", "MAME/dkong.ZIP", "MAME/abc.zip",
                          "MAME/sf2.7z", "MAME/readme.txt", "MAME/pacman.zip.part",
                          "MAME/.hidden.zip", "MAME/.zip", "MAME/semi;colon.zip", "MAME/x.zipx"})
        WriteBytes(host(f), "");
    QDir().mkpath(host("MAME/SF2"));
    QDir().mkpath(host(QString::fromUtf8("MAME/stra\xC3\x9F"
                                         "e")));
    auto fs = makeFs();
    Catalogue c(m_clock);
    const QStringList games = {"ABC",
                               "DKONG",
                               "GALAGA",
                               "PACMAN",
                               "SF2",
                               QString::fromUtf8("STRA\xC3\x9F"
                                                 "E"),
                               "XYZ"};
    QStringList picked;
    ScanMameFolder(
        "C:\\MAME\\MAME.EXE", *fs, m_messages,
        [&](QString& name) { return !c.KeyTextForDirectory(name).isEmpty(); },
        [&](const QString& name) { picked << name; });
    picked.sort();
    QCOMPARE(picked, games);
    AutoScan("C:\\MAME\\MAME.EXE", *fs, m_messages, c);
    QStringList added;
    for (qsizetype i = 0; i < c.Count(); ++i)
        added << c.DirectoryAt(i);
    QCOMPARE(added, games);
    AutoScan("C:\\MAME\\MAME.EXE", *fs, m_messages, c);
    QCOMPARE(c.Count(), games.size());
    QVERIFY(m_messages.shown.isEmpty());
}

namespace {

quint32 Crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A zip archive holding one stored (uncompressed) file.
QByteArray StoredZip(const QByteArray& name, const QByteArray& content) {
    const auto le16 = [](QByteArray& out, quint16 v) {
        out.append(char(v & 0xFF)).append(char(v >> 8));
    };
    const auto le32 = [&](QByteArray& out, quint32 v) {
        le16(out, quint16(v & 0xFFFF));
        le16(out, quint16(v >> 16));
    };
    const quint32 crc = Crc32(content);
    QByteArray local;
    le32(local, 0x04034b50);
    le16(local, 20), le16(local, 0), le16(local, 0), le16(local, 0), le16(local, 0x21);
    le32(local, crc), le32(local, content.size()), le32(local, content.size());
    le16(local, name.size()), le16(local, 0);
    local += name + content;
    QByteArray central;
    le32(central, 0x02014b50);
    le16(central, 20), le16(central, 20), le16(central, 0), le16(central, 0), le16(central, 0);
    le16(central, 0x21);
    le32(central, crc), le32(central, content.size()), le32(central, content.size());
    le16(central, name.size()), le16(central, 0), le16(central, 0), le16(central, 0);
    le16(central, 0), le32(central, 0), le32(central, 0);
    central += name;
    QByteArray end;
    le32(end, 0x06054b50);
    le16(end, 0), le16(end, 0), le16(end, 1), le16(end, 1);
    le32(end, central.size()), le32(end, local.size()), le16(end, 0);
    return local + central + end;
}

} // namespace

void LaunchTest::realMameLooksInTheArchive() {
    if (!WriteRealMame())
        QSKIP(kNoRealMame);
    // pacman.zip holds a pacman.6e of the right size but the wrong bytes.
    WriteBytes(host("MAME/pacman.zip"), StoredZip("pacman.6e", QByteArray(4096, '\0')));
    auto fs = makeFs();
    Catalogue c(m_clock);
    AutoScan("C:\\MAME\\MAME.EXE", *fs, m_messages, c);
    QString found;
    for (qsizetype i = 0; i < c.Count(); ++i)
        found += c.DirectoryAt(i) + u' ';
    QVERIFY2(found.contains("PACMAN"), qPrintable(found));
    RunOneGame("PACMAN", "PACMAN", kQuietMame);
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.reports.size(), 1, 60000);
    QVERIFY2(m_messages.reports[0].text.contains("pacman.6e (wrong checksums)"),
             qPrintable(m_messages.reports[0].text));
    QVERIFY(m_messages.reports[0].details.contains("Exit code: 2"));
}

// What MAME 0.251 says to -verifyroms, machine by machine.
const QByteArray kVerifyOutput =
    "pacman      : pacman.6e (4096 bytes) - INCORRECT LENGTH: 4 bytes\n"
    "pacman      : pacman.6f (4096 bytes) - NOT FOUND\n"
    "pacman      : 82s123.7f (32 bytes) - NOT FOUND (puckman)\n"
    "romset pacman [puckman] is bad\n"
    "galaga      : gg1_1b.3p (4096 bytes) - INCORRECT CHECKSUMS:\n"
    "romset galaga is bad\n"
    "romset puckman is good\n"
    "romset puckmod [puckman] is good\n"
    "romset 1942 is best available\n"
    "romset \"pong\" has no roms!\n"
    "No matching systems found for 'zzzz'\n"
    "5 romsets found, 3 were OK.\n";

void LaunchTest::verifyRomsVerdicts_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("words");
    QTest::newRow("bad, missing and wrong files")
        << "pacman" << int(RomState::Bad) << "pacman.6f (4096 bytes) - NOT FOUND";
    QTest::newRow("bad checksums") << "galaga" << int(RomState::Bad) << "INCORRECT CHECKSUMS";
    QTest::newRow("good (the state says it all)") << "puckman" << int(RomState::Good) << "";
    QTest::newRow("a clone whose files are its good parent's")
        << "puckmod" << int(RomState::Good) << "[puckman]";
    QTest::newRow("best available") << "1942" << int(RomState::BestAvailable) << "";
    QTest::newRow("needs no ROMs") << "pong" << int(RomState::NoRoms) << "has no roms";
    QTest::newRow("not a machine") << "zzzz" << int(RomState::NotAMachine) << "No matching";
    QTest::newRow("asked, and none of its files found")
        << "dkong" << int(RomState::Bad) << "romset \"dkong\" not found!";
}

void LaunchTest::verifyRomsVerdicts() {
    QFETCH(QString, machine);
    QFETCH(int, state);
    QFETCH(QString, words);
    const auto verdicts = ParseVerifyRoms(
        kVerifyOutput, {"pacman", "galaga", "puckman", "puckmod", "1942", "pong", "zzzz", "dkong"});
    QCOMPARE(verdicts.size(), 8);
    QCOMPARE(int(verdicts.value(machine).state), state);
    QVERIFY2(words.isEmpty() ? verdicts.value(machine).details.isEmpty()
                             : verdicts.value(machine).details.contains(words),
             qPrintable(verdicts.value(machine).details));
    // A set that needs no ROMs will play; it is not "found" for that.
    QCOMPARE(WillPlay(RomState(state)), state == int(RomState::Good) ||
                                            state == int(RomState::BestAvailable) ||
                                            state == int(RomState::NoRoms));
}

void LaunchTest::verdictLinesWhateverTheBlanks_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("state"); // pacman's, asked with the line's call
    QTest::newRow("as MAME writes it")
        << QByteArray("romset pacman is good\n") << int(RomState::Good);
    QTest::newRow("runs of blanks")
        << QByteArray("romset   pacman    is  good\n") << int(RomState::Good);
    QTest::newRow("tabs") << QByteArray("romset\tpacman\tis\tgood\n") << int(RomState::Good);
    QTest::newRow("blanks at either end")
        << QByteArray("  romset pacman is good \t \n") << int(RomState::Good);
    QTest::newRow("CRLF") << QByteArray("romset pacman is good\r\n") << int(RomState::Good);
    QTest::newRow("its parent, blanks and CRLF")
        << QByteArray("romset  pacman\t[puckman]  is   best  available \r\n")
        << int(RomState::BestAvailable);
    QTest::newRow("needs no ROMs, runs of blanks")
        << QByteArray("romset  \"pacman\"  has  no  roms!\r\n") << int(RomState::NoRoms);
    QTest::newRow("another machine's verdict")
        << QByteArray("romset   pacmania   is good\n") << int(RomState::Bad);
    QTest::newRow("no verdict") << QByteArray("romset pacman is goodish\n") << int(RomState::Bad);
}

// MAME's verdict is read whatever blanks, tabs and line ends come between
// its words: a good game is never taken for one whose files were not found.
void LaunchTest::verdictLinesWhateverTheBlanks() {
    QFETCH(QByteArray, line);
    QFETCH(int, state);
    const QHash<QString, RomVerdict> verdicts = ParseVerifyRoms(line, {"pacman"});
    QCOMPARE(int(verdicts.value("pacman").state), state);
}

void LaunchTest::romCheckProgressCountsWhatItAsked_data() {
    // What MAME prints of a call asking about alpha, apple and avocado
    // (by their names, or by the pattern "a*"), before its last line,
    // avocado's verdict; then the machines asked that have a verdict,
    // as many as the progress counts.
    QTest::addColumn<bool>("byPattern");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("answered");
    QTest::newRow("a verdict") << false << QByteArray("romset alpha is good") << "alpha avocado";
    QTest::newRow("runs of blanks and tabs")
        << false << QByteArray("romset   alpha    is good\nromset\tapple\tis bad")
        << "alpha apple avocado";
    QTest::newRow("a parent named besides")
        << false << QByteArray("romset alpha [zeta] is good\nromset zeta is good")
        << "alpha avocado";
    QTest::newRow("by pattern, the asked")
        << true << QByteArray("romset alpha is good\nromset apple [zeta] is bad")
        << "alpha apple avocado";
    QTest::newRow("by pattern, others the pattern names")
        << true << QByteArray("romset aardvark is good\nromset axe is bad\nromset apple is good")
        << "apple avocado";
}

// The progress of a ROM check counts the verdicts MAME prints on the
// machines the call asked about, named or found by a pattern: not the
// others MAME names (a parent, the rest of a pattern's machines).
void LaunchTest::romCheckProgressCountsWhatItAsked() {
    QFETCH(bool, byPattern);
    QFETCH(QByteArray, lines);
    QFETCH(QString, answered);
    // MAME's list: the three asked and, where they are to be named, so
    // many others of their letter that a pattern would cost more.
    QByteArray listed = "out=alpha \"A\"\nout=apple \"A\"\nout=avocado \"A\"\n";
    for (int i = 0; i < (byPattern ? 0 : 10); ++i)
        listed += "out=aa" + QByteArray::number(i) + " \"A\"\n";
    QByteArray verify;
    for (const QByteArray& line : lines.split('\n'))
        verify += "out=" + line + '\n';
    const QString calls = m_dir->filePath("calls.txt");
    const QString folder = m_dir->filePath("check");
    QVERIFY(InstallStandInMame(folder, "record=" + calls.toUtf8() +
                                           "\nwhen=-showconfig\nout=rompath roms\n"
                                           "when=-listfull\n" +
                                           listed + "when=-verifyroms\n" + verify +
                                           "out=romset avocado is good\nsleep=60000"));
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    Mame mame(*fs, m_dir->path());
#ifdef _WIN32
    mame.SetPath(QDir::toNativeSeparators(folder + "/mame.exe"));
#else
    mame.SetPath(folder + "/mame");
#endif
    RomCheck check(mame, *fs, m_dir->path());
    check.SetParallelCalls(1);
    QList<qsizetype> progress;
    connect(&check, &RomCheck::progress, this,
            [&progress](qsizetype done, qsizetype) { progress << done; });
    check.Start({"alpha", "apple", "avocado"}, QString());
    const qsizetype done = answered.split(u' ').size();
    QTRY_COMPARE_WITH_TIMEOUT(progress.value(progress.size() - 1), done, 20000);
    QCOMPARE(*std::max_element(progress.cbegin(), progress.cend()), done);
    QVERIFY2(ConsoleText(ReadBytes(calls)).contains(byPattern ? " a*\n" : " alpha apple avocado\n"),
             ReadBytes(calls).constData());
    // What MAME said of the machines asked is kept when the check stops.
    check.Stop();
    QStringList kept;
    for (const char* machine : {"alpha", "apple", "avocado", "zeta", "axe"})
        if (check.VerdictFor(QString::fromLatin1(machine)).state != RomState::Unchecked)
            kept << QString::fromLatin1(machine);
    QCOMPARE(kept.join(u' '), answered);
}

void LaunchTest::romCheckEndsWithItsCounts_data() {
    QTest::addColumn<QStringList>("machines");
    QTest::addColumn<QByteArray>("answer"); // MAME's answer to -verifyroms
    QTest::addColumn<QString>("told");
    QTest::newRow("every kind")
        << QStringList{"m1", "m2", "m3", "m4", "m5", "m6", "m7"}
        << QByteArray("out=romset m1 is good\nout=romset m2 [m1] is good\n"
                      "out=romset m3 is best available\nout=romset m4 is bad\n"
                      "out=romset \"m5\" has no roms!\n"
                      "err=No matching systems found for 'm6'\n")
        << "ROMs checked: 7 games: 2 good, 1 best available, 1 needs no ROMs, 1 bad, "
           "1 not found, 1 unknown to MAME.";
    QTest::newRow("one game, bad")
        << QStringList{"m1"} << QByteArray("out=romset m1 is bad\nout=romset m2 is good\n")
        << "ROMs checked: 1 game: 1 bad.";
    QTest::newRow("all good, none found")
        << QStringList{"m1", "m2", "m3", "m4"}
        << QByteArray("out=romset m1 is good\nout=romset m2 is good\n")
        << "ROMs checked: 4 games: 2 good, 2 not found.";
}

// The end of a check tells how many of the games it checked are of each
// kind (a set MAME names besides them is not counted); kinds with none are
// left out.
void LaunchTest::romCheckEndsWithItsCounts() {
    QFETCH(QStringList, machines);
    QFETCH(QByteArray, answer);
    QFETCH(QString, told);
    // So many other machines of their letter that they are asked by name.
    QByteArray listed;
    for (int i = 0; i < 30; ++i)
        listed += "out=mz" + QByteArray::number(i) + " \"M\"\n";
    const QString folder = m_dir->filePath("check");
    QVERIFY(InstallStandInMame(folder, "when=-showconfig\nout=rompath roms\nwhen=-listfull\n" +
                                           listed + "when=-verifyroms\n" + answer));
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    Mame mame(*fs, m_dir->path());
    mame.SetPath(QDir::toNativeSeparators(StandInProgram(folder)));
    RomCheck check(mame, *fs, m_dir->path());
    QSignalSpy finished(&check, &RomCheck::finished);
    QSignalSpy failed(&check, &RomCheck::failed);
    check.Start(machines, QString());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed[0][0].toString()));
    QCOMPARE(finished[0][0].toString(), told);
}

void LaunchTest::romFolderFilesStampAsEachFile_data() {
    QTest::addColumn<QStringList>("files"); // in folder A ("B/..." in folder B), a link "->"
    QTest::newRow("an archive") << QStringList{"pacman.zip"};
    QTest::newRow("a 7z archive") << QStringList{"pacman.7z"};
    QTest::newRow("a folder") << QStringList{"pacman/"};
    QTest::newRow("the first of them") << QStringList{"pacman.7z", "pacman/", "pacman.zip"};
    QTest::newRow("none, others") << QStringList{"puckman.zip", "PACMAN.ZIP"};
    QTest::newRow("in the second folder") << QStringList{"B/pacman.zip"};
    QTest::newRow("in both") << QStringList{"pacman.7z", "B/pacman/"};
    QTest::newRow("a link to an archive") << QStringList{"other.zip", "pacman.zip->other.zip"};
    QTest::newRow("a link to nothing") << QStringList{"pacman.zip->gone.zip", "pacman.7z"};
}

// The stamps of every game taken with each folder listed once are those
// taken file by file, whatever the folders hold; a folder that is not there
// has nothing in it.
void LaunchTest::romFolderFilesStampAsEachFile() {
    QFETCH(QStringList, files);
    const QString a = m_dir->filePath("stampsA"), b = m_dir->filePath("stampsB");
    QDir(a).removeRecursively();
    QDir(b).removeRecursively();
    QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
    for (const QString& file : files) {
        const QString folder = file.startsWith(u"B/") ? b : a;
        const QString name = file.startsWith(u"B/") ? file.mid(2) : file;
        if (name.contains(u"->"))
            QVERIFY(QFile::link(name.section(QStringLiteral("->"), 1),
                                folder + u'/' + name.section(QStringLiteral("->"), 0, 0)));
        else if (name.endsWith(u'/'))
            QVERIFY(QDir().mkpath(folder + u'/' + name));
        else
            WriteBytes(folder + u'/' + name, name.toUtf8());
    }
    const QStringList folders{a, b + u'/', m_dir->filePath("stampsNone")};
    const RomFolderFiles listed(folders);
    for (const QString& machine : {QStringLiteral("pacman"), QStringLiteral("puckman")})
        QCOMPARE(listed.Stamp(machine), RomFilesStamp(machine, folders));
    QVERIFY(listed.Stamp("pacman") != RomFilesStamp("pacman", {}));
}

void LaunchTest::romAuditCacheIsTheProgramsOwn() {
    const QString cache = RomAuditCachePath(m_dir->path());
    QCOMPARE(QFileInfo(cache).fileName(), QStringLiteral("zarvel.romaudit"));
    WriteBytes(host("MAME/pacman.zip"), "zip");
    QHash<QString, RomVerdict> verdicts = ParseVerifyRoms(kVerifyOutput, {"pacman", "puckman"});
    verdicts["pacman"].stamp = RomFilesStamp("pacman", {host("MAME")});
    QVERIFY(SaveRomAudit(cache, MameIdentity::Of(host("MAME/MAME.EXE")), verdicts).ok);
    const auto loaded = LoadRomAudit(cache, MameIdentity::Of(host("MAME/MAME.EXE")));
    QCOMPARE(loaded.size(), verdicts.size()); // all that MAME named
    QCOMPARE(loaded["pacman"].state, RomState::Bad);
    QCOMPARE(loaded["pacman"].details, verdicts["pacman"].details); // with its line breaks
    QCOMPARE(loaded["pacman"].stamp, RomFilesStamp("pacman", {host("MAME")}));
    // Another archive: another stamp. Another MAME: nothing is taken.
    QTest::qWait(20);
    WriteBytes(host("MAME/pacman.zip"), "another zip");
    QVERIFY(loaded["pacman"].stamp != RomFilesStamp("pacman", {host("MAME")}));
    QVERIFY(LoadRomAudit(cache, MameIdentity::Of(host("MAME.EXE"))).isEmpty());
    // One bit flipped in MAME's words ("OOT FOUND"): no verdicts, rather
    // than wrong ones.
    QByteArray flipped = ReadBytes(cache);
    const qsizetype n = flipped.indexOf("NOT FOUND");
    flipped[n] = char(flipped[n] ^ 1);
    WriteBytes(cache, flipped);
    QVERIFY(LoadRomAudit(cache, MameIdentity::Of(host("MAME/MAME.EXE"))).isEmpty());
    WriteBytes(cache, "damaged");
    QVERIFY(LoadRomAudit(cache, MameIdentity::Of(host("MAME/MAME.EXE"))).isEmpty());
}

// MAME upgraded in place while Zarvel runs: the old MAME's verdicts are not
// the new one's. They are never saved under the new program's stamp (so a
// restart does not take them as the new MAME's), and the next check asks the
// new MAME about their games again.
void LaunchTest::mameReplacedInPlaceIsAskedAgain() {
    const QString calls = m_dir->filePath("calls.txt");
    const QString folder = m_dir->filePath("check");
    // MAME's list holds so many machines beside alpha and beta that they
    // are asked by their names.
    QByteArray listed = "out=alpha \"A\"\nout=beta \"B\"\n";
    for (int i = 0; i < 10; ++i)
        listed += "out=aa" + QByteArray::number(i) + " \"A\"\nout=bb" + QByteArray::number(i) +
                  " \"B\"\n";
    const auto instructions = [&calls, &listed](const QByteArray& alpha) {
        return "record=" + calls.toUtf8() +
               "\nwhen=-showconfig\nout=rompath roms\nwhen=-listfull\n" + listed +
               "when=-verifyroms\nout=romset alpha is " + alpha + "\nout=romset beta is good";
    };
    QVERIFY(InstallStandInMame(folder, instructions("good")));
    const QString program = StandInProgram(folder);
    const QString kept = m_dir->filePath("kept");
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    const auto check = [&](RomCheck& rom, const QStringList& machines) {
        QSignalSpy finished(&rom, &RomCheck::finished);
        rom.Start(machines, QString());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QVERIFY2(!finished[0][0].toString().isEmpty(), "the check failed");
    };
    // The last -verifyroms call's machines, as the stand-in recorded them.
    const auto lastAsked = [&calls] {
        const QList<QByteArray> lines = ConsoleText(ReadBytes(calls)).split('\n');
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            if (lines[i].startsWith("-verifyroms"))
                return QString::fromUtf8(lines[i].mid(12));
        return QString();
    };
    {
        Mame mame(*fs, kept);
        mame.SetPath(QDir::toNativeSeparators(program));
        RomCheck rom(mame, *fs, kept);
        check(rom, {"alpha"});
        QCOMPARE(rom.VerdictFor("alpha").state, RomState::Good);

        // The new MAME is put over the old one and says alpha is bad.
        QVERIFY(ReplaceInPlace(program));
        WriteBytes(folder + "/stand-in.txt", instructions("bad"));
        check(rom, {"beta"});
        QCOMPARE(lastAsked(), QStringLiteral("beta"));
        QCOMPARE(rom.VerdictFor("beta").state, RomState::Good);
    }
    // Started again: what the old MAME said is not taken as the new one's.
    Mame mame(*fs, kept);
    mame.SetPath(QDir::toNativeSeparators(program));
    RomCheck rom(mame, *fs, kept);
    rom.LoadKept();
    QCOMPARE(rom.VerdictFor("beta").state, RomState::Good);
    QCOMPARE(rom.VerdictFor("alpha").state, RomState::Unchecked);
    check(rom, {"alpha", "beta"});
    QCOMPARE(lastAsked(), QStringLiteral("alpha"));
    QCOMPARE(rom.VerdictFor("alpha").state, RomState::Bad);
}

void LaunchTest::realMameVerifiesRoms() {
    // Debian's MAME on a ROM folder of one wrong archive: pacman is bad
    // (its parent's files missing too), an absent set is bad, a name that is
    // no machine is said to be none.
    if (!QFileInfo("/usr/games/mame").isExecutable())
        QSKIP(kNoRealMame);
    const QString roms = m_dir->filePath("roms");
    QDir().mkpath(roms + "/pacman");
    WriteBytes(roms + "/pacman/pacman.6e", "not a rom");
    QProcess mame;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_dir->path());
    mame.setProcessEnvironment(env);
    const QStringList asked = {"pacman", "mspacman", "zzzznotamachine"};
    mame.start("/usr/games/mame", QStringList{"-rompath", roms, "-verifyroms"} + asked);
    QVERIFY(mame.waitForFinished(60000));
    // Names that are no machine are said on standard error.
    const auto verdicts =
        ParseVerifyRoms(mame.readAllStandardOutput() + mame.readAllStandardError(), asked);
    QCOMPARE(verdicts.value("pacman").state, RomState::Bad);
    QVERIFY(verdicts.value("pacman").details.contains("NOT FOUND"));
    QCOMPARE(verdicts.value("mspacman").state, RomState::Bad);
    QCOMPARE(verdicts.value("zzzznotamachine").state, RomState::NotAMachine);
}

// Auto Scan and the picker list MAME's folders on the work pool: the call
// returns before the listing, whose games come from the event loop; a scan
// whose asker or object is gone by then adds and hands on nothing.
void LaunchTest::scansListOffTheWindowsThread() {
    auto fs = makeFs();
    Catalogue c(m_clock);
    Mame mame(*fs, m_dir->path());
    mame.SetPath("C:\\MAME\\MAME.EXE");
    auto scan = std::make_unique<GameScan>(mame, *fs, m_messages, c);
    QSignalSpy scanned(scan.get(), &GameScan::scanned);
    scan->Start();
    QVERIFY(scan->IsWaiting());
    QCOMPARE(c.Count(), 0);
    QTRY_COMPARE(scanned.size(), 1);
    QCOMPARE(scanned[0][0].value<qsizetype>(), 2);
    QCOMPARE(Directories(c), QStringList({"ABC|ABC|", "XYZ|XYZ|"}));
    QVERIFY(!scan->IsWaiting());

    QDir().mkpath(host("MAME/NEW"));
    QObject picker;
    std::optional<QStringList> listed;
    scan->FindNew(
        &picker, [&](const QStringList& names) { listed = names; }, [] {});
    QVERIFY(!listed);
    QTRY_VERIFY(listed.has_value());
    QCOMPARE(*listed, QStringList({"NEW"}));

    // Gone while the folders are listed.
    auto gonePicker = std::make_unique<QObject>();
    bool handedOn = false;
    scan->FindNew(
        gonePicker.get(), [&](const QStringList&) { handedOn = true; }, [] {});
    gonePicker.reset();
    scan->Start();
    scan.reset();
    QTest::qWait(100);
    QVERIFY(!handedOn);
    QCOMPARE(c.Count(), 2);
    QVERIFY(m_messages.shown.isEmpty());
}

void LaunchTest::romStampsLeaveTheLoopTurning_data() {
    QTest::addColumn<QString>("ending");
    QTest::newRow("taken to the end") << "end";
    QTest::newRow("stopped while they are taken") << "stop";
    QTest::newRow("its object gone while they are taken") << "gone";
}

// Before MAME is asked, the check takes the stamps of every game's files
// (45,294 games in a generated ROM folder here, a tenth under Wine) on the work pool: the event
// loop turns meanwhile (a timer of no interval ticks at each turn; taken on
// the window's thread, even in slices, it would tick a few dozen times at
// most). Stop, or the check's end with its object, ends them at once: MAME
// is not asked, and nothing comes of them after.
void LaunchTest::romStampsLeaveTheLoopTurning() {
    QFETCH(QString, ending);
    const QString calls = m_dir->filePath("calls.txt");
    const QString folder = m_dir->filePath("stamps");
    QVERIFY(InstallStandInMame(folder, "when=-showconfig\nout=rompath roms\nwhen=-listfull\n"
                                       "out=g00000 \"G\"\nwhen=-verifyroms\nrecord=" +
                                           calls.toUtf8() + "\nsleep=60000"));
    QVERIFY(QDir().mkpath(folder + "/roms"));
    QStringList machines;
#ifdef _WIN32
    // Wine makes and looks up files through its server, a hundred times
    // slower: a tenth of the collection still takes many turns of the loop.
    const int count = 4529;
#else
    const int count = 45294;
#endif
    for (int i = 0; i < count; ++i) {
        machines << QStringLiteral("g%1").arg(i, 5, 10, QChar(u'0'));
        if (i % 3 == 0)
            WriteBytes(folder + "/roms/" + machines.back() + ".zip", "");
    }
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    Mame mame(*fs, m_dir->path());
#ifdef _WIN32
    mame.SetPath(QDir::toNativeSeparators(folder + "/mame.exe"));
#else
    mame.SetPath(folder + "/mame");
#endif
    auto check = std::make_unique<RomCheck>(mame, *fs, m_dir->path());
    int ticks = 0, ticksAtStart = -1;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(0);
    qsizetype total = 0;
    QStringList told;
    connect(check.get(), &RomCheck::progress, this, [&](qsizetype, qsizetype all) { total = all; });
    connect(check.get(), &RomCheck::finished, this, [&](const QString& text) { told << text; });
    // MAME has told its folders and machines: the stamps are being taken.
    connect(&mame, &Mame::idle, this, [&] {
        ticksAtStart = ticks;
        if (ending == "stop")
            check->Stop();
        if (ending == "gone")
            check.reset();
    });
    check->Start(machines, QString());
    QTRY_VERIFY_WITH_TIMEOUT(ticksAtStart >= 0, 20000);
    if (ending == "end") {
        QTRY_COMPARE_WITH_TIMEOUT(total, machines.size(), 20000);
        QVERIFY2(ticks - ticksAtStart >= 100, qPrintable(QString::number(ticks - ticksAtStart)));
        check->Stop();
        return;
    }
    QCOMPARE(told, ending == "stop"
                       ? QStringList({"ROM check stopped; what MAME said so far is kept."})
                       : QStringList());
    QTest::qWait(500);
    QCOMPARE(total, 0);
    QCOMPARE(told.size(), ending == "stop" ? 1 : 0);
    QVERIFY(!QFileInfo::exists(calls)); // MAME was not asked
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // mameOutlivesZarvel: start one game in the MAME folder of drive C: and
    // end without waiting.
    if (qEnvironmentVariableIsSet("ZARVEL_LAUNCH_CHILD")) {
        const QString cDrive = qEnvironmentVariable("ZARVEL_LAUNCH_CHILD");
        const std::unique_ptr<FileSystem> fs = StartingFileSystem(cDrive);
        QTemporaryDir dir;
        Settings settings(dir.filePath("Z.INI"));
        OptionSchema options(settings);
        FixedClock clock;
        RecordingMessages messages;
        Catalogue c(clock);
        c.AddGame("Game", "ABC", "");
        c.SetSelectedIndex(0);
        RunSelectedGame(MameFolderIn(cDrive) + "\\MAME.EXE", *fs, messages, c, options);
        return messages.shown.isEmpty() ? 0 : 1;
    }
    // questionEndsWhenZarvelIsKilled: ask MAME, and be killed once MAME and
    // its child run.
    if (qEnvironmentVariableIsSet("ZARVEL_QUESTION_CHILD")) {
        // (Killed, it leaves nothing of its own behind: its files are the
        // test's.)
        const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
        const QString pids = qEnvironmentVariable("ZARVEL_QUESTION_PIDS");
        Mame mame(*fs, QFileInfo(pids).absolutePath() + "/Z.INI");
        mame.SetPath(qEnvironmentVariable("ZARVEL_QUESTION_CHILD"));
        mame.Prepare(Mame::NeedConfig, &mame, [](Mame::Outcome) {});
        if (!QTest::qWaitFor([&] { return Pids(pids).size() == 2; }, 20000))
            return 1;
#ifdef _WIN32
        TerminateProcess(GetCurrentProcess(), 9);
#else
        ::kill(::getpid(), SIGKILL);
#endif
    }
    LaunchTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_launch.moc"
