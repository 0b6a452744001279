#include "platform/count_text.h"
#include "platform/crc32.h"
#include "platform/dos_file_system.h"
#include "platform/file_read.h"
#include "platform/program_run.h"
#include "platform/run_then.h"
#include "platform/translations.h"
#include "platform/win_file_system.h"
#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#ifdef _WIN32
#include <windows.h>
#endif

// The drive layer of Linux: on Windows the system's own drives stand in
// (the windows* tests).
#ifdef _WIN32
#define LINUX_DRIVE_LAYER() QSKIP("the Linux drive layer; Windows has drives of its own")
#else
#define LINUX_DRIVE_LAYER() (void)0
#endif

using namespace zarvel;
using namespace zarvel::test;

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void currentDriveFromWorkingFolder();
    void toHostPath_data();
    void toHostPath();
    void toDosPath();
    void drivesAndFolders();
    void findFileName();
    void listFolder();
    void attributes();
    void splitCommandLine_data();
    void splitCommandLine();
    void startProgram();
    void startFailures();
    void quoteWindowsArgument_data();
    void quoteWindowsArgument();
    void windowsDrivesAndFolders();
    void windowsListingAndAttributes();
    void windowsStartProgram();
    void readWithASizeLimit_data();
    void readWithASizeLimit();
    void countsInTheUsersLanguage_data();
    void countsInTheUsersLanguage();
    void crc32AsZipComputesIt_data();
    void crc32AsZipComputesIt();
    void runThenDeliversOnTheContextsThread();
    void runThenDropsTheResultOfAGoneContext_data();
    void runThenDropsTheResultOfAGoneContext();
    void runThenManyTasks();
    void runThenEndsWithTheProgram();

private:
    QString host(const QString& rel) const { return m_dir->filePath("c/" + rel); }
    void mkdir(const QString& rel) { QVERIFY(QDir().mkpath(host(rel))); }
    void touch(const QString& rel, const QByteArray& content = {}) {
        WriteBytes(host(rel), content);
    }
    DosFileSystem makeFs(const QString& cwd = {}) {
        return DosFileSystem({{u'C', m_dir->filePath("c")}, {u'D', m_dir->filePath("d")}},
                             cwd.isEmpty() ? m_dir->filePath("c") : cwd);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void PlatformTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    mkdir("MAME/ABC");
    mkdir("MAME/abc");
    mkdir("MAME/Xyz");
    mkdir("MAME/.hidden");
    touch("MAME/mame.exe");
    touch("MAME/README.TXT");
    touch("MAME/.secret");
    QDir().mkpath(m_dir->filePath("d"));
}

void PlatformTest::currentDriveFromWorkingFolder() {
    LINUX_DRIVE_LAYER();
    QCOMPARE(makeFs(host("MAME")).CurrentDirectory(), QStringLiteral("C:\\MAME"));
    QCOMPARE(makeFs(m_dir->filePath("d")).CurrentDirectory(), QStringLiteral("D:\\"));
    DosFileSystem plain({}, QStringLiteral("/tmp"));
    QCOMPARE(plain.CurrentDirectory(), QStringLiteral("Z:\\tmp"));
    QCOMPARE(plain.ToHostPath("Z:\\"), QStringLiteral("/"));
}

void PlatformTest::toHostPath_data() {
    QTest::addColumn<QString>("dos");
    QTest::addColumn<QString>("hostRel"); // below c/, or "!" for no host path
    QTest::newRow("exact") << "C:\\MAME\\ABC"
                           << "MAME/ABC";
    QTest::newRow("exact lower wins") << "C:\\MAME\\abc"
                                      << "MAME/abc";
    QTest::newRow("first sorted match") << "C:\\mame\\Abc"
                                        << "MAME/ABC";
    QTest::newRow("case-insensitive file") << "c:\\MAME\\MAME.EXE"
                                           << "MAME/mame.exe";
    QTest::newRow("forward slashes") << "C:/MAME/xyz"
                                     << "MAME/Xyz";
    QTest::newRow("dot and dotdot") << "C:\\MAME\\.\\ABC\\..\\Xyz"
                                    << "MAME/Xyz";
    QTest::newRow("never above the drive") << "C:\\..\\..\\MAME"
                                           << "MAME";
    QTest::newRow("missing keeps its name") << "C:\\MAME\\NEW\\File.bmp"
                                            << "MAME/NEW/File.bmp";
    QTest::newRow("no drive: current drive") << "\\MAME\\ABC"
                                             << "MAME/ABC";
    QTest::newRow("relative to current folder") << "MAME\\ABC"
                                                << "MAME/ABC";
    QTest::newRow("unmapped drive") << "Q:\\MAME"
                                    << "!";
    QTest::newRow("not a drive") << "/o"
                                 << "";
}

