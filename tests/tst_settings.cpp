/*
 * Tests the settings store on real files: reading and writing INI entries byte for byte, choosing
 * where the settings file and the cache live, and creating the first settings file. A typical test
 * writes raw bytes into a fresh temporary folder, opens a Settings on that path, acts through it,
 * then compares the bytes on disk and the values read back. Batch and group writes are measured
 * against a run of single writes, which serves as the reference. Tests that change file flags,
 * mounts or environment variables undo that themselves, since later tests run in the same process.
 */
#include "platform/file_stamp.h"
#include "settings/record.h"
#include "settings/settings.h"
#include "settings/settings_place.h"
#include "test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace zarvel;
using namespace zarvel::test;

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void settingsPlace_data();
    void settingsPlace();
    void userCacheFolder_data();
    void userCacheFolder();
    void installedSettingsAreMadeFromTheSample();
    void largeFilesAreWrittenAsEncodedAtOnce_data();
    void largeFilesAreWrittenAsEncodedAtOnce();
    void iniFilePath_data();
    void iniFilePath();
    void read_data();
    void read();
    void readMissingFileOrFolder();
    void readValueCutAt511Characters();
    void readHugeAndOddFiles();
    void write_data();
    void write();
    void writeRefusesForgedLines_data();
    void writeRefusesForgedLines();
    void writeKeepsEncoding_data();
    void writeKeepsEncoding();
    void writeSwitchesToUtf8WhenNeeded();
    void unchangedWritesLeaveTheFile_data();
    void unchangedWritesLeaveTheFile();
    void groupGivesSameBytesAsSingleWrites();
    void linesGiveSameBytesAsSingleWrites_data();
    void linesGiveSameBytesAsSingleWrites();
    void loneSurrogateAtEndOfFile();
    void entriesInOnePassMatchOneByOne_data();
    void entriesInOnePassMatchOneByOne();
    void failedWriteLeavesFileIntact();
    void failedWriteOnFullDisk();
    void writeThroughSymlinkKeepsPermissions();
    void readSeesChangesMadeByOthers();
    void iniTool();

private:
    // Only joins the name to the temporary folder; nothing is created, so a test that needs the
    // file must write it first.
    QString path(const QString& name = QStringLiteral("ZARVEL.INI")) const {
        return m_dir->filePath(name);
    }
    // Empty until init() has run, so path() may only be called from within a test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before every test function and again for every data row, so no row sees files
// left by another. Assigning the new folder destroys the previous QTemporaryDir, which deletes its
// folder.
void SettingsTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
}

void SettingsTest::iniFilePath_data() {
    QTest::addColumn<QString>("exe");
    // The separator is a column so that Windows paths can be checked on Linux and the other way
    // round.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << "C:\\EMU\\LAUNCH.EXE"
                            << "\\"
                            << "C:\\EMU\\LAUNCH.INI";
    QTest::newRow("root") << "D:\\LAUNCH.EXE"
                          << "\\"
                          << "D:\\LAUNCH.INI";
    // A name without an extension gets .INI added, while in the next row only the part after the
    // last dot is exchanged: zarvel.bin.exe becomes zarvel.bin.INI.
    QTest::newRow("linux") << "/opt/zarvel/zarvel"
                           << "/"
                           << "/opt/zarvel/zarvel.INI";
    QTest::newRow("dots in name") << "/opt/z/zarvel.bin.exe"
                                  << "/"
                                  << "/opt/z/zarvel.bin.INI";
}

void SettingsTest::iniFilePath() {
    QFETCH(QString, exe);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(IniFilePathFor(exe, separator[0]), expected);
}

