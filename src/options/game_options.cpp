/*
 * Combines the options a game sets for itself with the Default options' records, and stores each
 * game's set in its own section of the settings file. The free functions work on records, which
 * are fields parted by ";": ViewGameOptions lays a game's options over Default's for showing,
 * OwnOptionsOf turns such a view back into a list, and GameOptionArgs makes the command line.
 * GameOptionSets reads and writes the lists. Changes made through Carry, Forget, BringBack and
 * Move stay in memory, where they hide what the file says, until Save writes them.
 */
#include "game_options.h"

#include "option_schema.h"

#include "settings/names.h"
#include "settings/numbers.h"
#include "settings/record.h"
#include "settings/settings.h"
#include "settings/text_case.h"

#include <QCoreApplication>

namespace zarvel {

namespace {

const QString kSectionPrefix = QStringLiteral("Game Options/");

QString TextField(const QString& record, int n) {
    return RecordField(record, u';', n).toText();
}

std::optional<int> IntField(const QString& record, int n) {
    return RecordField(record, u';', n).toInt16();
}

OptionType TypeOf(const QString& record) {
    return OptionType(IntField(record, OptionField::Type).value_or(0));
}

// The arguments of a choice record: fields 7, 9, ... for as many labels as
// it has.
QStringList ChoiceArguments(const QString& record) {
    // The step is two because each label is followed by its argument. The position in this list is
    // the number the record's Value field holds.
    QStringList arguments;
    const qsizetype labels = OptionLabels(record).size();
    for (qsizetype k = 0; k < labels; ++k)
        arguments << TextField(record, int(OptionField::FirstArgument + 2 * k));
    return arguments;
}

// A word MAME takes as one argument: no blanks, no field separator.
bool IsPlainWord(const QString& text) {
    return !text.isEmpty() && !text.contains(u' ') && !text.contains(u'\t') && !text.contains(u';');
}

// The record with the game's state and value in place of Default's, or
// nothing when the game's value fits no value the record offers.
std::optional<QString> ApplyOwn(const QString& record, const OwnOption& own) {
    if (!IsEditableOptionRecord(record))
        return std::nullopt;
    int value = 0;
    switch (TypeOf(record)) {
    case OptionType::Switch:
        // A switch has no value besides on or off, so its Value field repeats the state and
        // own.value is not looked at.
        value = own.state;
        break;
    case OptionType::Choice: {
        // A game stores the argument itself, not its position, so its choice holds when Default's
        // list changes order. With the arguments "auto" and "opengl", a stored "opengl" gives 1.
        const qsizetype k = ChoiceArguments(record).indexOf(own.value);
        if (k < 0)
            return std::nullopt;
        value = int(k);
        break;
    }
    case OptionType::Number: {
        const std::optional<double> read = ReadNumber(own.value);
        // The range is tested before the conversion, since turning a double too large for an int
        // into one is undefined. The last test refuses fractions: 2.5 becomes 2, which is not 2.5.
        if (!read || *read < -32768 || *read > 32767 || *read != double(int(*read)))
            return std::nullopt;
        value = int(*read);
        // A bound that does not read counts as 0.
        if (value < IntField(record, OptionField::Minimum).value_or(0) ||
            value > IntField(record, OptionField::Maximum).value_or(0))
            return std::nullopt;
        break;
    }
    case OptionType::None:
        return std::nullopt;
    }
    // Only these two fields change; caption, flag and labels stay Default's.
    QString applied = RecordField(record, u';', OptionField::State, double(own.state));
    return RecordField(applied, u';', OptionField::Value, double(value));
}

QString Unknown(const OwnOption& own) {
    //: %1 is an option as MAME names it, such as -video.
    return QCoreApplication::translate("GameOptions", "%1: no such option in Default options.")
        .arg(own.flag);
}

QString Unfit(const OwnOption& own) {
    //: %1 is an option as MAME names it, such as -video; %2 the value a game set for it.
    return QCoreApplication::translate("GameOptions", "%1: \"%2\" is not a value the option takes.")
        .arg(own.flag, own.value);
}

// What a game's own "-bios" gives where Default options list no BIOS.
std::optional<QString> OwnBios(const OwnOption& own, QStringList* problems) {
    // There are three outcomes: nothing for a name that is no plain word, an empty string when the
    // game has the option off, else the flag and the name. The name is not checked against the
    // machine's BIOS sets.
    if (!IsPlainWord(own.value)) {
        if (problems)
            *problems << Unfit(own);
        return std::nullopt;
    }
    return own.state > 0 ? std::optional<QString>(kBiosFlag + u' ' + own.value) : QString();
}

} // namespace

// The flag must match in letter case too; of two options with the same flag the first counts.
const OwnOption* OwnOptions::Find(QStringView flag) const {
    for (const OwnOption& option : options)
        if (option.flag == flag)
            return &option;
    return nullptr;
}

// The name is put in upper case, so directories that differ only in case share a section.
// Characters a section heading could not carry are written as "%" and their code in hex: "a]b"
// gives "A%5DB". "%" is itself written so, which keeps "a b" (A%20B) apart from "a%20b" (A%2520B).
QString GameOptionsSection(const QString& directory) {
    const QString upper = UpperOneToOne(directory.trimmed());
    QString section = kSectionPrefix;
    for (const QChar c : upper) {
        if (c == u'%' || c == u']' || c == u' ' || c == u'\t' || c.unicode() < 32 ||
            c.unicode() == 127)
            section += u'%' + QStringLiteral("%1").arg(c.unicode(), 2, 16, QChar(u'0')).toUpper();
        else
            section += c;
    }
    return section;
}

GameOptionView ViewGameOptions(const QStringList& defaultRecords, const OwnOptions& own,
                               const QString& biosRecord) {
    // The view's three lists run in parallel: entry i of defaults, records and own belongs to the
    // same option.
    GameOptionView view;
    QStringList shown = defaultRecords;
    // An empty biosRecord counts as placed already, so Default's own BIOS record, if there is one,
    // stays as it is.
    bool biosPlaced = biosRecord.isEmpty();
    for (QString& record : shown) {
        if (!biosPlaced && RecordFlag(record) == kBiosFlag) {
            record = biosRecord;
            biosPlaced = true;
        }
    }
    // Default has no BIOS record to replace, so the game's goes last.
    if (!biosPlaced)
        shown << biosRecord;
    for (const QString& record : std::as_const(shown)) {
        const QString flag = RecordFlag(record);
        const OwnOption* option = flag.isEmpty() ? nullptr : own.Find(flag);
        const std::optional<QString> applied =
            option ? ApplyOwn(record, *option) : std::optional<QString>();
        view.defaults << record;
        // A value that does not fit shows Default's record and is not marked as the game's own, so
        // OwnOptionsOf does not return it.
        view.records << applied.value_or(record);
        view.own << applied.has_value();
    }
    return view;
}

QList<OwnOption> OwnOptionsOf(const GameOptionView& view) {
    QList<OwnOption> options;
    for (qsizetype i = 0; i < view.records.size(); ++i) {
        if (!view.own.value(i))
            continue;
        const QString& record = view.records[i];
        OwnOption option{RecordFlag(record), 0, {}};
        // Stored accepts only 0 and 1 as a state, so other numbers are brought to one of them
        // here.
        option.state = IntField(record, OptionField::State).value_or(0) > 0 ? 1 : 0;
        const int value = IntField(record, OptionField::Value).value_or(0);
        // A choice goes back from position to argument, the reverse of ApplyOwn; a position
        // outside the list gives an empty value. A switch leaves the value empty, its state saying
        // it all.
        if (TypeOf(record) == OptionType::Choice)
            option.value = ChoiceArguments(record).value(value);
        else if (TypeOf(record) == OptionType::Number)
            option.value = NumberText(value);
        if (!option.flag.isEmpty())
            options << option;
    }
    return options;
}

QString BiosRecord(const QList<BiosChoice>& sets, const QStringList& defaultRecords) {
    QStringList names, fields;
    int defaultSet = 0;
    for (const BiosChoice& set : sets) {
        // The name becomes an argument and a field of the record, so one with a blank or ";" is
        // left out.
        if (!IsPlainWord(set.name))
            continue;
        QString label = set.description.isEmpty() ? set.name : set.description;
        if (set.isDefault) {
            // This is the position among the sets kept so far, not in sets, as names left out have
            // no place in the record.
            defaultSet = int(names.size());
            //: %1 is a BIOS set's description; this set is the one MAME starts by default.
            label = QCoreApplication::translate("GameOptions", "%1 (default)").arg(label);
        }
        // A ";" would end the field in the record.
        label.replace(u';', u',');
        names << set.name;
        fields << label << set.name;
    }
    // With fewer than two sets there is nothing to choose; the empty record tells ViewGameOptions
    // to add none.
    if (names.size() < 2)
        return {};
    //: The option that chooses a game's BIOS set, in the options menu.
    QString caption = QCoreApplication::translate("GameOptions", "BIOS").replace(u';', u',');
    int state = 0, value = defaultSet;
    for (const QString& record : defaultRecords) {
        if (RecordFlag(record) != kBiosFlag)
            continue;
        caption = TextField(record, OptionField::Caption);
        // Default's choice is looked up by name, as the same set may have another position for
        // this machine. A value that does not read becomes -1, which gives an empty name; names
        // holds no empty one, so it is not found.
        const qsizetype chosen = TypeOf(record) == OptionType::Choice
                                     ? names.indexOf(ChoiceArguments(record).value(
                                           IntField(record, OptionField::Value).value_or(-1)))
                                     : -1;
        // When this machine lacks Default's set, the option stays off and points at the machine's
        // default set.
        if (chosen >= 0) {
            state = IntField(record, OptionField::State).value_or(0) > 0 ? 1 : 0;
            value = int(chosen);
        }
        break;
    }
    // The sets euro ("Europe", the default) and us ("US"), with no BIOS record in Default, give
    // "4;BIOS;0;0;-bios;Europe (default);euro;US;us" in English.
    return QStringList{QStringLiteral("4"), caption, NumberText(state), NumberText(value),
                       kBiosFlag}
               .join(u';') +
           u';' + fields.join(u';');
}

// Goes through Default's records in order, each giving the game's setting or Default's, then
// through the game's options that no record has. Each piece is followed by a blank, so the result
// ends in one unless it is empty. problems may be null.
QString GameOptionArgs(const QStringList& defaultRecords, const OwnOptions& own,
                       QStringList* problems) {
    QString result;
    QSet<QString> used;
    for (const QString& record : defaultRecords) {
        const QString flag = RecordFlag(record);
        // Only the first record of a flag takes the game's option; a later one with the same flag
        // counts as Default has it.
        const OwnOption* option = flag.isEmpty() || used.contains(flag) ? nullptr : own.Find(flag);
        used.insert(flag);
        std::optional<QString> contribution;
        if (option) {
            const std::optional<QString> applied = ApplyOwn(record, *option);
            if (applied)
                contribution = OptionContribution(*applied);
            else if (flag == kBiosFlag)
                contribution = OwnBios(*option, problems).value_or(QString());
            else if (problems)
                *problems << Unfit(*option);
            // The game's setting stands in place of Default's even when it gives no argument: an
            // option the game turned off must not come back through Default's record. A value that
            // does not fit goes on to Default's below, except for the BIOS.
            if (applied || flag == kBiosFlag) {
                if (contribution && !contribution->isEmpty())
                    result += *contribution + u' ';
                continue;
            }
        }
        if (const std::optional<QString> standing = OptionContribution(record))
            result += *standing + u' ';
    }
    for (const OwnOption& option : own.options) {
        // Options met in the records were dealt with above; the insert that follows also keeps a
        // flag stored twice from being reported or added twice.
        if (used.contains(option.flag))
            continue;
        used.insert(option.flag);
        if (option.flag != kBiosFlag) {
            if (problems)
                *problems << Unknown(option);
        } else if (const std::optional<QString> bios = OwnBios(option, problems);
                   bios && !bios->isEmpty()) {
            result += *bios + u' ';
        }
    }
    return result;
}

GameOptionSets::GameOptionSets(Settings& settings) : m_settings(settings) {}

// Notes which sections hold an option, so that HasOwn need not go to the file. Lists carried but
// not saved, and those kept for BringBack, are dropped.
void GameOptionSets::Load() {
    m_own.clear();
    m_carried.clear();
    m_deleted.clear();
    m_settings.file().ForEachValue([this](QStringView section, QStringView key, QStringView value) {
        // A section counts when its first entry is a real one; a game whose options were all
        // removed has just the end mark there. The name is put in upper case like the keys HasOwn
        // looks up.
        if (section.startsWith(kSectionPrefix, Qt::CaseInsensitive) &&
            key.compare(u"ITEM0", Qt::CaseInsensitive) == 0 && !value.isEmpty() &&
            value != kEndMark)
            m_own.insert(UpperOneToOne(TrimIniBlanks(section)));
    });
}

QList<OwnOption> GameOptionSets::Stored(const QString& section, QStringList* problems) const {
    QList<OwnOption> options;
    IniReadGroup snapshot(m_settings.file());
    qint64 n = 0;
    for (const QStringView entry : m_settings.ReadIniEntries(section, kItemPrefix)) {
        const QString record = entry.toString();
        // The number moves on for entries that are refused too, so a problem names the key that
        // really holds the entry.
        const QString key = kItemPrefix + NumberText(n++);
        if (record.isEmpty())
            break;
        const QString flag = RecordFieldText(record, u';', 1);
        const FieldValue state = RecordField(record, u';', 2);
        // An entry such as "-video;1;opengl" reads as flag, state and value. One whose state is
        // neither 0 nor 1 is reported and passed over, and the entries after it are still read.
        const bool stateRead = state.isNumber && (state.number == 0 || state.number == 1);
        if (!flag.startsWith(u'-') || flag.contains(u' ') || !stateRead) {
            if (problems)
                //: %1 is a key of the settings file, such as ITEM3; %2 the entry it holds.
                *problems << QCoreApplication::translate("GameOptions",
                                                         "%1: \"%2\" cannot be read.")
                                 .arg(key, record);
            continue;
        }
        options << OwnOption{flag, int(state.number), RecordFieldText(record, u';', 3)};
    }
    return options;
}

OwnOptions GameOptionSets::Read(const QString& directory) const {
    const QString section = GameOptionsSection(directory);
    const QString key = UpperOneToOne(section);
    // A carried list goes before the file, even when empty: an empty one means the options were
    // taken away but the file may still have them.
    if (const auto carried = m_carried.constFind(key); carried != m_carried.cend())
        return {carried->options, {}};
    OwnOptions own;
    own.options = Stored(section, &own.problems);
    return own;
}

bool GameOptionSets::HasOwn(const QString& directory) const {
    return !m_own.isEmpty() && m_own.contains(UpperOneToOne(GameOptionsSection(directory)));
}

WriteResult GameOptionSets::WriteSection(Settings& settings, const QString& section,
                                         const QList<OwnOption>& options) {
    // A game that never had options gets no section for having none.
    if (options.isEmpty() && !settings.file().HasSection(section))
        return WriteResult();
    IniLines lines;
    qint64 n = 0;
    for (const OwnOption& option : options)
        lines.Add(kItemPrefix, n++,
                  option.flag + u';' + NumberText(option.state) + u';' + option.value);
    // The end mark takes the number after the last option: two options fill ITEM0 and ITEM1, and
    // the mark is ITEM2. An empty list has the mark as ITEM0, which Load does not count as an
    // option.
    lines.Add(kItemPrefix, n, kEndMark);
    return settings.WriteIniLines(section, std::move(lines));
}

WriteResult GameOptionSets::Write(const QString& directory, const QList<OwnOption>& options) {
    const QString section = GameOptionsSection(directory);
    const WriteResult written = WriteSection(m_settings, section, options);
    // After a failed write m_carried and m_own stay as they were, so Read still gives the carried
    // list, if there was one.
    if (!written)
        return written;
    const QString key = UpperOneToOne(section);
    m_carried.remove(key);
    if (options.isEmpty())
        m_own.remove(key);
    else
        m_own.insert(key);
    return written;
}

void GameOptionSets::Carry(const QString& section, const QList<OwnOption>& options) {
    const QString key = UpperOneToOne(section);
    // An empty list is carried too, so that Read hides the stored options and Save writes over
    // them. The section is kept beside the key because Save needs its name.
    m_carried.insert(key, {section, options});
    if (options.isEmpty())
        m_own.remove(key);
    else
        m_own.insert(key);
}

void GameOptionSets::Forget(const QString& directory) {
    // The options must be read before the empty list is carried, or Read would give that one. A
    // game without options adds an empty list as well, so that each BringBack finds the list of
    // its own Forget.
    m_deleted.push_back(Read(directory).options);
    Carry(GameOptionsSection(directory), {});
}

void GameOptionSets::BringBack(const QString& directory) {
    if (m_deleted.empty())
        return;
    // The list forgotten last comes back first, and directory is not checked against it, so calls
    // must undo Forget in reverse order.
    const QList<OwnOption> options = std::move(m_deleted.back());
    m_deleted.pop_back();
    Carry(GameOptionsSection(directory), options);
}

void GameOptionSets::Move(const QString& from, const QString& to) {
    const QString fromSection = GameOptionsSection(from);
    const QString toSection = GameOptionsSection(to);
    // Names that differ only in letter case share a section, so there is nothing to move.
    if (UpperOneToOne(fromSection) == UpperOneToOne(toSection))
        return;
    // This is read before the old section is emptied. What the target had is replaced, even by an
    // empty list.
    const QList<OwnOption> options = Read(from).options;
    Carry(fromSection, {});
    Carry(toSection, options);
}

// Writes to the settings given, which need not be those the lists were read from. The lists stay
// carried afterwards, until Write replaces one or Load drops them all.
void GameOptionSets::Save(Settings& settings) const {
    for (const Carried& carried : m_carried)
        WriteSection(settings, carried.section, carried.options);
}

} // namespace zarvel
