#pragma once

#include "numbers.h"

#include <QString>
#include <optional>

namespace zarvel {

// The value of one field of a record: a number when its text reads as one,
// otherwise the text itself.
struct FieldValue {
    bool isNumber = false;
    double number = 0;
    QString text;

    static FieldValue Number(double n) { return {true, n, {}}; }
    static FieldValue Text(QString t) { return {false, 0, std::move(t)}; }

    // The field as text: a number as its decimal text (007 gives 7).
    QString toText() const;
    // The field as a 16-bit whole number, rounded a half to even; nothing
    // when it is text or lies outside -32768 to 32767 once rounded.
    std::optional<int> toInt16() const;
};

// Field n (from 1) of a record exactly as stored; empty beyond the last.
QString RecordFieldText(const QString& record, QChar separator, int n);

// Read mode: field n of the record as a number or a text.
FieldValue RecordField(const QString& record, QChar separator, int n);

// Replace mode: the record with field n replaced by newValue.
QString RecordField(const QString& record, QChar separator, int n, const FieldValue& newValue);
QString RecordField(const QString& record, QChar separator, int n, const QString& newValue);
QString RecordField(const QString& record, QChar separator, int n, double newValue);

// The option flag an option record gives MAME: field 6 of a switch, 5 of a
// choice, 7 of a number; empty text for any other record.
QString RecordFlag(const QString& record);

} // namespace zarvel
