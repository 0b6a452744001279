#include "machine_facts.h"

#include "kept_file.h"

#include "platform/run_then.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QtEndian>

namespace zarvel {

namespace {

constexpr QByteArrayView kHeading = "Zarvel's copy of MAME's machine facts, version 3";
constexpr QByteArrayView kMagic = "ZMF1";
// No text of MAME's facts is longer; a longer one is cut.
constexpr qsizetype kLongestText = 256;
// MAME writes a token at least every few KB; this much without one is no
// XML MAME wrote (one endless text, say), and the reading ends.
constexpr qint64 kMostBytesWithoutToken = 16 << 20;

enum Flag : quint16 {
    FlagBios = 1,
    FlagDevice = 2,
    FlagMechanical = 4,
    FlagNotRunnable = 8,
    FlagSamples = 16,
    FlagDisks = 32,
};

void Put32(QByteArray& bytes, quint32 value) {
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

void Put16(QByteArray& bytes, quint16 value) {
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

// Reads the kept form front to back; every read checks what is left.
class Cursor {
public:
    explicit Cursor(QByteArrayView bytes) : m_bytes(bytes) {}
    bool Get32(quint32& value) {
        if (m_bytes.size() - m_at < 4)
            return false;
        value = qFromLittleEndian<quint32>(m_bytes.data() + m_at);
        m_at += 4;
        return true;
    }
    bool Get16(quint16& value) {
        if (m_bytes.size() - m_at < 2)
            return false;
        value = qFromLittleEndian<quint16>(m_bytes.data() + m_at);
        m_at += 2;
        return true;
    }
    bool Get8(quint8& value) {
        if (m_bytes.size() - m_at < 1)
            return false;
        value = quint8(m_bytes[m_at++]);
        return true;
    }
    bool Take(qsizetype size, QByteArrayView& out) {
        if (size < 0 || m_bytes.size() - m_at < size)
            return false;
        out = m_bytes.sliced(m_at, size);
        m_at += size;
        return true;
    }
    bool AtEnd() const { return m_at == m_bytes.size(); }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

quint16 ControlBit(QStringView type) {
    static const QHash<QString, quint16> bits = {
        {QStringLiteral("joy"), ControlJoystick},
        {QStringLiteral("doublejoy"), ControlJoystick},
        {QStringLiteral("triplejoy"), ControlJoystick},
        {QStringLiteral("stick"), ControlStick},
        {QStringLiteral("only_buttons"), ControlButtons},
        {QStringLiteral("trackball"), ControlTrackball},
        {QStringLiteral("paddle"), ControlPaddle},
        {QStringLiteral("dial"), ControlPaddle},
        {QStringLiteral("lightgun"), ControlLightgun},
        {QStringLiteral("pedal"), ControlPedal},
        {QStringLiteral("positional"), ControlPositional},
        {QStringLiteral("keyboard"), ControlKeyboard},
        {QStringLiteral("keypad"), ControlKeyboard},
        {QStringLiteral("mahjong"), ControlKeyboard},
        {QStringLiteral("hanafuda"), ControlKeyboard},
        {QStringLiteral("mouse"), ControlMouse},
    };
    return bits.value(type.toString(), ControlOther);
}

DriverStatus StatusOf(QStringView text) {
    if (text == u"good")
        return DriverStatus::Good;
    if (text == u"imperfect")
        return DriverStatus::Imperfect;
    if (text == u"preliminary")
        return DriverStatus::Preliminary;
    return DriverStatus::Unknown;
}

// A machine's BIOS sets as one text of the string table: the sets apart by
// U+001F, a set's name, description and default mark apart by U+001E.
// Neither can be in a text of MAME's (Bounded drops control characters).
constexpr QChar kSetBreak = QChar(0x1f), kFieldBreak = QChar(0x1e);

QString PackBiosSets(const QList<BiosSet>& sets) {
    QStringList packed;
    for (const BiosSet& set : sets)
        packed << set.name + kFieldBreak + set.description + kFieldBreak +
                      (set.isDefault ? u'1' : u'0');
    return packed.join(kSetBreak);
}

QList<BiosSet> UnpackBiosSets(const QString& packed) {
    QList<BiosSet> sets;
    for (const QStringView set : QStringView(packed).split(kSetBreak, Qt::SkipEmptyParts)) {
        const QList<QStringView> fields = set.split(kFieldBreak);
        if (fields.size() == 3 && !fields[0].isEmpty())
            sets.append({fields[0].toString(), fields[1].toString(), fields[2] == u"1"});
    }
    return sets;
}

QString Bounded(QStringView text) {
    QString bounded = text.first(std::min(text.size(), kLongestText)).toString();
    bounded.removeIf([](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
    return bounded.trimmed();
}

} // namespace

const std::vector<ControlKind>& ControlKinds() {
    // Captions of the controls menu, as MAME's kinds of control are grouped.
    static const std::vector<ControlKind> kinds = {
        {ControlJoystick, QT_TRANSLATE_NOOP("MachineFacts", "Joystick")},
        {ControlStick, QT_TRANSLATE_NOOP("MachineFacts", "Analogue stick")},
        {ControlButtons, QT_TRANSLATE_NOOP("MachineFacts", "Buttons only")},
        {ControlTrackball, QT_TRANSLATE_NOOP("MachineFacts", "Trackball")},
        {ControlPaddle, QT_TRANSLATE_NOOP("MachineFacts", "Paddle or dial")},
        {ControlLightgun, QT_TRANSLATE_NOOP("MachineFacts", "Light gun")},
        {ControlPedal, QT_TRANSLATE_NOOP("MachineFacts", "Pedal")},
        //: A kind of control: a lever or knob that stops at fixed positions.
        {ControlPositional, QT_TRANSLATE_NOOP("MachineFacts", "Positional")},
        {ControlKeyboard, QT_TRANSLATE_NOOP("MachineFacts", "Keyboard")},
        {ControlMouse, QT_TRANSLATE_NOOP("MachineFacts", "Mouse")},
        //: Any other kind of control.
        {ControlOther, QT_TRANSLATE_NOOP("MachineFacts", "Other")},
    };
    return kinds;
}

int MachineFact::YearNumber() const {
    if (year.size() < 4)
        return 0;
    int number = 0;
    for (int i = 0; i < 4; ++i) {
        const QChar c = year[i];
        if (c.isDigit())
            number = number * 10 + c.digitValue();
        else if (c == u'?' && i >= 2)
            number *= 10;
        else
            return 0;
    }
    return number;
}

std::optional<MachineFact> MachineFacts::Find(QStringView name) const {
    const int index = IndexOf(name);
    if (index < 0)
        return std::nullopt;
    return FactAt(index);
}

int MachineFacts::IndexOf(QStringView name) const {
    return m_byName.value(name.toString(), -1);
}

MachineFact MachineFacts::FactAt(int index) const {
    const Record& r = m_records[size_t(index)];
    MachineFact fact;
    fact.year = m_strings[r.year];
    fact.manufacturer = m_strings[r.manufacturer];
    fact.cloneOf = m_strings[r.cloneOf];
    fact.sourceFile = m_strings[r.sourceFile];
    fact.romOf = m_strings[r.romOf];
    if (r.biosSets != 0)
        fact.biosSets = UnpackBiosSets(m_strings[r.biosSets]);
    fact.status = DriverStatus(r.status);
    fact.players = r.players;
    fact.controls = r.controls;
    fact.bios = r.flags & FlagBios;
    fact.device = r.flags & FlagDevice;
    fact.mechanical = r.flags & FlagMechanical;
    fact.runnable = !(r.flags & FlagNotRunnable);
    fact.samples = r.flags & FlagSamples;
    fact.disks = r.flags & FlagDisks;
    return fact;
}

QStringList MachineFacts::Manufacturers() const {
    QSet<quint32> ids;
    for (const Record& r : m_records)
        if (r.manufacturer != 0)
            ids.insert(r.manufacturer);
    QStringList names;
    names.reserve(ids.size());
    for (const quint32 id : ids)
        names << m_strings[id];
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QList<BiosSet> MachineFacts::BiosSetsFor(QStringView name) const {
    // MAME's chains are one or two steps long (clone, parent, BIOS); a
    // longer one is a loop.
    constexpr int kLongestChain = 8;
    int index = IndexOf(name);
    for (int step = 0; index >= 0 && step < kLongestChain; ++step) {
        const Record& r = m_records[size_t(index)];
        if (r.biosSets != 0)
            return UnpackBiosSets(m_strings[r.biosSets]);
        index = r.romOf != 0 ? IndexOf(m_strings[r.romOf]) : -1;
    }
    return {};
}

const QString& MachineFacts::ParentAt(int index) const {
    if (index < 0 || size_t(index) >= m_parents.size() || m_parents[size_t(index)] < 0)
        return m_strings[0];
    return m_strings[m_records[size_t(m_parents[size_t(index)])].name];
}

// A list of MAME's may be damaged or hostile: a clone of itself, clones of
// each other, a parent MAME does not name. Each machine's chain of parents
// is followed until a parent of its own, a machine met before on this
// chain (a loop) or a name of no machine; every machine on the way learns
// the answer, so each is looked at once (a few ms for 45,000 machines).
void MachineFacts::ResolveParents() {
    constexpr qint32 kUnseen = -4, kOnChain = -3, kOwn = -2, kParent = -1;
    const auto count = qint32(m_records.size());
    // The record of each name, by its number in the table of strings.
    std::vector<qint32> byText(size_t(m_strings.size()), -1);
    for (qint32 i = 0; i < count; ++i)
        byText[m_records[size_t(i)].name] = i;
    const auto parentOf = [&](qint32 i) {
        const quint32 text = m_records[size_t(i)].cloneOf;
        if (text == 0)
            return kParent;
        // A kept form may hold one text twice: the name finds it then.
        const qint32 parent = byText[text] >= 0 ? byText[text] : IndexOf(m_strings[text]);
        return parent >= 0 ? parent : kOwn;
    };
    std::vector<qint32> found(size_t(count), kUnseen);
    std::vector<qint32> chain;
    for (qint32 start = 0; start < count; ++start) {
        chain.clear();
        qint32 at = start;
        while (found[size_t(at)] == kUnseen) {
            const qint32 parent = parentOf(at);
            if (parent < 0) {
                found[size_t(at)] = parent;
                break;
            }
            found[size_t(at)] = kOnChain;
            chain.push_back(at);
            at = parent;
        }
        const qint32 end = found[size_t(at)];
        const qint32 top = end == kParent ? at : end == kOnChain ? kOwn : end;
        for (const qint32 on : chain)
            found[size_t(on)] = top;
    }
    m_parents.assign(size_t(count), -1);
    for (qint32 i = 0; i < count; ++i)
        m_parents[size_t(i)] = std::max(found[size_t(i)], qint32(-1));
}

quint32 MachineFacts::Intern(const QString& text) {
    if (text.isEmpty())
        return 0;
    if (const auto it = m_stringIds.constFind(text); it != m_stringIds.cend())
        return *it;
    const auto id = quint32(m_strings.size());
    m_strings << text;
    m_stringIds.insert(text, id);
    return id;
}

void MachineFacts::Add(const QString& name, const MachineFact& fact) {
    if (name.isEmpty() || m_byName.contains(name))
        return;
    Record r{};
    r.name = Intern(name);
    r.year = Intern(fact.year);
    r.manufacturer = Intern(fact.manufacturer);
    r.cloneOf = Intern(fact.cloneOf);
    r.sourceFile = Intern(fact.sourceFile);
    r.romOf = Intern(fact.romOf);
    r.biosSets = Intern(PackBiosSets(fact.biosSets));
    r.controls = fact.controls;
    r.status = quint8(fact.status);
    r.players = fact.players;
    r.flags = (fact.bios ? FlagBios : 0) | (fact.device ? FlagDevice : 0) |
              (fact.mechanical ? FlagMechanical : 0) | (fact.runnable ? 0 : FlagNotRunnable) |
              (fact.samples ? FlagSamples : 0) | (fact.disks ? FlagDisks : 0);
    m_byName.insert(name, int(m_records.size()));
    m_records.push_back(r);
}

// The kept form: "ZMF1", the number of strings, each string as its length
// and its UTF-8 bytes, the number of machines, each machine a fixed record
// of string numbers and small fields, all little-endian.
QByteArray MachineFacts::Serialise() const {
    QByteArray bytes = kMagic.toByteArray();
    Put32(bytes, quint32(m_strings.size()));
    for (const QString& text : m_strings) {
        const QByteArray utf8 = text.toUtf8();
        Put32(bytes, quint32(utf8.size()));
        bytes += utf8;
    }
    Put32(bytes, quint32(m_records.size()));
    for (const Record& r : m_records) {
        for (const quint32 id :
             {r.name, r.year, r.manufacturer, r.cloneOf, r.sourceFile, r.romOf, r.biosSets})
            Put32(bytes, id);
        Put16(bytes, r.controls);
        bytes += char(r.status);
        bytes += char(r.players);
        Put16(bytes, r.flags);
    }
    return bytes;
}

std::optional<MachineFacts> MachineFacts::Deserialise(QByteArrayView bytes) {
    Cursor cursor(bytes);
    QByteArrayView magic;
    quint32 count = 0;
    if (!cursor.Take(kMagic.size(), magic) || magic != kMagic || !cursor.Get32(count))
        return std::nullopt;
    MachineFacts facts;
    facts.m_strings.clear();
    for (quint32 i = 0; i < count; ++i) {
        quint32 size = 0;
        QByteArrayView utf8;
        if (!cursor.Get32(size) || !cursor.Take(qsizetype(size), utf8))
            return std::nullopt;
        facts.m_strings << QString::fromUtf8(utf8);
    }
    if (facts.m_strings.isEmpty() || !facts.m_strings.first().isEmpty())
        return std::nullopt;
    const auto strings = quint32(facts.m_strings.size());
    if (!cursor.Get32(count))
        return std::nullopt;
    for (quint32 i = 0; i < count; ++i) {
        Record r{};
        if (!cursor.Get32(r.name) || !cursor.Get32(r.year) || !cursor.Get32(r.manufacturer) ||
            !cursor.Get32(r.cloneOf) || !cursor.Get32(r.sourceFile) || !cursor.Get32(r.romOf) ||
            !cursor.Get32(r.biosSets) || !cursor.Get16(r.controls) || !cursor.Get8(r.status) ||
            !cursor.Get8(r.players) || !cursor.Get16(r.flags))
            return std::nullopt;
        if (r.name == 0 || r.name >= strings || r.year >= strings || r.manufacturer >= strings ||
            r.cloneOf >= strings || r.sourceFile >= strings || r.romOf >= strings ||
            r.biosSets >= strings || r.status > 3)
            return std::nullopt;
        const QString& name = facts.m_strings[r.name];
        if (facts.m_byName.contains(name))
            return std::nullopt;
        facts.m_byName.insert(name, int(facts.m_records.size()));
        facts.m_records.push_back(r);
    }
    if (!cursor.AtEnd())
        return std::nullopt;
    // Texts added later (none are) would find the ones kept.
    facts.ResolveParents();
    return facts;
}

qint64 MachineFacts::HeldBytes() const {
    qint64 held =
        qint64(m_records.capacity() * sizeof(Record) + m_parents.capacity() * sizeof(qint32));
    for (const QString& text : m_strings)
        held += 32 + text.capacity() * 2;
    // A hash node of either hash: its key (sharing the table's text) and value.
    held += (m_byName.size() + m_stringIds.size()) * 48;
    return held;
}

QString MachineFactsPath(const QString& keptFolder) {
    return KeptFilePath(keptFolder, QStringLiteral("mamefacts"));
}

std::optional<MachineFacts> LoadMachineFacts(const QString& path, const MameIdentity& program) {
    const std::optional<QByteArray> content = ReadKeptContent(path, kHeading, program);
    if (!content)
        return std::nullopt;
    return MachineFacts::Deserialise(*content);
}

Result SaveMachineFacts(const QString& path, const MameIdentity& program,
                        const MachineFacts& facts) {
    return SaveKeptFile(path, kHeading, program, facts.Serialise());
}

namespace {

// The elements whose lines the reader needs.
bool Needed(QByteArrayView name) {
    static constexpr QByteArrayView kNeeded[] = {"machine", "game",  "year",    "manufacturer",
                                                 "driver",  "input", "control", "sample",
                                                 "disk",    "mame",  "?xml",    "biosset"};
    for (const QByteArrayView needed : kNeeded)
        if (name == needed)
            return true;
    return false;
}

} // namespace

// MAME writes one element a line, and most of its 270 MB are elements the
// list never shows (ROMs, ports, switches, slots). A line that holds only
// such an element's tag (or its text between its two tags) is left out
// before the XML reader sees it, which makes the reading several times
// faster. Dropping both tags of an element keeps the document whole;
// anything else (a line with several elements, a line far too long to
// look at) goes to the reader as it is, so a MAME that writes otherwise is
// read the slow way, never wrongly. The document type's declarations are
// left out too: MAME declares no entities.
bool MachineFactsReader::KeepsLine(QByteArrayView line) {
    const QByteArrayView trimmed = line.trimmed();
    if (m_inDoctype) {
        if (trimmed == "]>")
            m_inDoctype = false;
        return false;
    }
    if (trimmed.startsWith("<!DOCTYPE") && trimmed.endsWith('[')) {
        m_inDoctype = true;
        return false;
    }
    if (!trimmed.startsWith('<'))
        return true;
    qsizetype end = 1;
    if (end < trimmed.size() && trimmed[end] == '/')
        ++end;
    const qsizetype nameStart = end;
    while (end < trimmed.size() && trimmed[end] != ' ' && trimmed[end] != '>' &&
           trimmed[end] != '/' && trimmed[end] != '\t')
        ++end;
    const QByteArrayView name = trimmed.sliced(nameStart, end - nameStart);
    if (name.isEmpty() || Needed(name))
        return true;
    const qsizetype second = trimmed.indexOf('<', 1);
    if (second < 0)
        return false; // one tag of an element not needed
    // "<description>Pac-Man</description>": its text and both its tags.
    return !(trimmed.indexOf('<', second + 1) < 0 && nameStart == 1 &&
             trimmed.sliced(second) == QByteArray("</" + name.toByteArray() + '>'));
}

void MachineFactsReader::Feed(const QByteArray& bytes) {
    if (Failed())
        return;
    // A line longer than this is handed on unlooked-at.
    constexpr qsizetype kLongestLookedAt = 1 << 20;
    m_bytesWithoutToken += bytes.size();
    m_partial += bytes;
    QByteArray kept;
    qsizetype start = 0;
    for (qsizetype nl = m_partial.indexOf('\n'); nl >= 0; nl = m_partial.indexOf('\n', start)) {
        const QByteArrayView line = QByteArrayView(m_partial).sliced(start, nl + 1 - start);
        if (m_passing || KeepsLine(line))
            kept += line;
        m_passing = false;
        start = nl + 1;
    }
    m_partial.remove(0, start);
    if (m_partial.size() > kLongestLookedAt) {
        kept += m_partial;
        m_partial.clear();
        m_passing = true; // the rest of this line too
    }
    if (!kept.isEmpty()) {
        m_xml.addData(kept);
        Read();
    }
}

bool MachineFactsReader::Finish() {
    if (Failed())
        return false;
    if (!m_partial.isEmpty() && (m_passing || KeepsLine(m_partial)))
        m_xml.addData(m_partial);
    m_partial.clear();
    Read();
    if (!Failed() && (!m_ended || m_depth != 0))
        Fail(QCoreApplication::translate("MachineFacts",
                                         "MAME's list of machine facts ends too soon."));
    if (!Failed() && m_facts.IsEmpty())
        Fail(QCoreApplication::translate("MachineFacts",
                                         "MAME's list of machine facts names no machine."));
    if (!Failed())
        m_facts.ResolveParents();
    return !Failed();
}

void MachineFactsReader::Fail(const QString& error) {
    if (m_error.isEmpty())
        m_error = error;
    m_facts = MachineFacts();
}

void MachineFactsReader::Read() {
    while (!Failed() && !m_ended) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::Invalid) {
            if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                if (m_bytesWithoutToken > kMostBytesWithoutToken)
                    //: %1 is a number of megabytes.
                    Fail(QCoreApplication::translate(
                             "MachineFacts",
                             "MAME wrote more than %1 MB without a complete XML item.")
                             .arg(QLocale().toString(kMostBytesWithoutToken >> 20)));
                return; // more to come
            }
            //: %1 is the XML reader's own description of the fault.
            Fail(QCoreApplication::translate(
                     "MachineFacts", "MAME's list of machine facts is no XML Zarvel can read: %1.")
                     .arg(m_xml.errorString()));
            return;
        }
        m_bytesWithoutToken = 0;
        switch (token) {
        case QXmlStreamReader::StartElement:
            StartElement();
            break;
        case QXmlStreamReader::EndElement:
            EndElement();
            break;
        case QXmlStreamReader::Characters:
            if (m_keepText && m_text.size() < kLongestText)
                m_text +=
                    m_xml.text().first(std::min(m_xml.text().size(), kLongestText - m_text.size()));
            break;
        case QXmlStreamReader::EndDocument:
            m_ended = true;
            return;
        default:
            break;
        }
    }
}

void MachineFactsReader::StartElement() {
    // MAME nests elements four deep; a deeper document is no list of
    // machines (and would grow the reader's stack without end).
    constexpr int kDeepest = 32;
    if (++m_depth > kDeepest) {
        Fail(QCoreApplication::translate(
            "MachineFacts", "MAME's list of machine facts nests deeper than any MAME writes."));
        return;
    }
    const QStringView name = m_xml.name();
    // Attributes are read only of the few elements that count: a machine
    // has hundreds of others (ROMs, ports, switches).
    const auto attributes = [this] { return m_xml.attributes(); };
    if (m_depth == 2 && (name == u"machine" || name == u"game")) {
        m_inMachine = true;
        const QXmlStreamAttributes machine = m_xml.attributes();
        m_name = Bounded(machine.value(QLatin1String("name"))).toLower();
        m_fact = MachineFact();
        m_fact.cloneOf = Bounded(machine.value(QLatin1String("cloneof"))).toLower();
        m_fact.sourceFile = Bounded(machine.value(QLatin1String("sourcefile")));
        m_fact.romOf = Bounded(machine.value(QLatin1String("romof"))).toLower();
        m_fact.bios = machine.value(QLatin1String("isbios")) == u"yes";
        m_fact.device = machine.value(QLatin1String("isdevice")) == u"yes";
        m_fact.mechanical = machine.value(QLatin1String("ismechanical")) == u"yes";
        m_fact.runnable = machine.value(QLatin1String("runnable")) != u"no";
        return;
    }
    if (!m_inMachine)
        return;
    if (m_depth == 3) {
        if (name == u"year" || name == u"manufacturer") {
            m_keepText = true;
            m_text.clear();
        } else if (name == u"driver") {
            m_fact.status = StatusOf(attributes().value(QLatin1String("status")));
        } else if (name == u"input") {
            m_fact.players =
                quint8(std::clamp(attributes().value(QLatin1String("players")).toInt(), 0, 255));
        } else if (name == u"sample") {
            m_fact.samples = true;
        } else if (name == u"disk") {
            m_fact.disks = true;
        } else if (name == u"biosset") {
            ReadBiosSet();
        }
    } else if (m_depth == 4 && name == u"control") {
        m_fact.controls |= ControlBit(attributes().value(QLatin1String("type")));
    }
}

void MachineFactsReader::ReadBiosSet() {
    // No machine of MAME's has a hundred BIOS sets; more are not kept.
    constexpr qsizetype kMostSets = 100;
    const QXmlStreamAttributes set = m_xml.attributes();
    const QString name = Bounded(set.value(QLatin1String("name")));
    if (name.isEmpty() || m_fact.biosSets.size() >= kMostSets)
        return;
    m_fact.biosSets.append({name, Bounded(set.value(QLatin1String("description"))),
                            set.value(QLatin1String("default")) == u"yes"});
}

void MachineFactsReader::EndElement() {
    const QStringView name = m_xml.name();
    if (m_inMachine && m_depth == 3 && m_keepText) {
        if (name == u"year")
            m_fact.year = Bounded(m_text);
        else if (name == u"manufacturer")
            m_fact.manufacturer = Bounded(m_text);
        m_keepText = false;
    }
    if (m_inMachine && m_depth == 2) {
        m_inMachine = false;
        if (m_name.isEmpty()) {
            Fail(QCoreApplication::translate(
                "MachineFacts", "MAME's list of machine facts has a machine without a name."));
            return;
        }
        if (++m_seen > kMostMachines) {
            Fail(QCoreApplication::translate(
                     "MachineFacts", "MAME's list of machine facts names more than %1 machines.")
                     .arg(QLocale().toString(kMostMachines)));
            return;
        }
        m_facts.Add(m_name, m_fact);
    }
    --m_depth;
}

BackgroundFactsReader::BackgroundFactsReader(QObject* parent)
    : QObject(parent), m_reader(std::make_shared<MachineFactsReader>()) {}

void BackgroundFactsReader::Feed(const QByteArray& bytes) {
    if (m_failed || m_finishing)
        return;
    m_pending += bytes;
    Pump();
}

void BackgroundFactsReader::Finish(std::function<void()> done) {
    m_finishing = true;
    m_onDone = std::move(done);
    Pump();
}

void BackgroundFactsReader::Pump() {
    if (m_busy || m_failed || m_done)
        return;
    if (m_finishing)
        ReadEnd();
    else if (!m_pending.isEmpty())
        ReadBatch();
}

void BackgroundFactsReader::ReadBatch() {
    m_busy = true;
    RunThen(
        [reader = m_reader, bytes = std::exchange(m_pending, {})] {
            reader->Feed(bytes);
            return reader->Failed() ? reader->Error() : QString();
        },
        this,
        [this](const QString& error) {
            m_busy = false;
            if (error.isEmpty()) {
                Pump();
                return;
            }
            m_failed = true;
            m_error = error;
            m_pending.clear();
            emit refused();
        });
}

void BackgroundFactsReader::ReadEnd() {
    struct Ending {
        bool fedWell = false, whole = false;
        QString error;
        MachineFacts facts;
    };
    m_busy = true;
    RunThen(
        [reader = m_reader, rest = std::exchange(m_pending, {})] {
            if (!rest.isEmpty())
                reader->Feed(rest);
            Ending ending;
            ending.fedWell = !reader->Failed();
            ending.whole = reader->Finish();
            ending.error = reader->Error();
            ending.facts = reader->Take();
            return ending;
        },
        this,
        [this](Ending ending) {
            m_busy = false;
            m_done = true;
            m_failed = !ending.fedWell;
            m_whole = ending.whole;
            m_error = std::move(ending.error);
            m_facts = std::move(ending.facts);
            // done may destroy this object: nothing of it is used after.
            const std::function<void()> done = std::move(m_onDone);
            if (done)
                done();
        });
}

} // namespace zarvel