void SettingsTest::read_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    // "END" in this column means that the entry was not found; ReadIniEntry returns that word
    // instead of an error.
    QTest::addColumn<QString>("entry");
    QTest::newRow("plain") << QByteArray("[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n") << "Setup"
                           << "MAMEPath"
                           << "C:\\MAME\\MAME.EXE";
    // An empty value is a found entry and must stay distinct from the "END" of an absent key.
    QTest::newRow("empty value") << QByteArray("[S]\nk=\n") << "S"
                                 << "k"
                                 << "";
    QTest::newRow("missing key") << QByteArray("[S]\nk=1\n") << "S"
                                 << "j"
                                 << "END";
    QTest::newRow("missing section") << QByteArray("[S]\nk=1\n") << "T"
                                     << "k"
                                     << "END";
    QTest::newRow("names ignore case") << QByteArray("[setup]\nmamepath=x\n") << "SETUP"
                                       << "MAMEPath"
                                       << "x";
    // Names are compared four characters at a time: case is ignored in
    // every position, for letters past ASCII too, and only for letters.
    QTest::newRow("long names ignore case")
        << QByteArray("[MameOptions]\nROMPATH_FOR_ALL=x\n") << "mameoptions"
        << "rompath_for_ALL"
        << "x";
    QTest::newRow("first and last letters ignore case") << QByteArray("[S]\nZOOMA=1\n") << "S"
                                                        << "zooma"
                                                        << "1";
    // The file spells the names with capital umlauts and the lookup uses small ones, so folding
    // only A to Z would miss both the section and the key.
    QTest::newRow("letters past ASCII ignore case")
        << QByteArray("[\xC3\x84RGER]\nSCHL\xC3\x9CSSEL9=1\n") << QString::fromUtf8("\xC3\xA4rger")
        << QString::fromUtf8("schl\xC3\xBCssel9") << "1";
    QTest::newRow("numbered keys differ in one digit")
        << QByteArray("[S]\nITEM10=a\nITEM11=b\n") << "S"
        << "item11"
        << "b";
    // The backtick (0x60) and @ (0x40) differ in just the bit that separates small from capital
    // letters. Case folding that ignores this bit for every character would wrongly match them;
    // the { and [ of the next row are such a pair too.
    QTest::newRow("signs beside letters keep their case") << QByteArray("[S]\n`KEY=1\n") << "S"
                                                          << "@KEY"
                                                          << "END";
    QTest::newRow("brackets beside letters keep their case") << QByteArray("[S]\nx{ab=2\n") << "S"
                                                             << "X[AB"
                                                             << "END";
    // Blanks are trimmed at the ends only: the tab between v and w is part of the value. What
    // follows the ] of the header is ignored.
    QTest::newRow("tabs inside lines") << QByteArray("[S]\t;x\n\tk\t=\tv\tw\t\r\nj=2") << "S"
                                       << "k"
                                       << "v\tw";
    QTest::newRow("blanks around names and value") << QByteArray("[ S ]\n  k\t=  v w  \n") << "S"
                                                   << "k"
                                                   << "v w";
    // The enclosing quotes go first and the blanks inside them are trimmed as well, so quoting
    // does not preserve leading or trailing blanks.
    QTest::newRow("double quotes") << QByteArray("[S]\nk=\"  a b \"\n") << "S"
                                   << "k"
                                   << "a b";
    QTest::newRow("single quotes") << QByteArray("[S]\nk='x'\n") << "S"
                                   << "k"
                                   << "x";
    // Quotes are removed only as a matching pair; a double quote closed by a single one stays in
    // the value.
    QTest::newRow("unmatched quotes kept") << QByteArray("[S]\nk=\"x'\n") << "S"
                                           << "k"
                                           << "\"x'";
    QTest::newRow("comment line") << QByteArray("[S]\n ;k=1\n") << "S"
                                  << "k"
                                  << "END";
    QTest::newRow("semicolon inside value") << QByteArray("[S]\nk=a;b;c\n") << "S"
                                            << "k"
                                            << "a;b;c";
    QTest::newRow("hash is text") << QByteArray("[S]\n#k=1\n") << "S"
                                  << "#k"
                                  << "1";
    // The first ] ends the name, so the section is "S" and not "S] junk".
    QTest::newRow("text after header") << QByteArray("[S] junk]\nk=1\n") << "S"
                                       << "k"
                                       << "1";
    // Without a ] the rest of the line is the section name.
    QTest::newRow("header without bracket") << QByteArray("[S\nk=1\n") << "S"
                                            << "k"
                                            << "1";
    // The first line naming the key decides, even when it has no = and thus no value. The search
    // does not go on to k=1.
    QTest::newRow("key without = hides later value") << QByteArray("[S]\nk\nk=1\n") << "S"
                                                     << "k"
                                                     << "END";
    // Sections of the same name are not merged: j exists only in the second one and is therefore
    // not found.
    QTest::newRow("first section wins") << QByteArray("[S]\nk=1\n[s]\nk=2\nj=3\n") << "S"
                                        << "j"
                                        << "END";
    QTest::newRow("first key wins") << QByteArray("[S]\nk=1\nK=2\n") << "S"
                                    << "k"
                                    << "1";
    QTest::newRow("keys before any section") << QByteArray("k=1\n[S]\n") << "S"
                                             << "k"
                                             << "END";
    QTest::newRow("CR line ends") << QByteArray("[S]\rk=1\rj=2\r") << "S"
                                  << "j"
                                  << "2";
    QTest::newRow("mixed line ends") << QByteArray("[S]\r\nk=1\nj=2\rl=3") << "S"
                                     << "l"
                                     << "3";
    // The length is given because the constructor would otherwise stop at the NUL: 4 bytes for the
    // header line, 5 for k=a, NUL and b, and 1 for the line end make 10.
    QTest::newRow("NUL is a character") << QByteArray("[S]\nk=a\0b\n", 10) << "S"
                                        << "k" << QString::fromLatin1("a\0b", 3);
    // The byte-order mark must be skipped, or the first line would not begin with [ and the
    // section would be lost.
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF[Setup]\nk=\xC3\xA9t\xC3\xA9\n")
                               << "Setup"
                               << "k" << QString::fromUtf8("\xC3\xA9t\xC3\xA9");
    // 0xE9 followed by a blank is not valid UTF-8, so the bytes are taken as Windows-1252, where
    // 0xE9 is é and 0x80 is the euro sign.
    QTest::newRow("Windows-1252") << QByteArray("[S]\nk=Caf\xE9 \x80\n") << "S"
                                  << "k" << QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC");
    // Two bytes of mark and ten characters of two bytes each make the length of 22.
    QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\xE9\0\r\0\n\0", 22)
                              << "S"
                              << "k" << QString::fromUtf8("\xC3\xA9");
    QTest::newRow("blank lines") << QByteArray("\n\n[S]\n\n\nk=1\n\n") << "S"
                                 << "k"
                                 << "1";
    QTest::newRow("garbage") << QByteArray("\x01\x02[\xff\xfe\x00=\n=\n[", 11) << "S"
                             << "k"
                             << "END";
}

void SettingsTest::read() {
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, entry);
    WriteBytes(path(), content);
    Settings settings(path());
    QCOMPARE(settings.ReadIniEntry(section, key), entry);
    // ReadIniValue is for callers that need no difference between an absent and an empty entry:
    // "END" becomes an empty string.
    QCOMPARE(settings.ReadIniValue(section, key), entry == u"END" ? QString() : entry);
}

void SettingsTest::readMissingFileOrFolder() {
    // Opening a Settings on a path with no file is allowed; the absence shows only as "END" on
    // reading.
    Settings missing(path());
    QCOMPARE(missing.ReadIniEntry("Setup", "MAMEPath"), QStringLiteral("END"));
    QCOMPARE(missing.ReadIniValue("Setup", "MAMEPath"), QString());

    // A folder bearing the name of a settings file must read like an absent file.
    QDir(m_dir->path()).mkdir("FOLDER.INI");
    Settings folder(path("FOLDER.INI"));
    QCOMPARE(folder.ReadIniEntry("Setup", "MAMEPath"), QStringLiteral("END"));

    WriteBytes(path(), "[S]\nk=END\nj=End\n");
    Settings s(path());
    // A stored value "END" cannot be told from an absent entry. The comparison is exact, so "End"
    // is an ordinary value.
    QCOMPARE(s.ReadIniEntry("S", "k"), QStringLiteral("END"));
    QCOMPARE(s.ReadIniValue("S", "k"), QString());
    QCOMPARE(s.ReadIniValue("S", "j"), QStringLiteral("End"));
}

