#pragma once

#include "mame_identity.h"

#include "platform/result.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zarvel {

// How far MAME's driver of a machine works, as -listxml says.
enum class DriverStatus : quint8 { Unknown, Good, Imperfect, Preliminary };

// The kinds of control a machine's players use, as bits.
enum Control : quint16 {
    ControlJoystick = 1 << 0, // joy, doublejoy, triplejoy
    ControlStick = 1 << 1,    // analogue stick
    ControlButtons = 1 << 2,  // only buttons (a machine without a joystick)
    ControlTrackball = 1 << 3,
    ControlPaddle = 1 << 4, // paddle, dial
    ControlLightgun = 1 << 5,
    ControlPedal = 1 << 6,
    ControlPositional = 1 << 7,
    ControlKeyboard = 1 << 8, // keyboard, keypad, mahjong, hanafuda
    ControlMouse = 1 << 9,
    ControlOther = 1 << 10,
};
// Every kind of control, in the order a menu offers them, with its words:
// untranslated (context "MachineFacts"); Caption() gives them translated.
struct ControlKind {
    Control bit;
    const char* words;

    QString Caption() const { return QCoreApplication::translate("MachineFacts", words); }
};
const std::vector<ControlKind>& ControlKinds();

// One BIOS a machine can start with (-listxml's <biosset>): the name
// MAME's -bios takes, MAME's description, and whether it is MAME's default.
struct BiosSet {
    QString name;        // "euro"
    QString description; // "Europe MVS (Ver. 2)"
    bool isDefault = false;
    friend bool operator==(const BiosSet&, const BiosSet&) = default;
};

// What MAME says of one machine, as the list and the preview show it.
struct MachineFact {
    QString year;            // "1981", "198?", empty when unknown
    QString manufacturer;    // "Namco"
    QString cloneOf;         // the parent's short name, empty for a parent
    QString sourceFile;      // "pacman.cpp"
    QString romOf;           // the machine whose ROMs it shares (a parent, a BIOS)
    QList<BiosSet> biosSets; // its own BIOS sets, as MAME lists them
    DriverStatus status = DriverStatus::Unknown;
    quint8 players = 0;
    quint16 controls = 0;
    bool bios = false, device = false, mechanical = false, runnable = true;
    bool samples = false, disks = false;
    // A BIOS set, a device or a machine MAME will not run is no game.
    bool IsGame() const { return !bios && !device && runnable; }
    // The year as a number for ranges ("198?" counts as 1980); 0 unknown.
    int YearNumber() const;
};

// MAME's facts about its machines, kept compactly: every text once in a
// table of strings, every machine a record of fixed size that points into
// it, found by its short name. Holds some 45,000 machines in a few MB.
class MachineFacts {
public:
    qsizetype Count() const { return qsizetype(m_records.size()); }
    bool IsEmpty() const { return m_records.empty(); }
    // The facts of the machine with this short name (lower case).
    std::optional<MachineFact> Find(QStringView name) const;
    // Quick questions that need no copy of the texts.
    int IndexOf(QStringView name) const; // -1 for none
    MachineFact FactAt(int index) const;
    // The string-table index of the machine's manufacturer (equal texts,
    // equal numbers) and the table itself.
    quint32 ManufacturerIdAt(int index) const { return m_records[size_t(index)].manufacturer; }
    quint32 YearIdAt(int index) const { return m_records[size_t(index)].year; }
    const QString& Text(quint32 id) const { return m_strings[qsizetype(id)]; }
    // Every manufacturer named, sorted as lists are (letter case ignored).
    QStringList Manufacturers() const;
    // The short name of the parent the machine is listed under: the top of
    // its chain of parents (a clone of a clone goes under its parent's
    // parent). Empty for a parent, and for a clone whose chain loops or
    // leads to a machine MAME did not name: such a game is one of its own.
    const QString& ParentAt(int index) const;
    // The BIOS sets a machine starts with: its own, else those of the
    // machine its romof names, and so on (a few steps at most). Empty when
    // none of them lists any.
    QList<BiosSet> BiosSetsFor(QStringView name) const;

    // Adds a machine; ResolveParents finds the parents after the last one
    // (reading MAME's answer or the kept form does so).
    void Add(const QString& name, const MachineFact& fact);
    void ResolveParents();
    // The kept form: a string table and fixed records (see machine_facts.cpp).
    QByteArray Serialise() const;
    // Reads the kept form; nothing when it is damaged. Nothing is sized
    // from the counts in the bytes.
    static std::optional<MachineFacts> Deserialise(QByteArrayView bytes);

