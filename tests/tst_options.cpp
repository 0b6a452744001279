/*
 * Exercises how option records of an INI section are loaded, edited, saved and turned into
 * command-line arguments, with checks of per-game option sections and of number box text. Most
 * tests write a small Z.INI into a temporary directory, let an OptionSchema read it through the
 * shared Settings object, and compare the resulting records, argument string or file content with
 * literals. Table-driven tests take their rows from the function of the same name ending in _data.
 * Two tests read the sample settings files from the source tree instead, and one of them also runs
 * an installed emulator to confirm that it accepts the flags and values offered there.
 */
#include "options/game_options.h"
#include "options/option_schema.h"
#include "settings/record.h"
#include "settings/settings.h"
#include "test_support.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zarvel;
using namespace zarvel::test;

// Qt Test finds the private slots by itself and runs them in order of declaration. A slot ending
// in _data is not run as a test but fills the table for the slot it is named after, so renaming
// one means renaming both.
class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void loadExample();
    void loadStopsAtFirstEmptyKey_data();
    void loadStopsAtFirstEmptyKey();
    void moreThan21Records();
    void longRecordSavedAsRead();
    void saveAfterCommittingRecordZero();
    void nonEditableRecordIsNeverCommitted();
    void buildExample();
    void buildContributions_data();
    void buildContributions();
    void editable_data();
    void editable();
    void numberBox_data();
    void numberBox();
    void shippedSchemaIsAcceptedByMame();
    void samplesOfferTheirSystemsChoices_data();
    void samplesOfferTheirSystemsChoices();
    void gameSectionHoldsAnyDirectory_data();
    void gameSectionHoldsAnyDirectory();

private:
    Settings& settings() { return *m_settings; }
    // Supplies only the section header, so the caller's lines must carry their own line ends.
    // Tests pass both "\r\n" and plain "\n", and the reader has to cope with either.
    void writeDefault(const QByteArray& lines) {
        WriteBytes(m_dir->filePath("Z.INI"), "[Default]\r\n" + lines);
    }
    // Declared before m_settings so that it is destroyed after it: the directory and its Z.INI
    // still exist while the Settings object goes away.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Settings> m_settings;
};

// Qt Test calls this before each test function and again before each data row, so no row sees a
// file left by another. The directory must be replaced first, because the Settings path is taken
// from it. Z.INI does not exist yet at this point; a test that needs content writes it afterwards.
void OptionsTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<Settings>(m_dir->filePath("Z.INI"));
}

void OptionsTest::loadExample() {
    WriteBytes(m_dir->filePath("Z.INI"), kExample);
    OptionSchema schema(settings());
    schema.LoadOptionSchema("Default");
    QCOMPARE(schema.OptionCount(), 4);
    QCOMPARE(schema.Captions(), QStringList({"Switch", "Choice", "Number", "Other switch"}));
    // A second load has to replace the records rather than append to them; otherwise there would
    // be 8 captions here.
    schema.LoadOptionSchema("Default");
    QCOMPARE(schema.Captions().size(), 4);
    QCOMPARE(schema.OptionRecords()[2], QStringLiteral("5;Number;1;3;0;10;-number"));
}

// Keys are read as ITEM0, ITEM1 and so on until one is missing, empty or END. In the "gap" row
// ITEM2 is absent, so ITEM3 is not reached and only a and b remain. The last row covers something
// else: a caption that looks like a number comes back in number form, 007 as 7.
void OptionsTest::loadStopsAtFirstEmptyKey_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("gap") << QByteArray(
                                "ITEM0=1;a;1;1;x;-a\nITEM1=1;b;1;1;x;-b\nITEM3=1;d;1;1;x;-d\n")
                         << QStringList({"a", "b"});
    QTest::newRow("END") << QByteArray("ITEM0=1;a;1;1;x;-a\nITEM1=END\nITEM2=1;c;1;1;x;-c\n")
                         << QStringList({"a"});
    QTest::newRow("empty value") << QByteArray("ITEM0=1;a;1;1;x;-a\nITEM1=\n")
                                 << QStringList({"a"});
    QTest::newRow("no ITEM0") << QByteArray("ITEM1=1;a;1;1;x;-a\n") << QStringList();
    QTest::newRow("caption 007") << QByteArray("ITEM0=1;007;1;1;x;-a\n") << QStringList({"7"});
}

