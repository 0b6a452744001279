#include "platform/dos_file_system.h"
#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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
    QFETCH(QString, dos);
    QFETCH(QString, hostRel);
    const DosFileSystem fs = makeFs();
    if (hostRel == u"!")
        QCOMPARE(fs.ToHostPath(dos), QString());
    else
        QCOMPARE(fs.ToHostPath(dos), hostRel.isEmpty() ? m_dir->filePath("c/o") : host(hostRel));
}

void PlatformTest::toDosPath() {
    const DosFileSystem fs = makeFs();
    QCOMPARE(fs.ToDosPath(host("MAME/mame.exe")), QStringLiteral("C:\\MAME\\mame.exe"));
    QCOMPARE(fs.ToDosPath(m_dir->filePath("d/x.bmp")), QStringLiteral("D:\\x.bmp"));
    QCOMPARE(fs.ToDosPath("/usr/games/mame"), QStringLiteral("Z:\\usr\\games\\mame"));
}

void PlatformTest::drivesAndFolders() {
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
    DosFileSystem fs = makeFs();
    QCOMPARE(fs.FindFileName("C:\\MAME\\MAME.EXE"), QStringLiteral("mame.exe"));
    QCOMPARE(fs.FindFileName("C:\\MAME\\README.TXT"), QStringLiteral("README.TXT"));
    QCOMPARE(fs.FindFileName("C:\\MAME\\ABC"), QString());
    QCOMPARE(fs.FindFileName("C:\\MAME\\.secret"), QString());
    QCOMPARE(fs.FindFileName("C:\\MAME\\GONE.EXE"), QString());
    QCOMPARE(fs.FindFileName(""), QString());
}

void PlatformTest::listFolder() {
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
    QTest::newRow("nothing quoted") << "mame \"a b\"" << QStringList({"mame", "\"a", "b\""});
    QTest::newRow("shell text stays text") << "mame $(id);x" << QStringList({"mame", "$(id);x"});
    QTest::newRow("empty") << "   " << QStringList();
}

void PlatformTest::splitCommandLine() {
    QFETCH(QString, command);
    QFETCH(QStringList, parts);
    QCOMPARE(SplitCommandLine(command), parts);
}

void PlatformTest::startProgram() {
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

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
