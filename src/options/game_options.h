#pragma once

#include "settings/ini_file.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zarvel {

class Settings;

// What one game sets of one option, in place of what Default options say:
// on or off, and a choice's argument or a number.
struct OwnOption {
    QString flag;  // the option as its record names it (RecordFlag): "-video"
    int state = 0; // 1 on, 0 off (a game's off turns Default's on off)
    QString value; // a choice's argument, a number's decimal text; empty for a switch
    friend bool operator==(const OwnOption&, const OwnOption&) = default;
};

// A game's own options as its section holds them, with what could not be
// read of it (each a sentence naming the key).
struct OwnOptions {
    QList<OwnOption> options;
    QStringList problems;
    const OwnOption* Find(QStringView flag) const;
};

// The option every game may set although Default options need not list
// it: the BIOS the game starts with, among the sets MAME names for it.
inline const QString kBiosFlag = QStringLiteral("-bios");

// The settings file's section of a game's own options: "Game Options/"
// and the game's directory in upper case. Characters that a section name
// cannot carry (a "]" would end it, blanks at its ends are dropped, line
// breaks) are written as %XX, and so is "%" itself, so that every
// directory has a section of its own that reads back. No other section of
// Zarvel's has a "/", and older programs never ask for these sections.
QString GameOptionsSection(const QString& directory);

// The records a game's options dialog shows: Default's, each with the
// game's own state and value where the game sets the option, then the
// BIOS record where Default options have none.
struct GameOptionView {
    QStringList records;  // what the dialog edits
    QStringList defaults; // what each record is as in Default options
    QList<bool> own;      // whether the game sets the option
};
// biosRecord: a choice record of MAME's BIOS sets for the game (empty for
// none); it takes the place of Default's "-bios" record where there is one.
GameOptionView ViewGameOptions(const QStringList& defaultRecords, const OwnOptions& own,
                               const QString& biosRecord);
// What OK keeps of the dialog's records: those the game sets.
QList<OwnOption> OwnOptionsOf(const GameOptionView& view);

// The choice record of a game's BIOS sets: MAME's descriptions (the
// default marked) with the names -bios takes; state and value from
// Default's "-bios" record where its value is one of the sets, else off at
// MAME's default. Empty for fewer than two sets.
struct BiosChoice {
    QString name, description;
    bool isDefault = false;
};
QString BiosRecord(const QList<BiosChoice>& sets, const QStringList& defaultRecords);

// The options part of MAME's command line for a game: Default's records in
// their order, each replaced by the game's own where it sets the option,
// then the game's own BIOS where Default options have no "-bios". A game
// that sets nothing gets exactly BuildOptionArgs' text. What the game's
// section holds that fits no option of Default's (an unknown option, a
// value no choice offers, a number outside its range) is left out and
// added to problems.
QString GameOptionArgs(const QStringList& defaultRecords, const OwnOptions& own,
                       QStringList* problems);

// Every game's own options in the settings file. Reads go to the file
// each time; this session's deletions and changes of directory are kept
// here until the exit save writes them with the catalogue, so that a game
// deleted and not brought back loses its options with it, and a game that
// moved to another directory takes them along.
class GameOptionSets {
public:
    explicit GameOptionSets(Settings& settings);

    // Notes which games have options of their own (one pass over the file).
    void Load();
    // The game's own options as the file holds them now.
    OwnOptions Read(const QString& directory) const;
    // Whether the game has options of its own (kept from Load and the
    // writes since, for the list's marks).
    bool HasOwn(const QString& directory) const;
    // Writes the game's own options (all of them: none removes them).
    // Inside the caller's write group, or one write of its own.
    WriteResult Write(const QString& directory, const QList<OwnOption>& options);

    // A game was deleted: its options go with it, kept for Undo.
    void Forget(const QString& directory);
    // The latest deleted game came back (Undo Delete): its options too.
    void BringBack(const QString& directory);
    // A game's directory changed in the editor: its options follow it.
    void Move(const QString& from, const QString& to);
    // The exit save: the sections of games deleted or moved this session,
    // within the caller's write group.
    void Save(Settings& settings) const;

private:
    QList<OwnOption> Stored(const QString& section, QStringList* problems) const;
    void Carry(const QString& section, const QList<OwnOption>& options);
    static WriteResult WriteSection(Settings& settings, const QString& key,
                                    const QList<OwnOption>& options);

    Settings& m_settings;
    QSet<QString> m_own; // the upper-case directories with options of their own
    // Games whose options this session changed without writing them: the
    // options they have now (none for a deleted game).
    struct Carried {
        QString section;
        QList<OwnOption> options;
    };
    QHash<QString, Carried> m_carried;       // by the section's name in upper case
    std::vector<QList<OwnOption>> m_deleted; // for Undo, the latest last
};

} // namespace zarvel