void OptionsTest::loadStopsAtFirstEmptyKey() {
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, captions);
    writeDefault(lines);
    OptionSchema schema(settings());
    schema.LoadOptionSchema("Default");
    QCOMPARE(schema.Captions(), captions);
    QCOMPARE(schema.OptionCount(), captions.size());
}

void OptionsTest::moreThan21Records() {
    QByteArray lines;
    for (int i = 0; i < 30; ++i)
        lines += "ITEM" + QByteArray::number(i) + "=1;o" + QByteArray::number(i) + ";1;1;x;-f" +
                 QByteArray::number(i) + "\r\n";
    writeDefault(lines);
    OptionSchema schema(settings());
    // BuildOptionArgs loads the section itself, which is why no LoadOptionSchema call precedes it
    // and why the count is valid right after.
    QString args = BuildOptionArgs(schema, "Default");
    QCOMPARE(schema.OptionCount(), 30);
    QVERIFY(args.endsWith("-f29 "));
    // Saving commits the pending edit of the current record first. That rewrites record 25 with
    // state 0 and a closing semicolon, while record 29, which was not current, keeps its text
    // without one. The semicolon thus shows which record was rebuilt.
    schema.SetCurrent(25);
    schema.CurrentEnabled = 0;
    QVERIFY(schema.SaveOptionSchema("Default"));
    QCOMPARE(settings().ReadIniEntry("Default", "ITEM25"), QStringLiteral("1;o25;0;1;x;-f25;"));
    QCOMPARE(settings().ReadIniEntry("Default", "ITEM29"), QStringLiteral("1;o29;1;1;x;-f29"));
}

void OptionsTest::longRecordSavedAsRead() {
    // The prefix has 14 characters, so the record is 614 long. Loading keeps the first 511, and
    // saving writes that shortened text back.
    const QByteArray record = "1;long;1;1;x;-" + QByteArray(600, 'f');
    writeDefault("ITEM0=" + record + "\r\n");
    OptionSchema schema(settings());
    schema.LoadOptionSchema("Default");
    QCOMPARE(schema.OptionRecords()[0].size(), 511);
    schema.SetCurrent(0);
    // With the flag off, the commit done by saving leaves the record text alone, so no closing
    // semicolon disturbs the comparison with the first 511 characters.
    schema.CurrentEditable = false; // only the reading and writing is under test here
    QVERIFY(schema.SaveOptionSchema("Default"));
    QCOMPARE(settings().ReadIniEntry("Default", "ITEM0"), QString::fromLatin1(record.left(511)));
}

void OptionsTest::saveAfterCommittingRecordZero() {
    // The example yields four records, so loading stops before ITEM5. That line lies outside the
    // schema and must still survive the save.
    WriteBytes(m_dir->filePath("Z.INI"), kExample + "ITEM5=1;beyond;1;1;x;-b\r\n");
    OptionSchema schema(settings());
    schema.LoadOptionSchema("Default");
    schema.SetCurrent(0);
    QVERIFY(schema.SaveOptionSchema("Default"));
    // Compares the whole file byte for byte. Committing record 0 without an edit adds just its
    // closing semicolon; other lines, their order and their line ends stay as they were.
    QCOMPARE(ReadBytes(m_dir->filePath("Z.INI")),
             QByteArray(kExample).replace("-flag\r\n", "-flag;\r\n") +
                 "ITEM5=1;beyond;1;1;x;-b\r\n");
}