void SettingsTest::readValueCutAt511Characters() {
    // 600 ASCII characters, then 600 two-byte and 600 four-byte characters:
    // each reads as its first 511 characters, none split.
    const QString ascii(600, u'a');
    const QString latin(600, QChar(0xE9));
    QString emoji;
    for (int i = 0; i < 600; ++i)
        emoji += QString::fromUtf8("\xF0\x9F\x8E\xAE");
    // The value of d is 510 x, three blanks and a y, 514 characters in all. The first 511 are the
    // x and one blank, and the trim brings that down to 510.
    WriteBytes(path(), "[S]\na=" + ascii.toUtf8() + "\nb=" + latin.toUtf8() +
                           "\nc=" + emoji.toUtf8() + "\nd=" + QByteArray(510, 'x') + "   y\n");
    Settings s(path());
    QCOMPARE(s.ReadIniEntry("S", "a"), ascii.left(511));
    QCOMPARE(s.ReadIniEntry("S", "b"), latin.left(511));
    // Each emoji takes two UTF-16 units in a QString, so 511 characters are 1022 units. Counting
    // units instead would return only half as many and split a pair.
    QCOMPARE(s.ReadIniEntry("S", "c"), emoji.left(511 * 2));
    // Cut inside a run of blanks: the program's trim removes them.
    QCOMPARE(s.ReadIniEntry("S", "d"), QString(510, u'x'));
}

void SettingsTest::readHugeAndOddFiles() {
    // A line of a megabyte and a file of 50 MB read without trouble.
    QByteArray big = "[S]\nlong=" + QByteArray(1 << 20, 'L') + "\n";
    const QByteArray filler = "; " + QByteArray(98, 'f') + "\n";
    // The filler puts section T behind some 50 MB of comment lines, so finding it means going
    // through the whole file.
    while (big.size() < 50 * 1024 * 1024)
        big += filler;
    big += "[T]\nk=found\n";
    WriteBytes(path(), big);
    Settings s(path());
    QCOMPARE(s.ReadIniEntry("S", "long").size(), 511);
    QCOMPARE(s.ReadIniEntry("T", "k"), QStringLiteral("found"));
    QVERIFY(s.WriteIniValue("T", "k", "again"));
    QCOMPARE(s.ReadIniEntry("T", "k"), QStringLiteral("again"));
    // "found" and "again" are both five bytes long, so replacing one with the other must leave the
    // size unchanged.
    QCOMPARE(ReadBytes(path()).size(), big.size() - 5 + 5);

    WriteBytes(path(), QByteArray());
    QCOMPARE(Settings(path()).ReadIniEntry("S", "k"), QStringLiteral("END"));
}

void SettingsTest::write_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    // The null QByteArray in the first column means that no file exists beforehand. A file made
    // from nothing gets CRLF line ends.
    QTest::newRow("new file") << QByteArray() << "Setup"
                              << "MAMEPath"
                              << "C:\\MAME\\MAME.EXE"
                              << QByteArray("[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n");
    QTest::newRow("empty value") << QByteArray() << "Setup"
                                 << "MAMEPath"
                                 << "" << QByteArray("[Setup]\r\nMAMEPath=\r\n");
    // The key is found regardless of case, but its line is rewritten with the caller's spelling
    // and without blanks: "  k = old  " becomes "K=new". The k in section B is left alone.
    QTest::newRow("replace keeps everything else")
        << QByteArray("; top\n\n[A]\n  k = old  \n; c\nx=1\n[B]\nk=2\n") << "a"
        << "K"
        << "new" << QByteArray("; top\n\n[A]\nK=new\n; c\nx=1\n[B]\nk=2\n");
    // Line ends belong to their lines: replacing j keeps its lone CR although the first line ends
    // in CRLF.
    QTest::newRow("replace keeps its line end") << QByteArray("[A]\r\nk=1\nj=2\r") << "A"
                                                << "j"
                                                << "3" << QByteArray("[A]\r\nk=1\nj=3\r");
    // The line that reading would find first is the one replaced. Changing k=1 instead would leave
    // the new value hidden behind the bare k.
    QTest::newRow("replace a line without =") << QByteArray("[A]\nk\nk=1\n") << "A"
                                              << "k"
                                              << "2" << QByteArray("[A]\nk=2\nk=1\n");
    // The insertion point is right after the last key line, ahead of the blank line and the note,
    // so a comment standing before the next section stays next to it.
    QTest::newRow("new key after the last key")
        << QByteArray("[A]\r\nk=1\r\n\r\n; note\r\n[B]\r\n") << "A"
        << "j"
        << "2" << QByteArray("[A]\r\nk=1\r\nj=2\r\n\r\n; note\r\n[B]\r\n");
    // The new line ends in LF as the header does, not in the CRLF of the line just above it.
    QTest::newRow("new key takes the first line's line end")
        << QByteArray("[A]\nk=1\r\n") << "A"
        << "j"
        << "2" << QByteArray("[A]\nk=1\r\nj=2\n");
    // The old last line gets a break so the two do not run together, and the new last line stays
    // without one, as the file had it.
    QTest::newRow("new key at the end without line break") << QByteArray("[A]\nk=1") << "A"
                                                           << "j"
                                                           << "2" << QByteArray("[A]\nk=1\nj=2");
    QTest::newRow("new key in an empty section") << QByteArray("[A]\n[B]\n") << "A"
                                                 << "j"
                                                 << "2" << QByteArray("[A]\nj=2\n[B]\n");
    QTest::newRow("new section at the end") << QByteArray("[A]\nk=1\n") << "B"
                                            << "j"
                                            << "2" << QByteArray("[A]\nk=1\n[B]\nj=2\n");
    // A new section, unlike a new key, ends with a line break even where the file had none.
    QTest::newRow("new section, no final line break")
        << QByteArray("[A]\r\nk=1") << "B"
        << "j"
        << "2" << QByteArray("[A]\r\nk=1\r\n[B]\r\nj=2\r\n");
    // Writing follows the reading rule that the first section of a name counts. Changing j in the
    // second one would have no effect on later reads.
    QTest::newRow("second section of a name is not written")
        << QByteArray("[A]\nk=1\n[a]\nj=1\n") << "A"
        << "j"
        << "2" << QByteArray("[A]\nk=1\nj=2\n[a]\nj=1\n");
    QTest::newRow("other bytes in Windows-1252 stay") << QByteArray("[A]\nd=Caf\xE9\nk=1\n") << "A"
                                                      << "k"
                                                      << "2" << QByteArray("[A]\nd=Caf\xE9\nk=2\n");
}

void SettingsTest::write() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    // isNull, not isEmpty: a null array leaves the file absent, whereas an empty one would create
    // a file of zero bytes.
    if (!before.isNull())
        WriteBytes(path(), before);
    Settings s(path());
    QVERIFY(s.WriteIniValue(section, key, value));
    QCOMPARE(ReadBytes(path()), after);
    // Writing and reading must agree on which line counts, so the value is read back through the
    // same object that wrote it.
    QCOMPARE(s.ReadIniEntry(section, key), value);
}

