/*
 * Checks a record helper that splits a string at a separator into numbered fields, reads one field
 * or writes one back, along with the number parsing and formatting beside it. Reading and writing
 * share one function name, told apart by whether a new value is passed. Table functions fill rows
 * that Qt Test hands, one at a time, to the function of the same name without _data. The rows fix
 * the exact text produced, so a change in how records are written shows up here.
 */
#include "settings/record.h"

#include <QTest>
#include <clocale>
#include <cmath>

using namespace zarvel;

// Qt Test runs the private slots as tests, except those ending in _data, which it calls first to
// build the rows. A renamed pair must keep matching names, or QFETCH finds no data.
class RecordTest : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void sameWithOrWithoutClosingSeparator();
    void replace_data();
    void replace();
    void numberText_data();
    void numberText();
    void readNumber_data();
    void readNumber();
    void numbersIgnoreTheUserLocale();
    void notANumberIsNoWholeNumber();
};

// A field value written as "n:<number>" or "t:<text>".
static QString Describe(const FieldValue& v) {
    // The prefix keeps the number 1 and the text "1" apart, which comparing bare strings could not
    // do.
    return v.isNumber ? QStringLiteral("n:") + QString::number(v.number)
                      : QStringLiteral("t:") + v.text;
}

void RecordTest::read_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    const QString r = QStringLiteral("1;A;0;0;x;-f");
    // Fields count from 1 and lower numbers are raised to 1, so 0 and -5 both give the first
    // field.
    QTest::newRow("n=0 addresses field 1") << r << 0 << "n:1";
    QTest::newRow("negative n addresses field 1") << r << -5 << "n:1";
    QTest::newRow("1") << r << 1 << "n:1";
    QTest::newRow("2") << r << 2 << "t:A";
    QTest::newRow("3") << r << 3 << "n:0";
    QTest::newRow("4") << r << 4 << "n:0";
    QTest::newRow("5") << r << 5 << "t:x";
    QTest::newRow("6") << r << 6 << "t:-f";
    // Past the last field the answer is empty text, the same as for a field that is there but
    // empty.
    QTest::newRow("7 beyond the end") << r << 7 << "t:";
    QTest::newRow("8 beyond the end") << r << 8 << "t:";
    QTest::newRow("empty middle field") << "a;;c" << 2 << "t:";
    QTest::newRow("after an empty field") << "a;;c" << 3 << "t:c";
    QTest::newRow("007 with blanks") << "x; 007 ;y" << 2 << "n:7";
    QTest::newRow("empty record") << "" << 1 << "t:";
    QTest::newRow("exponent") << "1E3" << 1 << "n:1000";
    QTest::newRow("point first") << ".5" << 1 << "n:0.5";
    QTest::newRow("hex is text") << "&H10" << 1 << "t:&H10";
}

void RecordTest::read() {
    QFETCH(QString, record);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(Describe(RecordField(record, u';', n)), expected);
}

void RecordTest::sameWithOrWithoutClosingSeparator() {
    // n runs from 0 to beyond the end, so the raised number, both real fields and absent ones are
    // all compared.
    for (int n = 0; n < 6; ++n)
        QCOMPARE(Describe(RecordField("1;A", u';', n)), Describe(RecordField("1;A;", u';', n)));
    QCOMPARE(RecordField("x; 007 ;y", u';', 2).toText(), QStringLiteral("7"));
}

void RecordTest::replace_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    const QString r = QStringLiteral("1;A;0;0;x;-f");
    // Replacing an existing field also closes the record: six fields without a final separator
    // come back with one.
    QTest::newRow("number") << r << 3 << true << "1"
                            << "1;A;1;0;x;-f;";
    QTest::newRow("text") << r << 3 << false << "abc"
                          << "1;A;abc;0;x;-f;";
    QTest::newRow("empty text") << r << 3 << false << ""
                                << "1;A;;0;x;-f;";
    QTest::newRow("negative") << r << 3 << true << "-3"
                              << "1;A;-3;0;x;-f;";
    // A half goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    QTest::newRow("2.5 to even") << r << 3 << true << "2.5"
                                 << "1;A;2;0;x;-f;";
    QTest::newRow("3.5 to even") << r << 3 << true << "3.5"
                                 << "1;A;4;0;x;-f;";
    // Text that reads as a number is treated as one: "1.5" becomes 2, and "07" in the next row
    // becomes 7.
    QTest::newRow("text 1.5") << r << 3 << false << "1.5"
                              << "1;A;2;0;x;-f;";
    QTest::newRow("text 07") << r << 1 << false << "07"
                             << "7;A;0;0;x;-f;";
    QTest::newRow("last field") << r << 6 << false << "-g"
                                << "1;A;0;0;x;-g;";
    // Past the end the value is appended without a closing separator, unlike a replacement. The
    // gap is not padded: field 9 of a six-field record lands as field 7.
    QTest::newRow("one past the end") << r << 7 << true << "5"
                                      << "1;A;0;0;x;-f;5";
    QTest::newRow("far past the end") << r << 9 << false << "z"
                                      << "1;A;0;0;x;-f;z";
    // "a;b;" has two fields, so field 3 is appended. "a;b;;" has an empty third field, which is
    // replaced and closed.
    QTest::newRow("a;b; field 3") << "a;b;" << 3 << false << "x"
                                  << "a;b;x";
    QTest::newRow("a;b;; field 3") << "a;b;;" << 3 << false << "x"
                                   << "a;b;x;";
    QTest::newRow("empty record") << "" << 1 << false << "x"
                                  << "x;";
    QTest::newRow("one-field record") << "a" << 3 << false << "x"
                                      << "a;x";
    // The value is not escaped, so "p;q" becomes two fields and "c" moves from field 3 to field 4.
    QTest::newRow("separator in the value") << "a;b;c" << 2 << false << "p;q"
                                            << "a;p;q;c;";
    // 99999 is above 32767, the largest 16-bit value, so the text goes in as it stands.
    QTest::newRow("out of 16-bit range kept as text") << "a;b" << 2 << false << "99999"
                                                      << "a;99999;";
}