void OptionsTest::nonEditableRecordIsNeverCommitted() {
    // Two ways to be non-editable: type 9 is not a known type, and the second record has its
    // minimum 10 above its maximum 0.
    writeDefault("ITEM0=9;Odd;1;0;x\r\nITEM1=5;Bad range;1;3;10;0;-n\r\n");
    OptionSchema schema(settings());
    schema.LoadOptionSchema("Default");
    for (int i = 0; i < 2; ++i) {
        schema.SetCurrent(i);
        QVERIFY(!schema.CurrentEditable);
        // The change is made on purpose although the record is locked. If the commit took it over,
        // the state field would turn from 1 to 0 and the comparisons below would fail.
        schema.CurrentEnabled = 0;
        schema.CommitCurrentOption();
    }
    QVERIFY(schema.SaveOptionSchema("Default"));
    QCOMPARE(settings().ReadIniEntry("Default", "ITEM0"), QStringLiteral("9;Odd;1;0;x"));
    QCOMPARE(settings().ReadIniEntry("Default", "ITEM1"),
             QStringLiteral("5;Bad range;1;3;10;0;-n"));
}

void OptionsTest::buildExample() {
    WriteBytes(m_dir->filePath("Z.INI"), kExample);
    OptionSchema schema(settings());
    const QString args = BuildOptionArgs(schema, "Default");
    // Each contribution ends with a blank, and a number that is not negative has a further blank
    // where the minus sign would stand. The parts are 6, 12 and 11 characters long, 29 together;
    // the fourth option adds nothing.
    QCOMPARE(args, QStringLiteral("-flag -choice two -number  3 "));
    QCOMPARE(args.size(), 29);
    // The schema still holds four records from the build above, so a count of 0 proves that
    // loading an absent section clears them.
    QCOMPARE(BuildOptionArgs(schema, "Missing"), QString());
    QCOMPARE(schema.OptionCount(), 0);
}

// Pins the exact text one record adds, blanks included. An option that is off, or whose type,
// state or value is not a 16-bit number, adds nothing, whereas one that is on but has no flag or
// an unknown type still adds a single blank.
void OptionsTest::buildContributions_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("args");
    QTest::newRow("type 5 at 0") << "5;Number;1;0;0;10;-number"
                                 << "-number  0 ";
    QTest::newRow("type 5 negative") << "5;Number;1;-4;-10;10;-number"
                                     << "-number -4 ";
    QTest::newRow("type 5 stored 007") << "5;Number;1;007;0;10;-number"
                                       << "-number  7 ";
    // Building does not apply the range: 50 is passed on although the limits are 0 and 10. The
    // editable table refuses such a record, so the two checks differ deliberately in what they let
    // through.
    QTest::newRow("type 5 outside its range") << "5;N;1;50;0;10;-n"
                                              << "-n  50 ";
    QTest::newRow("type 4 pair 2") << "4;C;1;2;-choice;First;one;Second;two;Third;three"
                                   << "-choice three ";
    QTest::newRow("type 4 pair 0") << "4;C;1;0;-choice;First;one;Second;two;Third;three"
                                   << "-choice one ";
    // Pair n has its value in field 7 + 2n. Pair 5 would be field 17, which this record lacks, so
    // the value is empty and the flag is followed by two blanks. For pair 20000 the field would be
    // 40007, beyond 16 bits, and the expected result is nothing at all.
    QTest::newRow("type 4 behind the last pair") << "4;C;1;5;-choice;First;one"
                                                 << "-choice  ";
    QTest::newRow("type 4 value with a blank") << "4;R;1;0;-resolution;VGA;640 480"
                                               << "-resolution 640 480 ";
    QTest::newRow("type 4 value 080") << "4;R;1;0;-x;L;080"
                                      << "-x 80 ";
    QTest::newRow("type 4 no label chosen") << "4;C;1;-1;-choice;First;one"
                                            << "";
    QTest::newRow("type 4 pair too large") << "4;C;1;20000;-choice;First;one"
                                           << "";
    QTest::newRow("unknown type on") << "2;Other;1;0"
                                     << " ";
    QTest::newRow("type 1 without flag") << "1;S;1;1;caption"
                                         << " ";
    QTest::newRow("state 2 counts as on") << "1;S;2;2;c;-s"
                                          << "-s ";
    QTest::newRow("off") << "1;Other switch;0;0;Turn on;-other"
                         << "";
    QTest::newRow("state not a number") << "1;S;;1;c;-s"
                                        << "";
    QTest::newRow("state missing") << "1;S"
                                   << "";
    QTest::newRow("type not a number") << "x;S;1;1;c;-s"
                                       << "";
    QTest::newRow("value not a number") << "1;S;1;y;c;-s"
                                        << "";
    QTest::newRow("value out of 16 bits") << "5;N;1;40000;0;10;-n"
                                          << "";
    QTest::newRow("type 1.0 is type 1") << "1.0;S;1;1;c;-s"
                                        << "-s ";
}