void PlatformTest::toHostPath() {
    LINUX_DRIVE_LAYER();
    QFETCH(QString, dos);
    QFETCH(QString, hostRel);
    const DosFileSystem fs = makeFs();
    if (hostRel == u"!")
        QCOMPARE(fs.ToHostPath(dos), QString());
    else
        QCOMPARE(fs.ToHostPath(dos), hostRel.isEmpty() ? m_dir->filePath("c/o") : host(hostRel));
}

void PlatformTest::toDosPath() {
    LINUX_DRIVE_LAYER();
    const DosFileSystem fs = makeFs();
    QCOMPARE(fs.ToDosPath(host("MAME/mame.exe")), QStringLiteral("C:\\MAME\\mame.exe"));
    QCOMPARE(fs.ToDosPath(m_dir->filePath("d/x.bmp")), QStringLiteral("D:\\x.bmp"));
    QCOMPARE(fs.ToDosPath("/usr/games/mame"), QStringLiteral("Z:\\usr\\games\\mame"));
}

void PlatformTest::drivesAndFolders() {
    LINUX_DRIVE_LAYER();
    DosFileSystem fs = makeFs();
    QVERIFY(!fs.ChangeDrive("Q:"));
    QCOMPARE(fs.CurrentDirectory(), QStringLiteral("C:\\"));
    QVERIFY(fs.ChangeDirectory("\\mame\\"));
    QCOMPARE(fs.CurrentDirectory(), QStringLiteral("C:\\MAME"));
    QCOMPARE(fs.CurrentHostFolder(), host("MAME"));
    QVERIFY(!fs.ChangeDirectory("\\NOPE\\"));
    QCOMPARE(fs.CurrentDirectory(), QStringLiteral("C:\\MAME"));
    // Each drive keeps its own current folder.
    QVERIFY(fs.ChangeDrive("z"));
    QVERIFY(fs.ChangeDirectory("\\tmp"));
    QVERIFY(fs.ChangeDrive("C:"));
    QCOMPARE(fs.CurrentDirectory(), QStringLiteral("C:\\MAME"));
    QVERIFY(fs.ChangeDirectory("ABC"));
    QCOMPARE(fs.CurrentDirectory(), QStringLiteral("C:\\MAME\\ABC"));
}

void PlatformTest::findFileName() {
    LINUX_DRIVE_LAYER();
    DosFileSystem fs = makeFs();
    QCOMPARE(fs.FindFileName("C:\\MAME\\MAME.EXE"), QStringLiteral("mame.exe"));
    QCOMPARE(fs.FindFileName("C:\\MAME\\README.TXT"), QStringLiteral("README.TXT"));
    QCOMPARE(fs.FindFileName("C:\\MAME\\ABC"), QString());
    QCOMPARE(fs.FindFileName("C:\\MAME\\.secret"), QString());
    QCOMPARE(fs.FindFileName("C:\\MAME\\GONE.EXE"), QString());
    QCOMPARE(fs.FindFileName(""), QString());
}

void PlatformTest::listFolder() {
    LINUX_DRIVE_LAYER();
    DosFileSystem fs = makeFs();
    const auto listing = [&](const QString& folder, bool directories) {
        QStringList out;
        const auto entries = fs.ListFolder(folder, directories);
        for (const FolderEntry& e : *entries)
            out << e.name + (e.folder == std::optional<bool>(true) ? "/" : e.folder ? "" : "?");
        out.sort();
        return out;
    };
    QCOMPARE(listing("C:\\MAME\\", true),
             QStringList({"../", "./", "ABC/", "README.TXT", "Xyz/", "abc/", "mame.exe"}));
    QCOMPARE(listing("C:\\MAME\\", false), QStringList({"../", "./", "README.TXT", "mame.exe"}));
    QCOMPARE(listing("C:\\", true), QStringList({"MAME/"}));
    QVERIFY(!fs.ListFolder("C:\\NOPE\\", true));
    // A host name with a backslash has no DOS form and is passed over; a
    // link that leads nowhere cannot tell its kind.
    mkdir("MAME/a\\b");
    QVERIFY(QFile::link(host("gone"), host("MAME/dangling")));
    const QStringList names = listing("C:\\MAME\\", true);
    QVERIFY(!names.contains("a\\b/"));
    QVERIFY(names.contains("dangling?"));
}

