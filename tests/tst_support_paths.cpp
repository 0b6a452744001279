// Where MAME's menus find its support files (history, categories, artwork):
// the ui.ini MAME reads along its inipath, expanded as MAME expands, and
// MAME's defaults where no ui.ini names a folder.

#include "mame/mame.h"
#include "mame/mame_config.h"
#include "mame/mame_location.h"
#include "mame/support_paths.h"
#include "platform/dos_file_system.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zarvel;
using namespace zarvel::test;

namespace {

// Rows name the support folders by these numbers: the picture kinds by
// their value, and two more.
constexpr int kHistory = -1;
constexpr int kCategory = -2;

// The two numbers that are no picture kind are handled before the cast, so only real kinds reach
// it. A kind without an entry gives an empty list, which then fails against the expected folders.
QStringList FoldersOf(const SupportPaths& paths, int which) {
    if (which == kHistory)
        return paths.historyFolders;
    if (which == kCategory)
        return paths.categoryFolders;
    return paths.artworkFolders.value(static_cast<ArtworkKind>(which));
}

} // namespace

class SupportPathsTest : public QObject {
    Q_OBJECT
private slots:
    void foldersAsMameFindsThem_data();
    void foldersAsMameFindsThem();
    void unknownUntilMameTellsItsConfiguration();
    void mameTellsItsFoldersWithItsConfiguration();
};