void OptionsTest::buildContributions() {
    QFETCH(QString, record);
    QFETCH(QString, args);
    writeDefault("ITEM0=" + record.toUtf8() + "\r\n");
    OptionSchema schema(settings());
    QCOMPARE(BuildOptionArgs(schema, "Default"), args);
}

// A record is editable when its controls can show it: a known type, a numeric state no higher than
// 2, and a value that fits. For a choice that means -1, for none chosen, up to the number of
// labels less one; with labels A and B, 1 passes and 2 does not. A number must lie between its
// limits.
void OptionsTest::editable_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("editable");
    QTest::newRow("switch") << "1;Switch;1;1;Switch on;-flag" << true;
    QTest::newRow("switch greyed") << "1;S;2;2;c;-s" << true;
    QTest::newRow("switch state 3") << "1;S;3;3;c;-s" << false;
    QTest::newRow("choice") << "4;C;1;1;-c;A;a;B;b" << true;
    QTest::newRow("choice none chosen") << "4;C;1;-1;-c;A;a" << true;
    QTest::newRow("choice past the labels") << "4;C;1;2;-c;A;a;B;b" << false;
    QTest::newRow("choice below -1") << "4;C;1;-2;-c;A;a" << false;
    QTest::newRow("number") << "5;N;1;3;0;10;-n" << true;
    QTest::newRow("number outside range") << "5;N;1;11;0;10;-n" << false;
    QTest::newRow("number range reversed") << "5;N;1;3;10;0;-n" << false;
    QTest::newRow("number range text") << "5;N;1;3;a;10;-n" << false;
    QTest::newRow("type 2") << "2;Other;1;0" << false;
    QTest::newRow("state text") << "1;S;on;1;c;-s" << false;
    QTest::newRow("value beyond 16 bits") << "4;C;1;70000;-c;A;a" << false;
}

void OptionsTest::editable() {
    QFETCH(QString, record);
    QFETCH(bool, editable);
    QCOMPARE(IsEditableOptionRecord(record), editable);
}