void SettingsTest::writeRefusesForgedLines_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Written as it stands, this value would become three lines and set MAMEPath in a section of
    // its own.
    QTest::newRow("LF in value") << "Games"
                                 << "ITEM0"
                                 << "a\n[Setup]\nMAMEPath=evil";
    QTest::newRow("CR in value") << "Games"
                                 << "ITEM0"
                                 << "a\rb";
    // Half a surrogate pair is refused in a section name. In a value it is accepted, as
    // loneSurrogateAtEndOfFile shows.
    QTest::newRow("unpaired surrogate in section") << QString(QChar(0xDC00)) << "k"
                                                   << "v";
    QTest::newRow("LF in key") << "Games"
                               << "k\nx"
                               << "v";
    QTest::newRow("CR in section") << "Ga\rmes"
                                   << "k"
                                   << "v";
    // A line a=b=v would read back as key "a" with the value "b=v", so the entry could not be
    // found again under its own name.
    QTest::newRow("= in key") << "Games"
                              << "a=b"
                              << "v";
    // The header [A]B] would read back as section "A", since the first ] ends the name.
    QTest::newRow("] in section") << "A]B"
                                  << "k"
                                  << "v";
    // A line starting with ; is a comment, so such a key could be written but not read.
    QTest::newRow("comment key") << "Games"
                                 << ";k"
                                 << "v";
    // The key is a single blank, which trimming reduces to nothing.
    QTest::newRow("empty key") << "Games"
                               << " "
                               << "v";
}

void SettingsTest::writeRefusesForgedLines() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QByteArray before = "[Games]\r\nITEM0=END\r\n";
    WriteBytes(path(), before);
    Settings s(path());
    const WriteResult result = s.WriteIniValue(section, key, value);
    QVERIFY(!result.ok);
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(ReadBytes(path()), before);

    // Inside a group the refusal fails the whole group.
    SettingsWriteGroup group(s);
    // This write is valid by itself and must still not reach the file, because the next one in the
    // group is refused. The results of the single calls are left unchecked here; the commit
    // reports the failure.
    s.WriteIniValue("Games", "ITEM0", "fine;FINE;");
    s.WriteIniValue(section, key, value);
    QVERIFY(!group.Commit().ok);
    QCOMPARE(ReadBytes(path()), before);
}

void SettingsTest::writeKeepsEncoding_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // The same ü is added in each row and must come out in the file's own encoding: C3 BC in
    // UTF-8, FC in Windows-1252 and FC 00 in UTF-16LE.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF[A]\nk=\xC3\xA9\n")
                                    << QByteArray("\xEF\xBB\xBF[A]\nk=\xC3\xA9\nn=\xC3\xBC\n");
    QTest::newRow("Windows-1252") << QByteArray("[A]\nk=\xE9\n")
                                  << QByteArray("[A]\nk=\xE9\nn=\xFC\n");
    // The lengths count the two-byte mark and two bytes per character: four characters make 10,
    // and the four added for the new line make 18.
    QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE[\0A\0]\0\n\0", 10)
                              << QByteArray("\xFF\xFE[\0A\0]\0\n\0n\0=\0\xFC\0\n\0", 18);
}

void SettingsTest::writeKeepsEncoding() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    WriteBytes(path(), before);
    Settings s(path());
    QVERIFY(s.WriteIniValue("A", "n", QString(QChar(0xFC))));
    QCOMPARE(ReadBytes(path()), after);
}