// Each row is one MAME setup and one question about it. The folder order in expected counts, since
// the lists are compared as they stand.
void SupportPathsTest::foldersAsMameFindsThem_data() {
    // "@" in the texts is the test's own folder. program: MAME's path
    // (with "@"), or "dos:" and the path of MAME.EXE; showconfig: what MAME
    // says, with "@"; files: "path|content" pairs; which: a kind, kHistory
    // or kCategory.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("showconfig");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("expected");

    // In this setup $HOME becomes "@/home", so the first ROM folder is "@/home/mame/roms" and the
    // defaults lie beside it in "@/home/mame". The second ROM folder plays no part in the
    // defaults. The inipath has two folders, "@/home/.mame" before "@/etc", which the rows with
    // several ui.ini files rely on.
    const QByteArray debian = "rompath $HOME/mame/roms;/usr/share/games/mame/roms\n"
                              "inipath $HOME/.mame;@/etc\n"
                              "snapshot_directory $HOME/.mame/snap\n";
    const int flyer = int(ArtworkKind::Flyer);
#ifndef _WIN32
    // A MAME the system installed: MAME's defaults beside its first ROM
    // folder, where the user keeps MAME's files.
    QTest::newRow("system MAME: flyers beside the ROMs")
        << "/usr/games/mame" << debian << QStringList() << flyer
        << QStringList{"@/home/mame/flyers"};
    QTest::newRow("system MAME: cabinets in two folders")
        << "/usr/games/mame" << debian << QStringList() << int(ArtworkKind::Cabinet)
        << QStringList{"@/home/mame/cabinets", "@/home/mame/cabdevs"};
    // Three places are expected, the last being the folder itself with no name added, so a history
    // file lying loose beside the ROM folder is found too.
    QTest::newRow("system MAME: history")
        << "/usr/games/mame" << debian << QStringList() << kHistory
        << QStringList{"@/home/mame/history", "@/home/mame/dats", "@/home/mame"};
    QTest::newRow("system MAME: categories") << "/usr/games/mame" << debian << QStringList()
                                             << kCategory << QStringList{"@/home/mame/folders"};
    QTest::newRow("system MAME: artwork preview, a name with a blank")
        << "/usr/games/mame" << debian << QStringList() << int(ArtworkKind::ArtworkPreview)
        << QStringList{"@/home/mame/artwork preview", "@/home/mame/artpreview"};
    // Snapshots do not follow the rule of the other kinds: the folder comes from
    // snapshot_directory in what MAME says, not from beside the ROMs.
    QTest::newRow("snapshots where MAME saves them")
        << "/usr/games/mame" << debian << QStringList() << int(ArtworkKind::Snapshot)
        << QStringList{"@/home/.mame/snap"};
    // ui.ini's folders: variables expanded, relative ones taken from the
    // folder MAME starts in (its program's), comments and quotes as MAME
    // reads them, a byte-order mark passed over.
    const QStringList ui = {"@/home/.mame/ui.ini|\xEF\xBB\xBF# UI SEARCH PATH OPTIONS\n"
                            "flyers_directory   $HOME/art/flyers;relative/fly # mine\n"
                            "historypath        \"${DATS}/h;~/h2\"\r\n"
                            "  pcbs_directory\t~/p#cbs\n"
                            "cpanels_directory\n"};
    // The relative folder is joined to the program's folder, /usr/games, and not to the folder of
    // the ui.ini that names it.
    QTest::newRow("ui.ini: $HOME and a relative folder")
        << "/usr/games/mame" << debian << ui << flyer
        << QStringList{"@/home/art/flyers", "/usr/games/relative/fly"};
    // The quotes surround the whole list, so they have to go before it is split at the semicolon.
    // The line also ends in CR LF, and the CR may not become part of the last folder.
    QTest::newRow("ui.ini: ${VAR} and ~ in quotes")
        << "/usr/games/mame" << debian << ui << kHistory << QStringList{"@/dats/h", "@/home/h2"};
    // The # ends the value even without a blank before it: "~/p#cbs" is read as "~/p". Blanks
    // before the key and a tab after it are passed over.
    QTest::newRow("ui.ini: # ends the value")
        << "/usr/games/mame" << debian << ui << int(ArtworkKind::Pcb) << QStringList{"@/home/p"};
    QTest::newRow("ui.ini: a key without a value keeps the default")
        << "/usr/games/mame" << debian << ui << int(ArtworkKind::ControlPanel)
        << QStringList{"@/home/mame/cpanel"};
    QTest::newRow("ui.ini: a key it does not name keeps the default")
        << "/usr/games/mame" << debian << ui << int(ArtworkKind::Marquee)
        << QStringList{"@/home/mame/marquees"};
    // The files are listed here against the order of inipath, so the row passes only if the search
    // goes by inipath and stops at the first file found.
    QTest::newRow("the first ui.ini along inipath wins")
        << "/usr/games/mame" << debian
        << QStringList{"@/etc/ui.ini|titles_directory /second\n",
                       "@/home/.mame/ui.ini|titles_directory /first\n"}
        << int(ArtworkKind::Title) << QStringList{"/first"};
    QTest::newRow("a later ui.ini along inipath when the first is missing")
        << "/usr/games/mame" << debian << QStringList{"@/etc/ui.ini|titles_directory /second\n"}
        << int(ArtworkKind::Title) << QStringList{"/second"};
    // The file x inside it, with nothing in it, is what makes ui.ini a folder when the test
    // creates the paths.
    QTest::newRow("a ui.ini that is a folder is passed over")
        << "/usr/games/mame" << debian
        << QStringList{"@/home/.mame/ui.ini/x|", "@/etc/ui.ini|titles_directory /second\n"}
        << int(ArtworkKind::Title) << QStringList{"/second"};
    // A MAME the user built in a folder of their own: the defaults are
    // beside it, where MAME starts.
    QTest::newRow("MAME in the user's folder") << "@/home/mame0251/mame" << debian << QStringList()
                                               << flyer << QStringList{"@/home/mame0251/flyers"};
#endif
    // The DOS layout tells no configuration: ui.ini beside MAME.EXE (or in
    // ini/, MAME's inipath), the defaults in MAME's folder, its snapshots
    // in snap.
    QTest::newRow("DOS layout: defaults in MAME's folder")
        << "dos:@/MAME/MAME.EXE" << QByteArray() << QStringList() << flyer
        << QStringList{"@/MAME/flyers"};
    QTest::newRow("DOS layout: snapshots")
        << "dos:@/MAME/MAME.EXE" << QByteArray() << QStringList() << int(ArtworkKind::Snapshot)
        << QStringList{"@/MAME/snap"};
    // A relative folder is taken from MAME's folder even when ui.ini lies in ini/: the result is
    // "@/MAME/art/logos", not "@/MAME/ini/art/logos".
    QTest::newRow("DOS layout: ui.ini in ini")
        << "dos:@/MAME/MAME.EXE" << QByteArray()
        << QStringList{"@/MAME/ini/ui.ini|logos_directory art/logos\n"} << int(ArtworkKind::Logo)
        << QStringList{"@/MAME/art/logos"};
    QTest::newRow("DOS layout: ui.ini beside MAME.EXE first")
        << "dos:@/MAME/MAME.EXE" << QByteArray()
        << QStringList{"@/MAME/ini/ui.ini|logos_directory second\n",
                       "@/MAME/ui.ini|logos_directory first\n"}
        << int(ArtworkKind::Logo) << QStringList{"@/MAME/first"};
#ifdef _WIN32
    // The inipath "." is relative too, and means the program's folder, which is where this ui.ini
    // is put.
    QTest::newRow("Windows: %APPDATA%")
        << "@/MAME/mame.exe" << QByteArray("rompath roms\ninipath .\n")
        << QStringList{"@/MAME/ui.ini|covers_directory %APPDATA%/covers\n"}
        << int(ArtworkKind::Cover) << QStringList{"@/appdata/covers"};
    QTest::newRow("Windows: defaults in MAME's folder")
        << "@/MAME/mame.exe" << QByteArray("rompath roms\ninipath .\n") << QStringList()
        << int(ArtworkKind::Cover) << QStringList{"@/MAME/covers"};
#endif
}

