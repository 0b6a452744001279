#include "record.h"

#include <cmath>
#include <limits>

namespace zarvel {

namespace {

// Where field n begins (P) and how long it is, following the walk of the
// record format: the record counts as ending with a separator, and skipping
// past the end removes nothing. Works on the record as given, without the
// closing separator appended.
struct FieldSpan {
    qsizetype prefix; // P: the characters of fields 1 to n - 1
    qsizetype length; // B - 1: the characters of field n
};

FieldSpan Locate(QStringView record, QChar separator, int n) {
    FieldSpan span{0, 0};
    for (int i = 1; i < n && span.prefix < record.size(); ++i) {
        const qsizetype sep = record.indexOf(separator, span.prefix);
        span.prefix = sep < 0 ? record.size() : sep + 1;
    }
    const qsizetype sep = record.indexOf(separator, span.prefix);
    span.length = (sep < 0 ? record.size() : sep) - span.prefix;
    return span;
}

} // namespace

QString FieldValue::toText() const {
    if (!isNumber)
        return text;
    if (number == std::floor(number) && std::fabs(number) < 1e15)
        return QString::number(qint64(number) == 0 ? 0 : qint64(number));
    return QString::number(number, 'g', 15);
}

std::optional<int> FieldValue::toInt16() const {
    if (!isNumber)
        return std::nullopt;
    const double r = RoundHalfEven(number);
    if (!std::isfinite(r) || r < -32768 || r > 32767)
        return std::nullopt;
    return int(r);
}

QString RecordFieldText(const QString& record, QChar separator, int n) {
    const FieldSpan span = Locate(record, separator, n);
    return record.mid(span.prefix, span.length);
}

FieldValue RecordField(const QString& record, QChar separator, int n) {
    QString text = RecordFieldText(record, separator, n);
    if (const auto number = ReadNumber(text))
        return FieldValue::Number(*number);
    return FieldValue::Text(std::move(text));
}

QString RecordField(const QString& record, QChar separator, int n, const FieldValue& newValue) {
    QString r = record;
    if (!r.endsWith(separator))
        r += separator;
    const FieldSpan span = Locate(r, separator, n);
    QString replacement = newValue.text;
    std::optional<double> number =
        newValue.isNumber ? std::optional<double>(newValue.number) : ReadNumber(newValue.text);
    if (number) {
        // Numbers are written as whole numbers; one outside the 16-bit range
        // cannot come from the program and is kept as it was given.
        const std::optional<int> whole = FieldValue::Number(*number).toInt16();
        if (whole)
            replacement = NumberText(*whole);
        else if (newValue.isNumber)
            replacement = FieldValue::Number(*number).toText();
    }
    // From the separator that ended field n on; nothing when the record has
    // fewer than n fields.
    return r.left(span.prefix) + replacement + r.mid(span.prefix + span.length);
}

QString RecordField(const QString& record, QChar separator, int n, const QString& newValue) {
    return RecordField(record, separator, n, FieldValue::Text(newValue));
}

QString RecordField(const QString& record, QChar separator, int n, double newValue) {
    return RecordField(record, separator, n, FieldValue::Number(newValue));
}

QString RecordFlag(const QString& record) {
    const FieldValue type = RecordField(record, u';', 1);
    if (!type.isNumber)
        return {};
    const int field = type.number == 1 ? 6 : type.number == 4 ? 5 : type.number == 5 ? 7 : 0;
    return field ? RecordFieldText(record, u';', field).trimmed() : QString();
}

} // namespace zarvel