void SettingsTest::writeSwitchesToUtf8WhenNeeded() {
    // A character Windows-1252 cannot hold moves the whole file to UTF-8.
    WriteBytes(path(), "[A]\nk=Caf\xE9 \x80\n");
    Settings s(path());
    const QString game = QString::fromUtf8("\xE3\x83\x91\xE3\x83\x83\xE3\x82\xAF");
    QVERIFY(s.WriteIniValue("A", "n", game));
    // The old text is converted along with the new: E9 becomes C3 A9 and 80 becomes E2 82 AC.
    // Leaving the old bytes would mix two encodings in one file.
    QCOMPARE(ReadBytes(path()),
             QByteArray("[A]\nk=Caf\xC3\xA9 \xE2\x82\xAC\nn=") + game.toUtf8() + "\n");
    QCOMPARE(s.ReadIniEntry("A", "k"), QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
}

void SettingsTest::linesGiveSameBytesAsSingleWrites_data() {
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QStringList>("lines"); // key=value, written to section "Games"
    // "END" is written here as an ordinary value, marking the end of the ITEM list.
    const QStringList items = {"ITEM0=a;A;", "ITEM1=b;B;", "ITEM2=c;C;", "ITEM3=END"};
    QTest::newRow("no file") << QByteArray() << items;
    QTest::newRow("no section, no final line break")
        << QByteArray("[Setup]\r\nMAMEPath=x") << items;
    // Two of the four lines are present already and must not be added twice; ITEM2 and ITEM3 are
    // new.
    QTest::newRow("same lines stay")
        << QByteArray("[Games]\r\nITEM0=a;A;\r\nITEM1=b;B;\r\n") << items;
    // The keys differ in order, case, blanks and quotes, ITEM1 occurs twice, and another section
    // has an ITEM0 as well. Only the first line of each key in the first Games section may change.
    QTest::newRow("odd forms of the keys")
        << QByteArray("[games]\nitem1 = old\n; note\n  ITEM0=\"q\"\nITEM1=second\nITEM9=keep\n"
                      "[Default]\nITEM0=1\n")
        << items;
    QTest::newRow("section repeated later")
        << QByteArray("[Games]\nITEM0=x\n[Other]\nk=v\n[Games]\nITEM1=y\n") << items;
    // The second ITEM1 replaces the first, as two single writes would, so the batch must leave one
    // ITEM1 line holding "two".
    QTest::newRow("a key twice in one write")
        << QByteArray("[Games]\nITEM0=x\n") << QStringList({"ITEM1=one", "ITEM1=two", "ITEM0=z"});
    // The euro sign still fits Windows-1252 but the second character does not, so the single
    // writes change the encoding midway. The batch must end with the same bytes.
    QTest::newRow("Windows-1252 file, new text beyond it")
        << QByteArray("[Games]\nITEM0=caf\xe9\n") << QStringList({"ITEM1=\u20ac", "ITEM2=\u4e00"});
}

void SettingsTest::linesGiveSameBytesAsSingleWrites() {
    QFETCH(QByteArray, start);
    QFETCH(QStringList, lines);
    // A null start leaves the file absent for both writers, so each has to create it.
    const auto prepare = [&](const QString& name) {
        if (!start.isNull())
            WriteBytes(path(name), start);
        return path(name);
    };
    Settings one(prepare("ONE.INI"));
    IniLines batch;
    for (const QString& line : lines) {
        // Split at the first =, since a value may contain more of them.
        const qsizetype eq = line.indexOf(u'=');
        QVERIFY(one.WriteIniValue("Games", line.left(eq), line.mid(eq + 1)));
        // The views point into strings held by lines, which outlives the write below.
        batch.Add(QStringView(line).first(eq), QStringView(line).sliced(eq + 1));
    }
    Settings many(prepare("MANY.INI"));
    // The batch is moved into the call, so it must not be used afterwards.
    QVERIFY(many.WriteIniLines("Games", std::move(batch)));
    QCOMPARE(ReadBytes(path("MANY.INI")), ReadBytes(path("ONE.INI")));
    // The document kept after the write reads and writes on like the other.
    QVERIFY(one.WriteIniValue("Games", "ITEM1", "after"));
    QVERIFY(many.WriteIniValue("Games", "ITEM1", "after"));
    QCOMPARE(many.ReadIniEntry("Games", "ITEM0"), one.ReadIniEntry("Games", "ITEM0"));
    QCOMPARE(ReadBytes(path("MANY.INI")), ReadBytes(path("ONE.INI")));

    // One refused line refuses them all, and the file stays as it was.
    const QByteArray before = ReadBytes(path("MANY.INI"));
    IniLines refused;
    refused.Add(u"ITEM0", u"fine");
    refused.Add(u"ITEM1", u"two\nlines");
    const WriteResult result = many.WriteIniLines("Games", std::move(refused));
    QVERIFY(!result);
    // Part of the wording is checked, so rephrasing the refusal message means changing this test
    // too.
    QVERIFY(result.reason.contains("line break"));
    QCOMPARE(ReadBytes(path("MANY.INI")), before);
}

// Half a surrogate pair at the very end of the file is encoded as a
// whole-text encoding does it, not dropped.
void SettingsTest::loneSurrogateAtEndOfFile() {
    // There is no final line break, so the half pair becomes the last character of the file with
    // nothing after it to complete it.
    WriteBytes(path(), "[Games]\nITEM0=x");
    Settings settings(path());
    const QString lone = QStringLiteral("a") + QChar(0xD800);
    QVERIFY(settings.WriteIniValue("Games", "ITEM0", lone));
    QCOMPARE(ReadBytes(path()), "[Games]\nITEM0=" + lone.toUtf8());
}

void SettingsTest::entriesInOnePassMatchOneByOne_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("no section") << QByteArray("[Setup]\nITEM0=a\n");
    QTest::newRow("plain") << QByteArray("[Games]\nITEM0=a\nITEM1=b\nITEM2=END\nITEM3=c\n");
    // The order of the lines does not matter. ITEM3 is END once its quotes are gone, so the list
    // is a, b, c.
    QTest::newRow("keys out of order, any case, blanks")
        << QByteArray("[GAMES]\nitem2 = c\n ITEM0=  a  \nItem1=\"b \"\nITEM3='END'\n");
    QTest::newRow("first line of a key wins") << QByteArray("[Games]\nITEM0=a\nITEM0=b\n");
    // Keys are compared as text, not by the value of their digits. Only ITEM0 counts here, and the
    // list is just c.
    QTest::newRow("leading zero or sign is another key")
        << QByteArray("[Games]\nITEM00=a\nITEM+1=b\nITEM0=c\nITEM01=d\n");
    // ITEM1 has no value and so reads as "END"; c is not reached although ITEM2 exists.
    QTest::newRow("a line without = ends the list")
        << QByteArray("[Games]\nITEM0=a\nITEM1\nITEM2=c\n");
    QTest::newRow("gap ends the list") << QByteArray("[Games]\nITEM0=a\nITEM2=c\n");
    // 508 blanks and END make exactly 511 characters. The cut drops the rest, the trim drops the
    // blanks, and ITEM0 itself becomes the end of the list.
    QTest::newRow("END after the cut to 511 characters")
        << (QByteArray("[Games]\nITEM0=\"") + QByteArray(508, ' ') + "END and more\"\nITEM1=b\n");
    // The list holds one empty string: an empty value does not end it, while END with blanks
    // around it does.
    QTest::newRow("empty value is an entry") << QByteArray("[Games]\nITEM0=\nITEM1= END \n");
    // The key between the two plain ones carries a digit that is not ASCII. It must neither count
    // as ITEM1 nor end the list, which is a, c.
    QTest::newRow("other digits are not numbers")
        << QByteArray("[Games]\nITEM0=a\nITEM\xd9\xa1=b\nITEM1=c\n");
}

void SettingsTest::entriesInOnePassMatchOneByOne() {
    QFETCH(QByteArray, content);
    WriteBytes(path(), content);
    Settings settings(path());
    QStringList oneByOne;
    // Asking key by key until "END" is the reference that the single pass has to match. The loop
    // stops because each row holds only a few numbered keys.
    for (qint64 n = 0;; ++n) {
        const QString entry = settings.ReadIniEntry("Games", "ITEM" + QString::number(n));
        if (entry == "END")
            break;
        oneByOne << entry;
    }
    // Created before the entries are read and kept until the function ends, so it spans the whole
    // loop over the views. Each view is copied into a string of its own before the comparison.
    IniReadGroup snapshot(settings.file());
    QStringList onePass;
    for (const QStringView entry : settings.ReadIniEntries("Games", "ITEM"))
        onePass << entry.toString();
    QCOMPARE(onePass, oneByOne);
}

// A write of what the file holds already leaves the file alone: not
// replaced (the same file, not a new one in its place), not touched.
void SettingsTest::unchangedWritesLeaveTheFile_data() {
    QTest::addColumn<bool>("group");
    QTest::addColumn<QString>("value");
    // Whether the stamp and the bytes are expected to differ after the write.
    QTest::addColumn<bool>("replaced");
    QTest::newRow("same value") << false << "1" << false;
    QTest::newRow("same values in a group") << true << "1" << false;
    QTest::newRow("another value") << false << "2" << true;
    QTest::newRow("another value in a group") << true << "2" << true;
}