void OptionsTest::shippedSchemaIsAcceptedByMame() {
    // Every flag and every choice value of the sample settings file must be
    // one that MAME itself accepts.
    const QString mame = QStringLiteral("/usr/games/mame");
    // The emulator is optional on a build machine, so its absence skips the test rather than
    // failing it.
    if (!QFileInfo(mame).isExecutable())
        QSKIP(kNoRealMame);
    QProcess usage;
    usage.start(mame, {"-showusage"});
    QVERIFY(usage.waitForFinished(60000));
    const QString help = QString::fromUtf8(usage.readAllStandardOutput());
    // Confirms that real help text arrived. Without this, empty output would surface later as a
    // misleading complaint about the first flag.
    QVERIFY2(help.contains("-rompath"), "mame -showusage gave no option list");
    QProcess neogeo;
    neogeo.start(mame, {"-listxml", "neogeo"});
    QVERIFY(neogeo.waitForFinished(60000));
    const QString machines = QString::fromUtf8(neogeo.readAllStandardOutput());
    QProcess config;
    config.start(mame, {"-showconfig"});
    QVERIFY(config.waitForFinished(60000));
    const QString defaults = QString::fromUtf8(config.readAllStandardOutput());

    Settings sample(kSourceDir + "/data/zarvel.INI");
    OptionSchema schema(sample);
    schema.LoadOptionSchema("Default");
    QVERIFY(schema.OptionCount() >= 15);
    QSet<int> types;
    for (const QString& record : schema.OptionRecords()) {
        QVERIFY2(IsEditableOptionRecord(record), qPrintable(record));
        const int type = RecordField(record, u';', 1).toInt16().value_or(0);
        types.insert(type);
        // The flag's position depends on the type. Type 1 has it in field 6 after a text, type 4
        // in field 5 ahead of the label and value pairs, and type 5 in field 7 after minimum and
        // maximum. Fields count from 1.
        const QString flag = RecordFieldText(record, u';', type == 1 ? 6 : type == 4 ? 5 : 7);
        // A switch "-noX" is MAME's way of turning the boolean option X off.
        const bool negated =
            type == 1 && flag.startsWith(u"-no") &&
            help.contains(QRegularExpression("^-" + QRegularExpression::escape(flag.mid(3)) + "\\s",
                                             QRegularExpression::MultilineOption));
        // Drops "-no" or just the dash, so -nofilter becomes filter if the help lists -filter.
        // Requiring that entry keeps an option whose own name begins with "no" from being cut
        // short.
        const QString option = negated ? flag.mid(3) : flag.mid(1);
        // The whitespace demanded after the name prevents a match with a longer option that merely
        // starts the same way.
        const QRegularExpression known("^\\s*-" + QRegularExpression::escape(option) + "\\s",
                                       QRegularExpression::MultilineOption);
        QVERIFY2(known.match(help).hasMatch(), qPrintable("MAME does not know " + flag));
        if (type == 1) {
            // A switch must change something: its flag sets the option to the
            // opposite of MAME's default.
            const QRegularExpression setting("^" + QRegularExpression::escape(option) +
                                                 "\\s+(\\S+)$",
                                             QRegularExpression::MultilineOption);
            // The configuration dump lists booleans as 0 or 1. A plain switch therefore needs a
            // default of 0 and a negated one a default of 1; otherwise turning it on would have no
            // effect.
            const QRegularExpressionMatch current = setting.match(defaults);
            QVERIFY2(current.hasMatch(), qPrintable(option + " is not in mame -showconfig"));
            QVERIFY2(current.captured(1) == (negated ? u"1" : u"0"),
                     qPrintable(flag + " is MAME's default already"));
        }
        if (type != 4)
            continue;
        // Each choice must start MAME's own option parser without complaint.
        for (int pair = 0; pair < OptionLabels(record).size(); ++pair) {
            const QString value = RecordFieldText(record, u';', 7 + 2 * pair);
            // Where MAME's help names the choices ("none, soft, accel, opengl or
            // bgfx"), the value is one of them or MAME's own default.
            const QRegularExpression helpLine("^\\s*" + QRegularExpression::escape(flag) +
                                                  "\\s+[^:\\n]*: ([^\\n]*)$",
                                              QRegularExpression::MultilineOption);
            const QRegularExpressionMatch listed = helpLine.match(help);
            if (listed.hasMatch() && listed.captured(1).contains(" or ")) {
                // Splits at commas and at the word "or", so "soft, opengl or bgfx" gives three
                // choices. Options whose help has no such list skip this comparison and rely on
                // the parser run below.
                const QStringList choices =
                    listed.captured(1).split(QRegularExpression(",\\s*|\\s+or\\s+"));
                const QRegularExpression defaultLine("^" + QRegularExpression::escape(flag.mid(1)) +
                                                         "\\s+" +
                                                         QRegularExpression::escape(value) + "$",
                                                     QRegularExpression::MultilineOption);
                QVERIFY2(choices.contains(value) || defaultLine.match(defaults).hasMatch(),
                         qPrintable(flag + " " + value + " is not among " + choices.join(u',')));
            }
            // The quotes around the value make the whole BIOS set name match, not just the
            // beginning of a longer one.
            if (flag == u"-bios")
                QVERIFY2(machines.contains("biosset name=\"" + value + "\""), qPrintable(value));
            QProcess check;
            QStringList args = {flag};
            // A value may hold several arguments, as in "640 480", which must reach the program as
            // two separate words just as on a command line. Ending with -showconfig makes it parse
            // the options, print the configuration and exit without starting a game.
            args += value.split(u' ', Qt::SkipEmptyParts);
            args << "-showconfig";
            check.start(mame, args);
            QVERIFY(check.waitForFinished(60000));
            const QString errors = QString::fromUtf8(check.readAllStandardError());
            QVERIFY2(check.exitCode() == 0 && !errors.contains("Error", Qt::CaseInsensitive) &&
                         !errors.contains("Unknown", Qt::CaseInsensitive) &&
                         !errors.contains("Illegal", Qt::CaseInsensitive),
                     qPrintable(flag + " " + value + ": " + errors));
        }
    }
    // The sample must contain each of the three known types; if one were missing, its branch above
    // would have passed without checking anything.
    QCOMPARE(types, QSet<int>({1, 4, 5}));
}