void PlatformTest::attributes() {
    LINUX_DRIVE_LAYER();
    DosFileSystem fs = makeFs();
    QVERIFY(*fs.Attributes("C:\\MAME\\ABC") & AttrDirectory);
    QVERIFY(!(*fs.Attributes("C:\\MAME\\README.TXT") & AttrDirectory));
    QVERIFY(*fs.Attributes("C:\\MAME\\.hidden") & AttrHidden);
    QVERIFY(!fs.Attributes("C:\\MAME\\GONE"));
    QVERIFY(QFile::link(host("MAME/ABC"), host("MAME/LINKED")));
    QVERIFY(*fs.Attributes("C:\\MAME\\LINKED") & AttrDirectory);
}

void PlatformTest::splitCommandLine_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("plain") << "mame abc " << QStringList({"mame", "abc"});
    QTest::newRow("runs of blanks")
        << "mame  abc \t-number  3 " << QStringList({"mame", "abc", "-number", "3"});
    QTest::newRow("leading blanks") << "  mame" << QStringList({"mame"});
    QTest::newRow("quoted blanks") << "mame -rompath \".;/a b/roms\" x"
                                   << QStringList({"mame", "-rompath", ".;/a b/roms", "x"});
    QTest::newRow("empty quotes") << "mame \"\" x" << QStringList({"mame", "", "x"});
    QTest::newRow("shell text stays text") << "mame $(id);x" << QStringList({"mame", "$(id);x"});
    QTest::newRow("empty") << "   " << QStringList();
}

void PlatformTest::splitCommandLine() {
    QFETCH(QString, command);
    QFETCH(QStringList, parts);
    QCOMPARE(SplitCommandLine(command), parts);
}