    // Bytes held, roughly, for the benchmark.
    qint64 HeldBytes() const;

private:
    struct Record {
        quint32 name, year, manufacturer, cloneOf, sourceFile, romOf;
        quint32 biosSets; // a text of the sets, see PackBiosSets
        quint16 controls;
        quint8 status, players;
        quint16 flags;
    };
    quint32 Intern(const QString& text);
    static Record FromFact(const MachineFact& fact);

    QStringList m_strings{QString()}; // index 0 is the empty text
    QHash<QString, quint32> m_stringIds;
    std::vector<Record> m_records;
    QHash<QString, int> m_byName;
    // Each machine's parent as ResolveParents found it: its record, or -1.
    std::vector<qint32> m_parents;
};

// The kept facts ("zarvel.mamefacts" in the kept files' folder), valid
// for the MAME that told them (its identity).
QString MachineFactsPath(const QString& keptFolder);
std::optional<MachineFacts> LoadMachineFacts(const QString& path, const MameIdentity& program);
Result SaveMachineFacts(const QString& path, const MameIdentity& program,
                        const MachineFacts& facts);

// Reads MAME's -listxml as it arrives, never holding the whole XML: only the
// fields the program shows are kept. MAME's answer is outside input: a
// document that is no XML, a machine without a name, a text far longer than
// any of MAME's, or more machines than any MAME has end the reading with an
// error (Failed() and Error()).
class MachineFactsReader {
public:
    void Feed(const QByteArray& bytes);
    // After MAME ended: false (with Error()) when the document is cut short
    // or damaged.
    bool Finish();
    bool Failed() const { return !m_error.isEmpty(); }
    const QString& Error() const { return m_error; }
    MachineFacts Take() { return std::move(m_facts); }

    static constexpr qsizetype kMostMachines = 200000;

private:
    bool KeepsLine(QByteArrayView line);
    void Read();
    void StartElement();
    void ReadBiosSet();
    void EndElement();
    void Fail(const QString& error);

    QByteArray m_partial;   // the line that has not ended yet
    bool m_passing = false; // inside a line too long to look at
    bool m_inDoctype = false;
    QXmlStreamReader m_xml;
    MachineFacts m_facts;
    QString m_error;
    int m_depth = 0;
    bool m_inMachine = false;
    QString m_name;
    MachineFact m_fact;
    QString m_text; // the text of the element read now
    bool m_keepText = false;
    bool m_ended = false; // the document's end was read
    qint64 m_bytesWithoutToken = 0;
    qsizetype m_seen = 0; // machines read, twice-named ones too
};

// A MachineFactsReader that reads on the work pool (RunThen), so that the
// window answers while MAME's facts are read (270 MB of XML for 45,294
// machines). MAME's output is handed over as it comes and read in order: what
// came while one batch is read is the next batch, and the reader is used by
// one task at a time. The reading runs well ahead of MAME's writing (see
// bench/README.md), so little waits here. Destroying it drops every result
// still to come; the task under way ends on its own.
class BackgroundFactsReader : public QObject {
    Q_OBJECT
public:
    explicit BackgroundFactsReader(QObject* parent = nullptr);

    void Feed(const QByteArray& bytes);
    // After MAME ended: reads what is left and ends the document, then calls
    // done on this object's thread (which may destroy this object); not
    // after refused().
    void Finish(std::function<void()> done);
    bool IsDone() const { return m_done; }
    // MAME's output was refused before its end (as MachineFactsReader's
    // Failed()).
    bool Failed() const { return m_failed; }
    // Once done: whether the document was whole (MachineFactsReader's
    // Finish()).
    bool Whole() const { return m_whole; }
    const QString& Error() const { return m_error; }
    MachineFacts Take() { return std::move(m_facts); }

signals:
    // What came so far is no list of facts (Error() says why): MAME may be
    // stopped at once. Nothing comes after it.
    void refused();

private:
    void Pump();
    void ReadBatch();
    void ReadEnd();

    std::shared_ptr<MachineFactsReader> m_reader;
    QByteArray m_pending; // what came while a batch was read
    bool m_busy = false;  // a task of the pool has the reader
    bool m_finishing = false;
    bool m_done = false;
    bool m_failed = false;
    bool m_whole = false;
    std::function<void()> m_onDone;
    QString m_error;
    MachineFacts m_facts;
};

} // namespace zarvel