void SettingsTest::unchangedWritesLeaveTheFile() {
    QFETCH(bool, group);
    QFETCH(QString, value);
    QFETCH(bool, replaced);
    WriteBytes(path(), "[S]\r\nk=1\r\n[T]\r\nj=x\r\n");
    Settings settings(path());
    // A write before, whose parse the next write takes over.
    QVERIFY(settings.WriteIniValue("T", "i", "first"));
    // Taken after the preparing write, which itself changes the file; otherwise even the rows with
    // the same value would show a difference.
    const QByteArray content = ReadBytes(path());
    const FileStamp before = ReadExactFileStamp(path());
    if (group) {
        SettingsWriteGroup writes(settings);
        // This value is the same in both group rows, so one row has nothing to change and the
        // other mixes an unchanged entry with a changed one.
        QVERIFY(settings.WriteIniValue("T", "j", "x"));
        QVERIFY(settings.WriteIniValue("S", "k", value));
        QVERIFY(writes.Commit());
    } else {
        QVERIFY(settings.WriteIniValue("S", "k", value));
    }
    // The bytes alone could not show a needless rewrite with equal content; the stamp does.
    // Comparing with replaced tests both directions, so a write that was wrongly skipped fails as
    // well.
    QCOMPARE(ReadExactFileStamp(path()) != before, replaced);
    QCOMPARE(ReadBytes(path()) != content, replaced);
    QCOMPARE(settings.ReadIniValue("S", "k"), value);
}

void SettingsTest::groupGivesSameBytesAsSingleWrites() {
    const QByteArray start = "; "
                             "keep\r\n[Games]\r\nITEM0=b;B;\r\nITEM1=END\r\nITEM2=old\r\n[Default]"
                             "\r\nITEM0=1;x;1;1;x;-x\r\n";
    // The list replaces entries, adds one at the end of a section, writes ITEM1 twice and creates
    // a section that the next write extends. Later writes thus depend on earlier ones that are not
    // on disk yet, and ITEM0 in Default must stay untouched.
    const QList<QStringList> writes = {
        {"Setup", "MAMEPath", "C:\\MAME\\MAME.EXE"},
        {"Games", "ITEM0", "a;A;"},
        {"Games", "ITEM1", "c;C;"},
        {"Games", "ITEM2", "d;D;"},
        {"Games", "ITEM3", "END"},
        {"Games", "ITEM1", "c2;C;"},
        {"New", "k", "v"},
        {"New", "j", "w"},
    };
    WriteBytes(path("ONE.INI"), start);
    WriteBytes(path("GROUP.INI"), start);
    Settings one(path("ONE.INI"));
    for (const QStringList& w : writes)
        QVERIFY(one.WriteIniValue(w[0], w[1], w[2]));
    // Writes made through this object while the group is open report success at once, but reach
    // the file only at the commit.
    Settings grouped(path("GROUP.INI"));
    SettingsWriteGroup group(grouped);
    for (const QStringList& w : writes)
        QVERIFY(grouped.WriteIniValue(w[0], w[1], w[2]));
    QCOMPARE(ReadBytes(path("GROUP.INI")), start); // nothing written before the commit
    QVERIFY(group.Commit());
    QCOMPARE(ReadBytes(path("GROUP.INI")), ReadBytes(path("ONE.INI")));
}

void SettingsTest::failedWriteLeavesFileIntact() {
    const QByteArray before = "[Setup]\r\nMAMEPath=old\r\n";
    WriteBytes(path(), before);
    if (!SetImmutable(path(), true))
        QSKIP("chattr +i is not available here");
    Settings s(path());
    const WriteResult file = s.WriteIniValue("Setup", "MAMEPath", "new");
    // The flag comes off before any check: a failing QVERIFY returns at once, and the temporary
    // folder could not be deleted with an immutable file in it.
    SetImmutable(path(), false);
    QVERIFY(!file.ok);
    // The result names the file concerned, so a message to the user can say where the write
    // failed.
    QCOMPARE(file.path, path());
    QCOMPARE(ReadBytes(path()), before);

    // A folder that cannot be written: the file stays as it was.
    QVERIFY(SetImmutable(m_dir->path(), true));
    // The file may be written again, but nothing can be created or renamed in its folder. The
    // write has to fail rather than leave a half-written file.
    const WriteResult folder = s.WriteIniValue("Setup", "MAMEPath", "new");
    SetImmutable(m_dir->path(), false);
    QVERIFY(!folder.ok);
    QCOMPARE(ReadBytes(path()), before);

    // A folder where the file should be, and a missing folder.
    QDir(m_dir->path()).mkdir("DIR.INI");
    QVERIFY(!Settings(path("DIR.INI")).WriteIniValue("S", "k", "v").ok);
    // A write does not create folders: the absent one makes it fail, and the next line checks that
    // none was left behind.
    QVERIFY(!Settings(path("missing/Z.INI")).WriteIniValue("S", "k", "v").ok);
    QVERIFY(!QFileInfo::exists(path("missing")));
}

void SettingsTest::failedWriteOnFullDisk() {
    const QString mountPoint = path("small");
    QDir().mkpath(mountPoint);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint}) != 0)
        QSKIP("cannot mount a small tmpfs here");
    // The file lies on the small disk, so whatever the write needs beside it has to fit there as
    // well.
    const QString file = mountPoint + "/ZARVEL.INI";
    const QByteArray before = "[Games]\r\nITEM0=a;A;\r\nITEM1=END\r\n";
    WriteBytes(file, before);
    Settings s(file);
    SettingsWriteGroup group(s);
    // 2000 lines of about 73 bytes come to some 147,000 bytes, more than twice the 65,536 the disk
    // holds. The single results are ignored because the space runs out only at the commit.
    for (int i = 0; i < 2000; ++i)
        s.WriteIniValue("Games", "ITEM" + NumberText(i), QString(60, u'x') + ";X;");
    const WriteResult result = group.Commit();
    // Read before the unmount, which takes the file away, and checked after it, so a failed check
    // cannot leave the disk mounted.
    const QByteArray after = ReadBytes(file);
    QProcess::execute("umount", {mountPoint});
    QVERIFY(!result.ok);
    QCOMPARE(after, before);
}

void SettingsTest::writeThroughSymlinkKeepsPermissions() {
#ifdef _WIN32
    QSKIP("QFile::link makes a shortcut on Windows, not a link");
#endif
    const QString real = path("real.ini");
    WriteBytes(real, "[A]\nk=1\n");
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // Read back from the disk, so the comparison uses what the file system really stored and not
    // what was asked for.
    const QFile::Permissions permissions = QFile::permissions(real);
    QVERIFY(QFile::link(real, path("link.ini")));
    Settings s(path("link.ini"));
    QVERIFY(s.WriteIniValue("A", "k", "2"));
    // Putting a new file at the link's path would turn the link into a plain file and leave the
    // real one unchanged. The write must go to the target.
    QVERIFY(QFileInfo(path("link.ini")).isSymLink());
    QCOMPARE(ReadBytes(real), QByteArray("[A]\nk=2\n"));
    QCOMPARE(QFile::permissions(real), permissions);
}