// The lists are compared as a whole, so the order of the choices in the sample files matters as
// well as their names.
void OptionsTest::samplesOfferTheirSystemsChoices_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("video");
    QTest::addColumn<QStringList>("sound");
    QTest::newRow("Linux") << "zarvel.INI" << QStringList{"soft", "opengl", "bgfx", "accel"}
                           << QStringList{"auto", "sdl", "pulse", "portaudio"};
    QTest::newRow("Windows") << "zarvel-windows.INI" << QStringList{"d3d", "bgfx", "opengl", "gdi"}
                             << QStringList{"auto", "dsound", "xaudio2", "portaudio"};
}

// Each sample offers its system's MAME video and sound choices and the
// same other options; the program holds its own system's sample.
void OptionsTest::samplesOfferTheirSystemsChoices() {
    QFETCH(QString, file);
    QFETCH(QStringList, video);
    QFETCH(QStringList, sound);
    Settings sample(kSourceDir + "/data/" + file);
    OptionSchema schema(sample);
    schema.LoadOptionSchema("Default");
    // The loader itself copes with more, as the test with 30 records shows; this limit concerns
    // the samples alone.
    QVERIFY(schema.OptionCount() <= 21);
    QStringList flags;
    for (const QString& record : schema.OptionRecords()) {
        QVERIFY2(IsEditableOptionRecord(record), qPrintable(record));
        flags << RecordFlag(record);
        QStringList values;
        for (int pair = 0; pair < OptionLabels(record).size(); ++pair)
            values << RecordFieldText(record, u';', 7 + 2 * pair);
        // These comparisons run only if the flag occurs. The list of required flags after the loop
        // is what makes a missing -video or -sound record fail.
        if (RecordFlag(record) == u"-video")
            QCOMPARE(values, video);
        if (RecordFlag(record) == u"-sound")
            QCOMPARE(values, sound);
    }
    for (const char* flag :
         {"-video", "-sound", "-nokeepaspect", "-nofilter", "-waitvsync", "-joystick_deadzone",
          "-joystick_saturation", "-cheat", "-skip_gameinfo", "-autosave"})
        QVERIFY2(flags.contains(QLatin1String(flag)), flag);
#ifdef _WIN32
    const bool ours = file == u"zarvel-windows.INI";
#else
    const bool ours = file == u"zarvel.INI";
#endif
    // The built-in records match the sample of the system this test was compiled for, so the other
    // file's row ends here.
    if (!ours)
        return;
    // The sample built in (its "Game folders" starts off there).
    QStringList builtIn;
    // Only flag and caption are compared, in order. States and values may differ between the
    // built-in records and the file.
    for (const QString& record : SampleOptionRecords())
        builtIn << RecordFlag(record) + u';' + RecordFieldText(record, u';', 2);
    QStringList shipped;
    for (const QString& record : schema.OptionRecords())
        shipped << RecordFlag(record) + u';' + RecordFieldText(record, u';', 2);
    QCOMPARE(builtIn, shipped);
}