void PlatformTest::startProgram() {
    LINUX_DRIVE_LAYER();
    // The program is found in the current folder without regard to case,
    // gets the words of the command as arguments and the current folder as
    // its working folder.
    const QString out = m_dir->filePath("out.txt");
    touch("MAME/MAME", "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"[$a]\"; done; } > '" +
                           out.toUtf8() + "'\n");
    QFile::setPermissions(host("MAME/MAME"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    DosFileSystem fs = makeFs();
    QVERIFY(fs.ChangeDirectory("\\MAME\\"));
    const StartResult started = fs.StartProgram("mame abc  -number  3 $(touch x) ");
    QVERIFY2(started.ok, qPrintable(started.reason));
    QTRY_VERIFY(QFileInfo(out).size() > 0);
    QTRY_COMPARE(QString::fromUtf8(ReadBytes(out)).split(u'\n', Qt::SkipEmptyParts),
                 QStringList({QFileInfo(host("MAME")).canonicalFilePath(), "[abc]", "[-number]",
                              "[3]", "[$(touch]", "[x)]"}));
}

void PlatformTest::startFailures() {
    LINUX_DRIVE_LAYER();
    DosFileSystem fs = makeFs();
    QVERIFY(fs.ChangeDirectory("\\MAME\\"));
    const StartResult missing = fs.StartProgram("zarvel-no-such-program abc");
    QVERIFY(!missing.ok);
    QVERIFY(missing.reason.contains("zarvel-no-such-program"));
    // A file that is not executable is no program.
    touch("MAME/notexec", "#!/bin/sh\n");
    QVERIFY(!fs.StartProgram("notexec").ok);
    QVERIFY(!fs.StartProgram("   ").ok);
}

void PlatformTest::quoteWindowsArgument_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "pacman"
                           << "pacman";
    QTest::newRow("path") << "C:\\MAME\\roms"
                          << "C:\\MAME\\roms";
    QTest::newRow("blank") << "C:\\My Games"
                           << "\"C:\\My Games\"";
    QTest::newRow("empty") << ""
                           << "\"\"";
    QTest::newRow("quote") << "a\"b"
                           << "\"a\\\"b\"";
    QTest::newRow("backslash before quote") << "a\\\"b"
                                            << "\"a\\\\\\\"b\"";
    QTest::newRow("trailing backslash") << "C:\\My Games\\"
                                        << "\"C:\\My Games\\\\\"";
}

void PlatformTest::quoteWindowsArgument() {
    QFETCH(QString, argument);
    QFETCH(QString, quoted);
    QCOMPARE(QuoteWindowsArgument(argument), quoted);
}

#ifdef _WIN32
#define WINDOWS_ONLY() (void)0
#else
#define WINDOWS_ONLY() QSKIP("Windows' own file system")
#endif

void PlatformTest::windowsDrivesAndFolders() {
    WINDOWS_ONLY();
#ifdef _WIN32
    // Wine maps C: to its prefix and Z: to the Linux root; Windows has C:.
    const QString folder = QDir::toNativeSeparators(m_dir->filePath("c/MAME"));
    const QChar drive = folder[0].toUpper();
    const QString saved = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(saved); });
    WinFileSystem fs;
    QVERIFY(fs.ChangeDrive(QString(drive)));
    QVERIFY(fs.ChangeDirectory(folder));
    QCOMPARE(fs.CurrentDirectory().toUpper(), folder.toUpper());
    QVERIFY(fs.ChangeDirectory("ABC")); // relative to the current folder
    QCOMPARE(fs.CurrentDirectory().toUpper(), (folder + "\\ABC").toUpper());
    QVERIFY(!fs.ChangeDirectory(folder + "\\NOPE"));
    QVERIFY(fs.ChangeDirectory("")); // C:MAME.EXE names the current folder
    QCOMPARE(fs.CurrentDirectory().toUpper(), (folder + "\\ABC").toUpper());
    // A drive letter that names no drive is refused; so is a word.
    QChar unused;
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'Y'; letter > 'D'; --letter)
        if (!(drives & (1u << (letter - 'A')))) {
            unused = QChar(letter);
            break;
        }
    if (!unused.isNull())
        QVERIFY(!fs.ChangeDrive(QString(unused) + ":"));
    QVERIFY(!fs.ChangeDrive(""));
    // Each drive keeps its own current folder.
    const QChar other = drive == u'C' ? u'Z' : u'C';
    if (!(drives & (1u << (other.unicode() - 'A'))))
        QSKIP("only one drive here");
    QVERIFY(fs.ChangeDrive(QString(other)));
    QCOMPARE(fs.CurrentDirectory().left(1).toUpper(), QString(other));
    QVERIFY(fs.ChangeDrive(QString(drive)));
    QCOMPARE(fs.CurrentDirectory().toUpper(), (folder + "\\ABC").toUpper());
#endif
}