void SettingsTest::readSeesChangesMadeByOthers() {
    WriteBytes(path(), "[A]\nk=1\n");
    Settings s(path());
    QCOMPARE(s.ReadIniEntry("A", "k"), QStringLiteral("1"));
    // Same size, written at once: the stamp still tells the versions apart.
    WriteBytes(path(), "[A]\nk=2\n");
    QCOMPARE(s.ReadIniEntry("A", "k"), QStringLiteral("2"));
    // Another program's save of the same size, its time set back to the one
    // this reader saw: the saved file is another file, so a write here
    // keeps the other program's value.
    const QDateTime seen = QFileInfo(path()).lastModified();
    // A second Settings object plays the other program. k=3 is as long as k=2, so the size gives
    // nothing away.
    QVERIFY(Settings(path()).WriteIniValue("A", "k", "3"));
    QFile saved(path());
    QVERIFY(saved.open(QIODevice::ReadWrite | QIODevice::ExistingOnly));
    QVERIFY(saved.setFileTime(seen, QFileDevice::FileModificationTime));
    saved.close();
    // s last read k=2. If it built this write on that old content, the 3 saved in between would be
    // lost.
    QVERIFY(s.WriteIniValue("A", "j", "4"));
    QCOMPARE(Settings(path()).ReadIniEntry("A", "k"), QStringLiteral("3"));
    // What s has read before must not outlive the file: once the file is gone, the entry is gone
    // too.
    QFile::remove(path());
    QCOMPARE(s.ReadIniEntry("A", "k"), QStringLiteral("END"));
}

void SettingsTest::iniTool() {
    const QString tool = qEnvironmentVariable("ZARVEL_INI_TOOL");
    if (tool.isEmpty())
        QSKIP("ZARVEL_INI_TOOL is not set");
    // Runs the tool to its end and returns the exit code; the output is collected only when the
    // caller passes a place for it.
    const auto run = [&](const QStringList& args, QByteArray* out = nullptr) {
        QProcess p;
        p.start(tool, args);
        p.waitForFinished();
        if (out)
            *out = ConsoleText(p.readAllStandardOutput());
        return p.exitCode();
    };
    QByteArray out;
    QCOMPARE(run({"set", path(), "Games", "ITEM0", QString::fromUtf8("Caf\xC3\xA9;CAFE;")}), 0);
    // The names are given in small letters, so this also shows that the tool looks them up
    // regardless of case.
    QCOMPARE(run({"get", path(), "games", "item0"}, &out), 0);
    QCOMPARE(out, QByteArray("Caf\xC3\xA9;CAFE;\n"));
    // An absent entry is no error for the tool: it prints END and exits with 0.
    QCOMPARE(run({"get", path(), "Games", "ITEM1"}, &out), 0);
    QCOMPARE(out, QByteArray("END\n"));
    // Too few arguments give exit code 2, while a write that is refused or fails gives 1, so a
    // script can tell the two apart.
    QCOMPARE(run({"get", path()}), 2);
    QCOMPARE(run({"set", path(), "Games", "ITEM0", "a\nb"}), 1);
    QCOMPARE(run({"set", path("missing/X.INI"), "S", "k", "v"}), 1);
}

void SettingsTest::largeFilesAreWrittenAsEncodedAtOnce_data() {
    // A file is written in slices of its text: a character of two UTF-16
    // units (an emoji) and characters of two and three bytes around where a
    // slice ends come out as whole characters, and a mark stays a mark.
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<int>("at");
    // Seven characters precede the value: "[S]", CR, LF and "k=". With at = 16376 the emoji starts
    // at offset 16383, so its two units lie on either side of 16384. The neighbouring values move
    // it, and the é and euro sign after it, step by step across that point.
    for (int at : {16370, 16374, 16375, 16376, 16377, 16378, 40000})
        QTest::addRow("emoji at %d", at) << QByteArray() << at;
    QTest::addRow("with a byte-order mark") << QByteArray("\xEF\xBB\xBF") << 16376;
}

void SettingsTest::largeFilesAreWrittenAsEncodedAtOnce() {
    QFETCH(QByteArray, mark);
    QFETCH(int, at);
    QByteArray value(at, 'a');
    value += "\xF0\x9F\x8E\xAE\xC3\xA9\xE2\x82\xAC";
    value += QByteArray(20000, 'b') + "\xF0\x9F\x8E\xAE";
    const QByteArray before = mark + "[S]\r\nk=" + value + "\r\n; a comment\r\n";
    WriteBytes(path(), before);
    Settings s(path());
    // Adding a section changes nothing in front of it, so the old content must reappear byte for
    // byte before the new lines.
    QVERIFY(s.WriteIniValue("T", "x", QString::fromUtf8("\xC3\xBC")));
    QCOMPARE(ReadBytes(path()), before + "[T]\r\nx=\xC3\xBC\r\n");
}

void SettingsTest::settingsPlace_data() {
    QTest::addColumn<QString>("folder"); // the program's, below a temporary folder
    QTest::addColumn<bool>("readOnly");  // the program's folder may not be written
    QTest::addColumn<bool>("iniBeside"); // a settings file is beside the program
    QTest::addColumn<bool>("installed"); // the user's folder holds the settings
    QTest::newRow("portable folder") << "Games/Zarvel" << false << false << false;
    QTest::newRow("settings beside the program") << "Games/Zarvel" << false << true << false;
    // A settings file beside the program keeps the place portable even though the folder cannot be
    // written; without it, the next row goes to the user's folder.
    QTest::newRow("read-only folder, settings beside") << "Games/Zarvel" << true << true << false;
    QTest::newRow("read-only program folder") << "Games/Zarvel" << true << false << true;
    // This folder is writable in the test, so its location alone makes the program count as
    // installed. In the next row not even a settings file beside it changes that.
    QTest::newRow("Program Files") << "Program Files/Zarvel" << false << false << true;
    QTest::newRow("Program Files, settings beside")
        << "Program Files/Zarvel" << false << true << true;
    QTest::newRow("a system folder (/usr/bin)") << "usr/bin" << false << false << true;
}