void RecordTest::replace() {
    QFETCH(QString, record);
    QFETCH(int, n);
    QFETCH(bool, numeric);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // The type of the last argument picks the overload: a double here, a string below.
    const QString result = numeric ? RecordField(record, u';', n, value.toDouble())
                                   : RecordField(record, u';', n, value);
    QCOMPARE(result, expected);
}

void RecordTest::numberText_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << qint64(0) << "0";
    QTest::newRow("12") << qint64(12) << "12";
    QTest::newRow("-5") << qint64(-5) << "-5";
    QTest::newRow("max16") << qint64(32767) << "32767";
    QTest::newRow("min16") << qint64(-32768) << "-32768";
    QTest::newRow("past 16 bits") << qint64(45294) << "45294";
}

void RecordTest::numberText() {
    QFETCH(qint64, n);
    QFETCH(QString, expected);
    QCOMPARE(NumberText(n), expected);
}

void RecordTest::readNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "42" << true << 42.0;
    QTest::newRow("signs") << "+3" << true << 3.0;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("exponent sign") << "2.5e-1" << true << 0.25;
    QTest::newRow("tab around") << "\t7\t" << true << 7.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << "  " << false << 0.0;
    QTest::newRow("lone sign") << "-" << false << 0.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("exponent without digits") << "1E" << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << 0.0;
    QTest::newRow("flag") << "-f" << false << 0.0;
    QTest::newRow("overflow is text") << "1E999" << false << 0.0;
}

void RecordTest::readNumber() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const auto n = ReadNumber(text);
    QCOMPARE(n.has_value(), isNumber);
    // Rows that expect no number still carry 0.0 in the value column, which is not compared.
    if (n)
        QCOMPARE(*n, value);
}

void RecordTest::numbersIgnoreTheUserLocale() {
    // Under a comma-decimal locale strtod would read "0.5" as 0, and MAME
    // would get -speed 0.
    const QByteArray old = setlocale(LC_ALL, nullptr);
    // The old locale name was copied into a QByteArray first, because this call may overwrite the
    // buffer setlocale returned.
    if (!setlocale(LC_ALL, "de_DE.UTF-8"))
        QSKIP("The de_DE.UTF-8 locale is not generated on this machine (scripts/test makes it).");
    // All results are collected before any check: a failing QCOMPARE returns at once and would
    // leave the German locale set for later tests.
    const auto half = ReadNumber(u"0.5");
    const auto comma = ReadNumber(u"1,5");
    const auto small = ReadNumber(u"-.25E1");
    const QString record = RecordField(QStringLiteral("1;A;0;"), u';', 3, QStringLiteral("2.5"));
    setlocale(LC_ALL, old.constData());
    QCOMPARE(half, std::optional<double>(0.5));
    QVERIFY(!comma);
    QCOMPARE(small, std::optional<double>(-2.5));
    QCOMPARE(record, QStringLiteral("1;A;2;"));
}

void RecordTest::notANumberIsNoWholeNumber() {
    QCOMPARE(FieldValue::Number(std::nan("")).toInt16(), std::nullopt);
    QCOMPARE(FieldValue::Number(HUGE_VAL).toInt16(), std::nullopt);
    // Only a non-empty result is required; the text written for NaN is left open.
    QCOMPARE(RecordField(QStringLiteral("a;b;"), u';', 2, std::nan("")).isEmpty(), false);
}

QTEST_APPLESS_MAIN(RecordTest)
#include "tst_record.moc"
