#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

namespace zarvel {

class Settings;

// What the user played of one game, and whether it is a favourite.
struct PlayRecord {
    bool favourite = false;
    qint64 plays = 0;
    QDateTime lastPlayed; // UTC; invalid when never played
    qint64 seconds = 0;   // all the time played
    // Counts and times never overflow: they stop at the largest number.
};

// The user's favourites and play history, keyed by the game's directory
// (upper case, as the catalogue keeps it). They are the user's own data and
// live in the settings file, in sections the original program never reads:
//   [Favourites] ITEM0=PACMAN ... ITEMn=END
//   [Played]     ITEM0=PACMAN;3;2026-12-17T20:15:00Z;1260 ... ITEMn=END
// (directory; times played; last played, UTC; seconds played in all).
class PlayRecords {
public:
    // A game counts as played when MAME ran it at least this long and
    // ended without an error.
    static constexpr qint64 kMinimumSeconds = 10;

    void Load(const Settings& settings);
    // The changes that lead from the records of base to those of session
    // (favourites set or cleared, plays counted since), held as a session's
    // changes, so that Save puts them over what a third file holds.
    static PlayRecords ChangesBetween(const Settings& base, const Settings& session);
    // Writes both sections within the caller's write group, which holds the
    // writers' lock: this session's changes (favourites set or cleared,
    // plays counted) over what the file holds at that moment, so that
    // another program's changes since the load are kept. A file that has
    // neither section and nothing to keep is left without them.
    void Save(Settings& settings) const;

    bool IsFavourite(const QString& directory) const;
    void SetFavourite(const QString& directory, bool favourite);
    // The record of a game, or nullptr when there is none.
    const PlayRecord* Find(const QString& directory) const;
    // MAME ran the game for seconds and ended at end without an error (the
    // caller decides what is long enough to count); true when counted.
    bool RecordPlay(const QString& directory, const QDateTime& end, qint64 seconds);
    // The directories of the games played, the latest first, at most count.
    QStringList RecentlyPlayed(qsizetype count) const;

private:
    // Reads both sections into records; whether the file has either.
    static bool Read(const Settings& settings, QHash<QString, PlayRecord>& records);
    static void Set(QHash<QString, PlayRecord>& records, const QString& key, bool favourite);
    static void Add(PlayRecord& record, const PlayRecord& more);

    QHash<QString, PlayRecord> m_records;
    // This session's changes: favourites set (true) or cleared (false), and
    // the plays counted (their number, last time and seconds).
    QHash<QString, bool> m_favouriteChanges;
    QHash<QString, PlayRecord> m_playsAdded;
};

// "Played 3 times, last on 17 Dec 2026 20:15, 21 minutes in all", in the
// user's language, its numbers and date in the user's locale.
QString PlayText(const PlayRecord& record);

} // namespace zarvel
