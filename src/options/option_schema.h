#pragma once

#include "settings/ini_file.h"

#include <QString>
#include <QStringList>

namespace zarvel {

class Settings;

// What field 1 of an option record says the option is. Other numbers may
// stand there; such records are listed but never edited.
enum class OptionType : int {
    None = 0,
    Switch = 1, // a check box; on adds field 6 to the command line
    Choice = 4, // a check box and a list of labels, each with its own argument
    Number = 5, // a check box and a whole number within limits
};

// The fields of an option record ("type;caption;state;value;..."), by number.
struct OptionField {
    static constexpr int Type = 1;
    static constexpr int Caption = 2;
    static constexpr int State = 3;         // the check box: 0 off, 1 on, 2 greyed
    static constexpr int Value = 4;         // a switch's own state, a choice's index, a number
    static constexpr int SwitchCaption = 5; // Switch: the check box's text
    static constexpr int SwitchArgument = 6;
    static constexpr int ChoiceOption = 5;  // Choice: the option's name
    static constexpr int FirstLabel = 6;    // Choice: label n is field 6 + 2n,
    static constexpr int FirstArgument = 7; // and its argument field 7 + 2n
    static constexpr int Minimum = 5;       // Number: the limits and the option's name
    static constexpr int Maximum = 6;
    static constexpr int NumberOption = 7;
};

// The check box states stored in fields 3 and 4.
enum CheckState : int { kUnchecked = 0, kChecked = 1, kGreyed = 2 };

// The emulator options offered to the user: the option records of a section
// of the settings file, their captions, and the edit of one record that the
// options dialog has in hand.
//
// A record is "type;caption;state;value;..." (see docs/settings-file.md).
// The program changes only fields 3 and 4 of a record, and only of records
// that the dialog can edit; every other record is written back as read.
class OptionSchema {
public:
    explicit OptionSchema(Settings& settings);
    Settings& settings() { return m_settings; }

    // Reads "ITEM0", ITEM1, ... up to the first key that reads as empty.
    // Where the settings file has no section "Default" at all, the options
    // of the sample settings file are offered instead (FromSample).
    void LoadOptionSchema(const QString& section);
    bool FromSample() const { return m_fromSample; }
    // Commits the pending edit, then writes every record back as one
    // replacement of the settings file.
    WriteResult SaveOptionSchema(const QString& section);
    // Stores the pending state and value into the current record.
    void CommitCurrentOption();

    const QStringList& OptionRecords() const { return m_records; }
    qsizetype OptionCount() const { return m_records.size(); }
    const QStringList& Captions() const { return m_captions; }
    // The check-box state of record index (field 3): 0, 1, or 2 greyed; 0
    // for a record whose state is no such number.
    int StateOf(qsizetype index) const;

    // The pending edit.
    qsizetype CurrentIndex = 0;
    QString CurrentRecord;
    OptionType CurrentType = OptionType::None;
    int CurrentEnabled = 0;
    int CurrentValue = 0;
    // False while the current record is one the dialog cannot edit: it is
    // then never committed into.
    bool CurrentEditable = false;

    // Makes record index current, with its own state and value.
    void SetCurrent(qsizetype index);
    // Records that come from elsewhere than a section (a game's options):
    // they are edited as loaded ones, and SaveOptionSchema is not for them.
    void SetRecords(const QStringList& records);
    void ReplaceRecord(qsizetype index, const QString& record);

private:
    Settings& m_settings;
    QStringList m_records;
    QStringList m_captions;
    bool m_fromSample = false;
};

// The option records of the sample settings file built into the program.
QStringList SampleOptionRecords();

// Whether the options dialog can edit a record: a type of 1, 4 or 5 whose
// numbers are 16-bit whole numbers, a check-box state of 0, 1 or 2, a pair
// number of -1 up to the last label, a range that holds its number.
bool IsEditableOptionRecord(const QString& record);

// The labels of a type-4 record: fields 6, 8, 10, ... up to the first empty
// or missing one, in their text form.
QStringList OptionLabels(const QString& record);

// What the number box holds after the user typed text into it: the number
// the text starts with (blanks skipped, rounded, 0 when there is none), or
// the minimum when that number lies outside the limits (reset tells the
// box to show the minimum then).
struct NumberBoxReading {
    int value = 0;
    bool reset = false;
};
NumberBoxReading ReadNumberBox(const QString& text, int minimum, int maximum);

// A number as the number box and the command line show it: a blank before
// a number of 0 or more, the minus sign before a negative one.
QString SignedNumberText(int value);

// The options part of MAME's command line: the contribution of every record
// that is on, each followed by one blank.
QString BuildOptionArgs(OptionSchema& schema, const QString& section);
// What one record gives the command line (without the blank behind it), or
// nothing for a record that is off or cannot be understood.
std::optional<QString> OptionContribution(const QString& record);

} // namespace zarvel