void PlatformTest::windowsListingAndAttributes() {
    WINDOWS_ONLY();
#ifdef _WIN32
    const auto setAttributes = [&](const QString& rel, DWORD bits) {
        const std::wstring name = QDir::toNativeSeparators(host(rel)).toStdWString();
        QVERIFY(SetFileAttributesW(name.c_str(), GetFileAttributesW(name.c_str()) | bits));
    };
    touch("MAME/HIDDEN.ZIP");
    touch("MAME/SYSTEM.ZIP");
    touch("MAME/LOCKED.ZIP");
    setAttributes("MAME/HIDDEN.ZIP", FILE_ATTRIBUTE_HIDDEN);
    setAttributes("MAME/SYSTEM.ZIP", FILE_ATTRIBUTE_SYSTEM);
    setAttributes("MAME/LOCKED.ZIP", FILE_ATTRIBUTE_READONLY);
    WinFileSystem fs;
    const QString folder = QDir::toNativeSeparators(host("MAME"));
    const auto listing = [&](bool directories) {
        QStringList out;
        const auto entries = fs.ListFolder(folder, directories);
        for (const FolderEntry& e : entries.value_or(QList<FolderEntry>()))
            out << e.name + (e.folder == std::optional<bool>(true) ? "/" : "");
        out.sort(Qt::CaseInsensitive);
        return out;
    };
    // Hidden and system files are left out; one folder ABC, as Windows
    // keeps one of the two names that differ in case only. Names beginning
    // with a dot are no hidden files on Windows.
    const QStringList all = listing(true);
    QVERIFY2(!all.contains("HIDDEN.ZIP") && !all.contains("SYSTEM.ZIP"), qPrintable(all.join(',')));
    QVERIFY2(all.contains("LOCKED.ZIP") && all.contains("./") && all.contains("../") &&
                 all.contains("Xyz/") && all.contains("mame.exe"),
             qPrintable(all.join(',')));
    QVERIFY(!listing(false).contains("Xyz/"));
    QVERIFY(!fs.ListFolder(folder + "\\NOPE", true));
    // The name as it is stored, whatever case the path gives it.
    QCOMPARE(fs.FindFileName(folder + "\\MAME.EXE"), QStringLiteral("mame.exe"));
    QCOMPARE(fs.FindFileName(folder + "\\HIDDEN.ZIP"), QString());
    QCOMPARE(fs.FindFileName(folder + "\\ABC"), QString());
    QCOMPARE(fs.FindFileName(folder + "\\GONE.EXE"), QString());
    // Attribute bits as the system gives them.
    QVERIFY(*fs.Attributes(folder + "\\ABC") & AttrDirectory);
    QVERIFY(*fs.Attributes(folder + "\\HIDDEN.ZIP") & AttrHidden);
    QVERIFY(*fs.Attributes(folder + "\\SYSTEM.ZIP") & AttrSystem);
    QVERIFY(*fs.Attributes(folder + "\\LOCKED.ZIP") & AttrReadOnly);
    QVERIFY(!(*fs.Attributes(folder + "\\README.TXT") & AttrDirectory));
    QVERIFY(!fs.Attributes(folder + "\\GONE"));
    QCOMPARE(fs.ToDosPath(host("MAME/mame.exe")), folder + "\\mame.exe");
    for (const char* rel : {"MAME/HIDDEN.ZIP", "MAME/SYSTEM.ZIP", "MAME/LOCKED.ZIP"})
        SetFileAttributesW(QDir::toNativeSeparators(host(rel)).toStdWString().c_str(),
                           FILE_ATTRIBUTE_NORMAL);
#endif
}

void PlatformTest::windowsStartProgram() {
    WINDOWS_ONLY();
#ifdef _WIN32
    // mame in the current folder, with .exe added; a mame.exe beside this
    // program (which CreateProcess would look in first) is not the one.
    const QString record = m_dir->filePath("record.txt");
    QFile::remove(host("MAME/mame.exe"));
    QVERIFY(InstallStandInMame(host("MAME"), "record=" + record.toUtf8() + "\nout=said\nexit=3"));
    QVERIFY(InstallStandInMame(QCoreApplication::applicationDirPath(), "exit=7"));
    const QString saved = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(saved); });
    WinFileSystem fs;
    QVERIFY(fs.ChangeDirectory(QDir::toNativeSeparators(host("MAME"))));
    const StartResult started = fs.StartProgram("mame abc  -number  3 \"a b\" %PATH%");
    QVERIFY2(started.ok, qPrintable(started.reason));
    QVERIFY(started.run);
    std::optional<ProgramEnd> seen;
    connect(started.run, &ProgramRun::ended, this, [&](const ProgramEnd& e) { seen = e; });
    QTRY_VERIFY_WITH_TIMEOUT(seen.has_value(), 10000);
    const ProgramEnd end = *seen;
    QCOMPARE(end.exitCode, 3);
    QVERIFY(!end.crashed);
    QCOMPARE(ConsoleText(end.output), QByteArray("said\n"));
    // Words are split at blanks outside quotes, and nothing is expanded.
    QCOMPARE(ConsoleText(ReadBytes(record)),
             QDir::toNativeSeparators(QFileInfo(host("MAME")).canonicalFilePath()).toUtf8() +
                 "\nabc -number 3 a b %PATH%\n");
    const StartResult missing = fs.StartProgram("zarvel-no-such-program abc");
    QVERIFY(!missing.ok);
    QVERIFY(missing.reason.contains("zarvel-no-such-program"));
#endif
}

