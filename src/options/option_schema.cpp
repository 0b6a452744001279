#include "option_schema.h"

#include "settings/names.h"
#include "settings/record.h"
#include "settings/settings.h"

namespace zarvel {

namespace {
const QString& kItem = kItemPrefix;

std::optional<int> IntField(const QString& record, int n) {
    return RecordField(record, u';', n).toInt16();
}

QString TextField(const QString& record, int n) {
    return RecordField(record, u';', n).toText();
}
} // namespace

OptionSchema::OptionSchema(Settings& settings) : m_settings(settings) {}

void OptionSchema::LoadOptionSchema(const QString& section) {
    m_captions.clear();
    m_records.clear();
    IniReadGroup snapshot(m_settings.file());
    for (qint64 n = 0;; ++n) {
        const QString text = m_settings.ReadIniValue(section, kItem + NumberText(n));
        if (text.isEmpty())
            break;
        m_captions << TextField(text, 2);
        m_records << text;
    }
}

void OptionSchema::SetCurrent(qsizetype index) {
    CurrentIndex = index;
    CurrentRecord = index >= 0 && index < m_records.size() ? m_records[index] : QString();
    CurrentEditable = IsEditableOptionRecord(CurrentRecord);
    CurrentType = IntField(CurrentRecord, 1).value_or(0);
    CurrentEnabled = IntField(CurrentRecord, 3).value_or(0);
    CurrentValue = IntField(CurrentRecord, 4).value_or(0);
}

void OptionSchema::CommitCurrentOption() {
    if (!CurrentEditable || CurrentIndex < 0 || CurrentIndex >= m_records.size())
        return;
    QString& slot = m_records[CurrentIndex];
    slot = RecordField(slot, u';', 3, double(CurrentEnabled));
    slot = RecordField(slot, u';', 4, double(CurrentValue));
}

WriteResult OptionSchema::SaveOptionSchema(const QString& section) {
    CommitCurrentOption();
    SettingsWriteGroup group(m_settings);
    for (qsizetype i = 0; i < m_records.size(); ++i)
        m_settings.WriteIniValue(section, kItem + NumberText(i), m_records[i]);
    return group.Commit();
}

QStringList OptionLabels(const QString& record) {
    QStringList labels;
    for (int field = 6; field <= 32767; field += 2) {
        const QString label = TextField(record, field);
        if (label.isEmpty())
            break;
        labels << label;
    }
    return labels;
}

bool IsEditableOptionRecord(const QString& record) {
    const auto type = IntField(record, 1);
    const auto state = IntField(record, 3);
    const auto value = IntField(record, 4);
    if (!type || !state || !value)
        return false;
    const auto isCheckState = [](int s) { return s >= 0 && s <= 2; };
    switch (*type) {
    case 1:
        return isCheckState(*value);
    case 4:
        return isCheckState(*state) && *value >= -1 && *value < OptionLabels(record).size();
    case 5: {
        const auto min = IntField(record, 5);
        const auto max = IntField(record, 6);
        return isCheckState(*state) && min && max && *min <= *max && *value >= *min &&
               *value <= *max;
    }
    default:
        return false;
    }
}

QString SignedNumberText(int value) {
    return value >= 0 ? u' ' + NumberText(value) : NumberText(value);
}

QString BuildOptionArgs(OptionSchema& schema, const QString& section) {
    schema.LoadOptionSchema(section);
    QString result;
    for (const QString& record : schema.OptionRecords()) {
        const FieldValue state = RecordField(record, u';', 3);
        if (!state.isNumber || state.number <= 0)
            continue;
        const FieldValue type = RecordField(record, u';', 1);
        const std::optional<int> n = RecordField(record, u';', 4).toInt16();
        // Records that cannot be understood contribute nothing at all.
        if (!type.isNumber || !n)
            continue;
        QString contribution;
        if (type.number == 1) {
            contribution = TextField(record, 6);
        } else if (type.number == 4) {
            if (*n < 0 || 7 + 2 * qint64(*n) > 32767)
                continue;
            contribution = TextField(record, 5) + u' ' + TextField(record, 7 + 2 * *n);
        } else if (type.number == 5) {
            contribution = TextField(record, 7) + u' ' + SignedNumberText(*n);
        }
        result += contribution + u' ';
    }
    return result;
}

} // namespace zarvel
