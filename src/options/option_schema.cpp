/*
 * Turns the numbered records of a settings section into a list, lets one record at a time be
 * edited through the Current fields, and builds command line text from the records. Edits stay in
 * the Current fields until CommitCurrentOption copies them into the list, so an index has to be
 * made current before its state and value are changed. Saving commits first and then writes the
 * whole list. The free functions work on a record's text alone, so the dialog can use them without
 * changing the list.
 */
#include "option_schema.h"

#include "settings/names.h"
#include "settings/numbers.h"
#include "settings/record.h"
#include "settings/settings.h"

#include <QFile>
#include <algorithm>

namespace zarvel {

namespace {
const QString& kItem = kItemPrefix;

bool IsCheckState(int state) {
    return state >= kUnchecked && state <= kGreyed;
}

std::optional<int> IntField(const QString& record, int n) {
    return RecordField(record, u';', n).toInt16();
}

QString TextField(const QString& record, int n) {
    return RecordField(record, u';', n).toText();
}
} // namespace

OptionSchema::OptionSchema(Settings& settings) : m_settings(settings) {}

// Reads the resource with the same numbering rule as LoadOptionSchema, and gives an empty list
// when it cannot be opened.
QStringList SampleOptionRecords() {
    QFile file(QStringLiteral(":/zarvel/zarvel.INI"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const IniDocument sample = IniDocument::Parse(file.readAll());
    QStringList records;
    for (qint64 n = 0;; ++n) {
        const std::optional<QStringView> text =
            sample.Value(kDefaultSection, kItem + NumberText(n));
        if (!text || text->isEmpty())
            break;
        QString record = text->toString();
        // MAME's own ROM folders are where a lone program's games are: the
        // option that points MAME at game folders beside it starts off.
        if (TextField(record, OptionField::ChoiceOption) == u"-rompath")
            record = RecordField(record, u';', OptionField::State, double(kUnchecked));
        records << record;
    }
    return records;
}

// The Current fields keep their old contents here, so SetCurrent has to follow before the next
// commit.
void OptionSchema::LoadOptionSchema(const QString& section) {
    m_captions.clear();
    m_records.clear();
    m_fromSample = false;
    IniReadGroup snapshot(m_settings.file());
    // A gap ends the list: with ITEM0, ITEM1 and ITEM3 present, only the first two are loaded.
    for (qint64 n = 0;; ++n) {
        const QString text = m_settings.ReadIniValue(section, kItem + NumberText(n));
        if (text.isEmpty())
            break;
        m_records << text;
    }
    // A settings file without the section at all gets the sample's options,
    // written to it with the next save like any change.
    if (m_records.isEmpty() && section == kDefaultSection &&
        !m_settings.file().HasSection(section)) {
        // A Default section that exists but has no items stays empty, so a user's emptied list is
        // not filled again.
        m_records = SampleOptionRecords();
        m_fromSample = true;
    }
    for (const QString& record : std::as_const(m_records))
        m_captions << TextField(record, OptionField::Caption);
}

void OptionSchema::SetRecords(const QStringList& records) {
    m_records = records;
    m_fromSample = false;
    m_captions.clear();
    for (const QString& record : records)
        m_captions << TextField(record, OptionField::Caption);
}

// Captions and the Current fields are left as they are. To show the new record, call SetCurrent
// again afterwards, or the next commit puts the old state and value into it.
void OptionSchema::ReplaceRecord(qsizetype index, const QString& record) {
    if (index >= 0 && index < m_records.size())
        m_records[index] = record;
}

// An index outside the list gives an empty record, which is not editable, so a later commit does
// nothing.
void OptionSchema::SetCurrent(qsizetype index) {
    CurrentIndex = index;
    CurrentRecord = index >= 0 && index < m_records.size() ? m_records[index] : QString();
    CurrentEditable = IsEditableOptionRecord(CurrentRecord);
    CurrentType = OptionType(IntField(CurrentRecord, OptionField::Type).value_or(0));
    CurrentEnabled = IntField(CurrentRecord, OptionField::State).value_or(0);
    CurrentValue = IntField(CurrentRecord, OptionField::Value).value_or(0);
}

int OptionSchema::StateOf(qsizetype index) const {
    if (index < 0 || index >= m_records.size())
        return kUnchecked;
    const int state = IntField(m_records[index], OptionField::State).value_or(kUnchecked);
    return state == kChecked || state == kGreyed ? state : kUnchecked;
}

// CurrentRecord stays the text as it was when selected; only the list entry takes the edit.
void OptionSchema::CommitCurrentOption() {
    if (!CurrentEditable || CurrentIndex < 0 || CurrentIndex >= m_records.size())
        return;
    QString& slot = m_records[CurrentIndex];
    slot = RecordField(slot, u';', OptionField::State, double(CurrentEnabled));
    slot = RecordField(slot, u';', OptionField::Value, double(CurrentValue));
}

WriteResult OptionSchema::SaveOptionSchema(const QString& section) {
    // Must come before the loop, or the edit still held in the Current fields would not be
    // written.
    CommitCurrentOption();
    m_fromSample = false;
    SettingsWriteGroup group(m_settings);
    for (qsizetype i = 0; i < m_records.size(); ++i)
        m_settings.WriteIniValue(section, kItem + NumberText(i), m_records[i]);
    return group.Commit();
}

QStringList OptionLabels(const QString& record) {
    QStringList labels;
    for (int field = OptionField::FirstLabel; field <= 32767; field += 2) {
        const QString label = TextField(record, field);
        if (label.isEmpty())
            break;
        labels << label;
    }
    return labels;
}

// For a switch the check-box range is tested on the value, since that field holds its own state;
// its state field need only be a 16-bit number.
bool IsEditableOptionRecord(const QString& record) {
    const auto type = IntField(record, OptionField::Type);
    const auto state = IntField(record, OptionField::State);
    const auto value = IntField(record, OptionField::Value);
    if (!type || !state || !value)
        return false;
    switch (OptionType(*type)) {
    case OptionType::Switch:
        return IsCheckState(*value);
    case OptionType::Choice:
        // An index of -1 means that no label is chosen. With three labels, -1 to 2 pass and 3
        // fails.
        return IsCheckState(*state) && *value >= -1 && *value < OptionLabels(record).size();
    case OptionType::Number: {
        const auto min = IntField(record, OptionField::Minimum);
        const auto max = IntField(record, OptionField::Maximum);
        return IsCheckState(*state) && min && max && *min <= *max && *value >= *min &&
               *value <= *max;
    }
    case OptionType::None:
        break;
    }
    return false;
}

NumberBoxReading ReadNumberBox(const QString& text, int minimum, int maximum) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    qsizetype end = i;
    if (end < text.size() && (text[end] == u'+' || text[end] == u'-'))
        ++end;
    while (end < text.size() && (text[end].isDigit() || text[end] == u'.'))
        ++end;
    const std::optional<double> number = ReadNumber(QStringView(text).sliced(i, end - i));
    // The clamp comes before the conversion because a double too large for int has no defined
    // result. 99999 becomes 32767, which then resets to the minimum if the maximum is 100.
    const int value = number ? int(std::clamp(RoundHalfEven(*number), -32768.0, 32767.0)) : 0;
    if (value > maximum || value < minimum)
        return {minimum, true};
    return {value, false};
}

QString SignedNumberText(int value) {
    return value >= 0 ? u' ' + NumberText(value) : NumberText(value);
}

std::optional<QString> OptionContribution(const QString& record) {
    const FieldValue state = RecordField(record, u';', OptionField::State);
    // Any state above 0 counts as on, so a greyed option (2) contributes too.
    if (!state.isNumber || state.number <= 0)
        return std::nullopt;
    const FieldValue type = RecordField(record, u';', OptionField::Type);
    const std::optional<int> n = RecordField(record, u';', OptionField::Value).toInt16();
    // Records that cannot be understood contribute nothing at all.
    if (!type.isNumber || !n)
        return std::nullopt;
    if (type.number == double(OptionType::Switch))
        return TextField(record, OptionField::SwitchArgument);
    if (type.number == double(OptionType::Choice)) {
        // Value 1 picks field 7 + 2 = 9, the argument beside the label in field 8. Value -1
        // contributes nothing.
        const qint64 argument = OptionField::FirstArgument + 2 * qint64(*n);
        if (*n < 0 || argument > 32767)
            return std::nullopt;
        return TextField(record, OptionField::ChoiceOption) + u' ' +
               TextField(record, int(argument));
    }
    // The number brings its own leading blank, so 5 follows the option's name after two blanks and
    // -5 after one.
    if (type.number == double(OptionType::Number))
        return TextField(record, OptionField::NumberOption) + u' ' + SignedNumberText(*n);
    // Other type numbers give an empty text rather than nothing, so BuildOptionArgs still adds a
    // blank for them.
    return QString();
}

QString BuildOptionArgs(OptionSchema& schema, const QString& section) {
    schema.LoadOptionSchema(section);
    QString result;
    for (const QString& record : schema.OptionRecords())
        if (const std::optional<QString> contribution = OptionContribution(record))
            result += *contribution + u' ';
    return result;
}

} // namespace zarvel