void SupportPathsTest::foldersAsMameFindsThem() {
    QFETCH(QString, program);
    QFETCH(QByteArray, showconfig);
    QFETCH(QStringList, files);
    QFETCH(int, which);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString root = QDir::cleanPath(dir.path());
    // The text is taken by value because replace() changes it in place, and the rows must stay as
    // they are.
    const auto at = [&](QString text) { return text.replace(u'@', root); };
    for (const QString& file : files) {
        const QString path = at(file.section(u'|', 0, 0));
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Everything after the first bar is content, further bars included. A byte-order mark
        // inside the row's text is an ordinary character there, and toUtf8() turns it back into
        // its three bytes at the start of the file.
        WriteBytes(path, file.section(u'|', 1).toUtf8());
    }
    // The variables are handed over rather than read from the process, so the results do not
    // depend on the real home folder of whoever runs the test.
    const QHash<QString, QString> environment = {
        {"HOME", root + "/home"}, {"DATS", root + "/dats"}, {"APPDATA", root + "/appdata"}};
    MameLocation location;
    location.dosLayout = program.startsWith("dos:");
    // mid(4) drops the "dos:" mark: "dos:@/MAME/MAME.EXE" becomes MAME/MAME.EXE below the test's
    // folder. The mark goes before "@" is filled in.
    location.programPath = at(location.dosLayout ? program.mid(4) : program);
    QDir().mkpath(QFileInfo(location.programPath).absolutePath());
    MameConfig config;
    // Rows of the DOS layout have no showconfig and keep an empty configuration. The paths must be
    // known all the same, unlike in the next test, where the layout is not DOS.
    if (!showconfig.isEmpty())
        config = ParseShowConfig(at(QString::fromUtf8(showconfig)).toUtf8(),
                                 QFileInfo(location.programPath).absolutePath(), environment);
    const SupportPaths paths = FindSupportPaths(config, location, environment);
    QVERIFY(paths.known);
    QStringList wanted;
    for (const QString& folder : expected)
        wanted << at(folder);
    QCOMPARE(FoldersOf(paths, which), wanted);
}

void SupportPathsTest::unknownUntilMameTellsItsConfiguration() {
    MameLocation program;
    program.dosLayout = false;
    program.programPath = QStringLiteral("/usr/games/mame");
    // Without a configuration the defaults would be a guess: an installed MAME keeps its files
    // beside the ROMs, and where those are is only known once MAME has told it.
    QVERIFY(!FindSupportPaths(MameConfig(), program, {}).known);
    // No MAME at all: nothing is known either.
    QVERIFY(!FindSupportPaths(MameConfig(), MameLocation(), {}).known);
}

void SupportPathsTest::mameTellsItsFoldersWithItsConfiguration() {
#ifdef _WIN32
    QSKIP("MAME given by its program's path as Linux names it");
#endif
    QTemporaryDir dir;
    const QString mame = dir.filePath("mame");
    // The program put there answers -showconfig with these two lines. Both folders are relative,
    // so they are meant from the folder of the program.
    QVERIFY(InstallStandInMame(mame, "when=-showconfig\nout=rompath roms\nout=inipath ini"));
    QDir().mkpath(mame + "/ini");
    WriteBytes(mame + "/ini/ui.ini", "marquees_directory art/marquees\n");
    // Declared before m, so it is destroyed after it and outlives the object that is given it.
    DosFileSystem fs({}, QDir::rootPath());
    Mame m(fs, dir.filePath("kept"));
    m.SetPath(mame + "/mame");
    QVERIFY(!m.SupportFolders().known);
    // The spy comes before the question, so an early answer is not missed. SetPath alone leaves
    // the folders unknown, as checked just above.
    QSignalSpy known(&m, &Mame::configKnown);
    m.AskConfigQuietly();
    QVERIFY(known.wait(10000));
    const SupportPaths paths = m.SupportFolders();
    QVERIFY(paths.known);
    // One folder that ui.ini names and one that it does not: the first proves that the inipath was
    // followed to ini/ui.ini, the second that the default still fills the gap.
    QCOMPARE(paths.artworkFolders.value(ArtworkKind::Marquee), QStringList{mame + "/art/marquees"});
    QCOMPARE(paths.artworkFolders.value(ArtworkKind::Flyer), QStringList{mame + "/flyers"});
}

QTEST_GUILESS_MAIN(SupportPathsTest)
#include "tst_support_paths.moc"