// The section name is the directory in upper case with special characters percent-encoded.
// Encoding the percent sign too keeps names apart: "a]b" becomes A%5DB, while a directory really
// called "a%5Db" becomes A%255DB.
void OptionsTest::gameSectionHoldsAnyDirectory_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("section");
    QTest::newRow("plain") << "pacman"
                           << "Game Options/PACMAN";
    QTest::newRow("bracket") << "a]b"
                             << "Game Options/A%5DB";
    QTest::newRow("percent") << "50%"
                             << "Game Options/50%25";
    QTest::newRow("blanks") << "x y"
                            << "Game Options/X%20Y";
    QTest::newRow("escape look-alike") << "a%5Db"
                                       << "Game Options/A%255DB";
}

// Every directory has a section of its own that reads back what was
// written, and no other game's.
void OptionsTest::gameSectionHoldsAnyDirectory() {
    QFETCH(QString, directory);
    QFETCH(QString, section);
    QCOMPARE(GameOptionsSection(directory), section);
    GameOptionSets sets(settings());
    // The second entry holds 0 and an empty text, which must come back as an entry and not be
    // mistaken for an absent one.
    const QList<OwnOption> own{{"-video", 1, "opengl"}, {"-window", 0, ""}};
    QVERIFY(sets.Write(directory, own));
    QCOMPARE(sets.Read(directory).options, own);
    QVERIFY(sets.Read(directory).problems.isEmpty());
    QVERIFY(sets.Read("a]b2").options.isEmpty() && sets.Read("A").options.isEmpty());
    // A second object on the same settings has to learn from Load which directories have options,
    // so this checks what was stored rather than what the first object remembers.
    GameOptionSets again(settings());
    again.Load();
    QVERIFY(again.HasOwn(directory) && !again.HasOwn("other"));
    // Writing an empty list is how a game's own options are removed; afterwards the directory no
    // longer counts as having any.
    QVERIFY(sets.Write(directory, {}));
    QVERIFY(sets.Read(directory).options.isEmpty() && !sets.HasOwn(directory));
}

// The leading number is read, rounded and limited to 16 bits, and only then checked against the
// range. Text without a number reads as 0. Any value outside the range becomes the minimum, even
// when it was too large: 500 with limits 0 and 100 gives 0 and sets reset.
void OptionsTest::numberBox_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("reset");
    QTest::newRow("number") << "12" << 0 << 100 << 12 << false;
    QTest::newRow("blanks, sign") << " \t+5" << 0 << 100 << 5 << false;
    QTest::newRow("negative within") << "-3" << -10 << 10 << -3 << false;
    QTest::newRow("half rounds to even") << "2.5" << 0 << 10 << 2 << false;
    QTest::newRow("other half rounds up") << "3.5" << 0 << 10 << 4 << false;
    QTest::newRow("text after the number") << "12px" << 0 << 100 << 12 << false;
    QTest::newRow("comma is not a decimal point") << "1,5" << 0 << 10 << 1 << false;
    QTest::newRow("no number is 0") << "abc" << 0 << 10 << 0 << false;
    QTest::newRow("no number below the minimum") << "abc" << 1 << 10 << 1 << true;
    QTest::newRow("above the maximum") << "500" << 0 << 100 << 0 << true;
    QTest::newRow("below the minimum") << "-5" << 2 << 9 << 2 << true;
    // 99999 is first cut to 32767, which equals the maximum here, so it counts as in range and
    // reset stays false.
    QTest::newRow("beyond 16 bits") << "99999" << 0 << 32767 << 32767 << false;
}

void OptionsTest::numberBox() {
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, reset);
    const NumberBoxReading reading = ReadNumberBox(text, minimum, maximum);
    QCOMPARE(reading.value, value);
    QCOMPARE(reading.reset, reset);
}

// The guiless variant creates a QCoreApplication, so the tests run without a display. The moc
// include below is needed because the Q_OBJECT class is defined in a source file, and it must come
// after that class.
QTEST_GUILESS_MAIN(OptionsTest)
#include "tst_options.moc"