void SettingsTest::settingsPlace() {
    QFETCH(QString, folder);
    QFETCH(bool, readOnly);
    QFETCH(bool, iniBeside);
    QFETCH(bool, installed);
#ifdef _WIN32
    if (readOnly)
        QSKIP("a folder's read-only mark does not stop writing on Windows");
#endif
    QTemporaryDir root;
    const QString programFolder = root.filePath(folder);
    QDir().mkpath(programFolder);
#ifdef _WIN32
    const QString program = QDir::toNativeSeparators(programFolder + "/zarvel.exe");
#else
    const QString program = programFolder + "/zarvel";
#endif
    WriteBytes(program, "");
    if (iniBeside)
        WriteBytes(programFolder + "/zarvel.INI", "[Setup]\r\n");
    // Done after the files are in place, because nothing can be added to the folder afterwards.
    if (readOnly)
        QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner);
    // The guard is declared after root and so runs before root's destructor, which could not empty
    // a read-only folder. It also runs when a check returns early.
    const auto writableAgain = qScopeGuard([&] {
        QFile::setPermissions(programFolder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    const QString user = QDir::toNativeSeparators(root.filePath("config/zarvel"));
    // The system folders are passed in, so folders below the temporary one can take their part and
    // the real ones are not touched.
    const SettingsPlace place =
        ChooseSettingsPlace(program, user, {root.filePath("Program Files"), root.filePath("usr")});
    QCOMPARE(place.installed, installed);
    // Both sides are brought to forward slashes and cleaned, so only the place counts and not the
    // way the path is spelled.
    QCOMPARE(QDir::cleanPath(QDir::fromNativeSeparators(place.path)),
             QDir::cleanPath((installed ? root.filePath("config/zarvel") : programFolder) +
                             "/zarvel.INI"));
    // MAME's answers that Zarvel keeps go to the user's cache folder when
    // installed, and travel with a portable folder.
    const QString cache = QDir::toNativeSeparators(root.filePath("cache/zarvel"));
    QCOMPARE(QDir::cleanPath(QDir::fromNativeSeparators(KeptFilesFolder(place, cache))),
             QDir::cleanPath(installed ? root.filePath("cache/zarvel") : programFolder));
}

void SettingsTest::userCacheFolder_data() {
    QTest::addColumn<QByteArray>("variable"); // empty: unset
    QTest::addColumn<QString>("folder");      // below the home folder, or absolute
#ifdef _WIN32
    QTest::newRow("LOCALAPPDATA") << QByteArray("C:\\Users\\me\\AppData\\Local")
                                  << "C:\\Users\\me\\AppData\\Local\\Zarvel";
    // A relative folder in these rows is meant below the home folder; userCacheFolder() completes
    // it.
    QTest::newRow("LOCALAPPDATA unset") << QByteArray() << "AppData\\Local\\Zarvel";
#else
    QTest::newRow("XDG_CACHE_HOME") << QByteArray("/var/cache/me") << "/var/cache/me/zarvel";
    QTest::newRow("XDG_CACHE_HOME unset") << QByteArray() << ".cache/zarvel";
    // A relative XDG_CACHE_HOME is ignored, as the XDG base directory rules say.
    QTest::newRow("XDG_CACHE_HOME relative") << QByteArray("cache") << ".cache/zarvel";
#endif
}

void SettingsTest::userCacheFolder() {
    QFETCH(QByteArray, variable);
    QFETCH(QString, folder);
#ifdef _WIN32
    const char* name = "LOCALAPPDATA";
#else
    const char* name = "XDG_CACHE_HOME";
#endif
    const QByteArray before = qgetenv(name);
    // qgetenv returns an empty array both for an unset and for an empty variable. Asking
    // separately lets the guard put back exactly what was there.
    const bool wasSet = qEnvironmentVariableIsSet(name);
    // Restoring in a guard covers the early return of a failing QCOMPARE, so later tests see the
    // original environment.
    const auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv(name, before);
        else
            qunsetenv(name);
    });
    if (variable.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, variable);
    // The slashes are converted only for the question whether the path is absolute; an absolute
    // folder is then compared as the row wrote it.
    const QString expected = QDir::isAbsolutePath(QDir::fromNativeSeparators(folder))
                                 ? folder
                                 : QDir::toNativeSeparators(QDir::homePath() + u'/' + folder);
    QCOMPARE(UserCacheFolder(), expected);
}

void SettingsTest::installedSettingsAreMadeFromTheSample() {
    QTemporaryDir root;
    // None of the folders in this path exist yet, so the first call has to create them along with
    // the file.
    const SettingsPlace place{root.filePath("config/zarvel/zarvel.INI"), true};
    // The first start: the sample built into the program, writable.
    QVERIFY(MakeInstalledSettings(place, root.filePath("nothing/zarvel.INI")));
    const QByteArray made = ReadBytes(place.path);
    QVERIFY(made.contains("[Default]"));
    // A copy that came out read-only would make every later write of the user's settings fail.
    QVERIFY(QFileInfo(place.path).isWritable());
    // Its heading says where a portable and an installed Zarvel keep it.
    const QByteArray heading = made.left(made.indexOf("\n["));
    for (const char* where : {"beside its program", "~/.config/zarvel", "%APPDATA%\\Zarvel"})
        QVERIFY2(heading.contains(where), where);
    // Never again: the user's file stays as it is.
    WriteBytes(place.path, "[Setup]\r\nMAMEPath=mine\r\n");
    // Leaving an existing file alone counts as success, so this can be called at every start.
    QVERIFY(MakeInstalledSettings(place, root.filePath("nothing/zarvel.INI")));
    QCOMPARE(ReadBytes(place.path), QByteArray("[Setup]\r\nMAMEPath=mine\r\n"));
    // A settings file beside the installed program is the sample.
    const SettingsPlace other{root.filePath("other/zarvel.INI"), true};
    WriteBytes(root.filePath("beside.INI"), "[Setup]\r\nMAMEPath=theirs\r\n");
    QVERIFY(MakeInstalledSettings(other, root.filePath("beside.INI")));
    // The same call with a file at the second path takes that file's content instead of the
    // built-in sample.
    QCOMPARE(Settings(other.path).ReadIniValue("Setup", "MAMEPath"), QStringLiteral("theirs"));
}

// Unlike the APPLESS variant, this creates a QCoreApplication, though no GUI. The moc file is
// included below because the class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