void PlatformTest::readWithASizeLimit_data() {
    QTest::addColumn<QString>("file"); // a host path; empty: a file in the test's folder
    QTest::addColumn<qint64>("size");  // the bytes written to it
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("read");
    QTest::newRow("no limit") << QString() << qint64(100000) << kAnyFileSize << true;
    QTest::newRow("at the limit") << QString() << qint64(100000) << qint64(100000) << true;
    QTest::newRow("a byte over") << QString() << qint64(100001) << qint64(100000) << false;
    QTest::newRow("empty") << QString() << qint64(0) << qint64(0) << true;
    // A file whose size the system gives as 0 and which yields more.
    QTest::newRow("more than its size says")
        << "/proc/self/maps" << qint64(0) << qint64(64) << false;
}

// A file larger than the limit is refused, whether its size says so or it
// proves larger as it is read; nothing of it is handed back.
void PlatformTest::readWithASizeLimit() {
    QFETCH(QString, file);
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QFETCH(bool, read);
    QString path = file;
    if (file.isEmpty()) {
        path = m_dir->filePath("file");
        WriteBytes(path, QByteArray(qsizetype(size), 'z'));
    } else {
#ifdef _WIN32
        QSKIP("/proc, whose files give no size, is Linux's");
#endif
        if (!QFileInfo(path).isFile())
            QSKIP("no /proc here");
    }
    const FileRead got = ReadRegularFile(path, limit);
    QCOMPARE(got.outcome == FileRead::Outcome::Read, read);
    if (read) {
        QCOMPARE(got.bytes.size(), size);
    } else {
        QCOMPARE(got.outcome, FileRead::Outcome::Refused);
        QVERIFY(got.bytes.isEmpty());
        // The limit is shown in the user's number format.
        QVERIFY2(got.result.reason.contains(QLocale().toString(limit)),
                 qPrintable(got.result.reason));
    }
}

void PlatformTest::countsInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("games");
    QTest::newRow("none") << "en" << qint64(0) << "0 games";
    QTest::newRow("one") << "en" << qint64(1) << "1 game";
    QTest::newRow("two") << "en" << qint64(2) << "2 games";
    QTest::newRow("just under a thousand") << "en" << qint64(999) << "999 games";
    QTest::newRow("MAME's list") << "en" << qint64(45294) << "45,294 games";
    QTest::newRow("millions") << "en" << qint64(1234567) << "1,234,567 games";
    QTest::newRow("German, one") << "de" << qint64(1) << "1 Spiel";
    QTest::newRow("German, MAME's list") << "de" << qint64(45294) << "45.294 Spiele";
    QTest::newRow("French, none") << "fr" << qint64(0) << "0 jeu";
    QTest::newRow("French, MAME's list")
        << "fr" << qint64(45294) << QString::fromUtf8("45\u202f294 jeux");
    QTest::newRow("Spanish, MAME's list") << "es" << qint64(45294) << "45.294 juegos";
}

// Counts are said in the user's language, with its plural forms and its
// thousands separator.
void PlatformTest::countsInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(qint64, n);
    QFETCH(QString, games);
    InstallTranslations(language, true);
    const QString text = GamesText(n);
    InstallTranslations(QStringLiteral("en"), true);
    QCOMPARE(text, games);
}

void PlatformTest::crc32AsZipComputesIt_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("crc");
    QTest::newRow("nothing") << QByteArray() << 0u;
    QTest::newRow("the check string") << QByteArray("123456789") << 0xCBF43926u;
    QTest::newRow("a sentence") << QByteArray("The quick brown fox jumps over the lazy dog")
                                << 0x414FA339u;
    QTest::newRow("every byte value") << [] {
        QByteArray all;
        for (int value = 0; value < 256; ++value)
            all += char(value);
        return all;
    }() << 0x29058C73u;
}

// The values zlib's crc32() and every ZIP archive give.
void PlatformTest::crc32AsZipComputesIt() {
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, crc);
    QCOMPARE(Crc32(bytes), crc);
}

// The task runs on a thread of the pool while the caller's event loop goes
// on; its result comes to the context's thread, also when that is not the
// caller's.
void PlatformTest::runThenDeliversOnTheContextsThread() {
    QSemaphore started, go;
    QObject here;
    std::optional<std::pair<int, QThread*>> got;
    QThread* taskThread = nullptr;
    RunThen(
        [&] {
            taskThread = QThread::currentThread();
            started.release();
            go.acquire(); // runs on until the caller lets it end
            return 42;
        },
        &here,
        [&](int value) {
            got = {value, QThread::currentThread()};
        });
    QVERIFY(started.tryAcquire(1, 10000));
    QVERIFY(taskThread != QThread::currentThread());
    QTest::qWait(20); // the caller's loop turns; nothing comes yet
    QVERIFY(!got);
    go.release();
    QTRY_VERIFY(got.has_value());
    QCOMPARE(got->first, 42);
    QCOMPARE(got->second, QThread::currentThread());

    // A context on a thread of its own gets it there.
    QThread other;
    other.start();
    QObject there;
    there.moveToThread(&other);
    std::atomic<QThread*> deliveredOn = nullptr;
    RunThen([] { return QStringLiteral("text"); }, &there,
            [&](const QString& text) {
                if (text == u"text")
                    deliveredOn = QThread::currentThread();
            });
    QTRY_COMPARE(deliveredOn.load(), &other);
    other.quit();
    other.wait();
}

void PlatformTest::runThenDropsTheResultOfAGoneContext_data() {
    QTest::addColumn<bool>("whileRunning"); // else: its result on the way
    QTest::newRow("gone while the task runs") << true;
    QTest::newRow("gone while its result is on the way") << false;
}

// Nothing runs for a context destroyed before its result arrives, and the
// copies the task took go with it.
void PlatformTest::runThenDropsTheResultOfAGoneContext() {
    QFETCH(bool, whileRunning);
    QSemaphore started, go, ended;
    auto context = std::make_unique<QObject>();
    auto copy = std::make_shared<QString>(QStringLiteral("held"));
    const std::weak_ptr<QString> held = copy;
    bool delivered = false;
    RunThen(
        [copy = std::move(copy), &started, &go, &ended] {
            started.release();
            go.acquire();
            ended.release();
            return copy->size();
        },
        context.get(), [&delivered](qsizetype) { delivered = true; });
    QVERIFY(started.tryAcquire(1, 10000));
    if (whileRunning)
        context.reset();
    go.release();
    QVERIFY(ended.tryAcquire(1, 10000));
    // The task's copy goes on the pool's thread, before its result is sent
    // (waited for without letting the event loop deliver that result).
    for (int waited = 0; waited < 10000 && !held.expired(); ++waited)
        QThread::msleep(1);
    QVERIFY(held.expired());
    context.reset();
    QTest::qWait(50); // the loop turns: the result would come now
    QVERIFY(!delivered);
}

// Many tasks at once: each result comes once, to its own context, whatever
// the order the pool ends them in; those of a destroyed context do not come.
void PlatformTest::runThenManyTasks() {
    constexpr int kTasks = 1000;
    QObject kept;
    auto gone = std::make_unique<QObject>();
    QList<int> results;
    int droppedDelivered = 0;
    for (int i = 0; i < kTasks; ++i) {
        if (i % 2 == 0)
            RunThen([i] { return i; }, &kept, [&results](int value) { results << value; });
        else
            RunThen([i] { return i; }, gone.get(),
                    [&droppedDelivered](int) { ++droppedDelivered; });
    }
    gone.reset();
    QTRY_COMPARE(results.size(), kTasks / 2);
    std::sort(results.begin(), results.end());
    for (int i = 0; i < kTasks / 2; ++i)
        QCOMPARE(results[i], 2 * i);
    QTest::qWait(20);
    QCOMPARE(results.size(), kTasks / 2);
    QCOMPARE(droppedDelivered, 0);
}

// At the program's end the tasks not begun are dropped and the running
// ones waited for: none runs after it.
void PlatformTest::runThenEndsWithTheProgram() {
    QObject context;
    std::atomic<int> ran = 0;
    int delivered = 0;
    for (int i = 0; i < 200; ++i)
        RunThen(
            [&ran] {
                QThread::msleep(1);
                return ++ran;
            },
            &context, [&delivered](int) { ++delivered; });
    FinishRunThenWork();
    const int ranAtTheEnd = ran;
    QTest::qWait(50);
    QCOMPARE(ran.load(), ranAtTheEnd);
    // What ended before is still delivered; the pool takes new work.
    QTRY_COMPARE(delivered, ranAtTheEnd);
    bool again = false;
    RunThen([] { return true; }, &context, [&again](bool value) { again = value; });
    QTRY_VERIFY(again);
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
