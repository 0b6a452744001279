#include "play_records.h"

#include "settings/ini_document.h"
#include "settings/names.h"
#include "settings/numbers.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <limits>

namespace zarvel {

namespace {

QString Key(const QString& directory) {
    return directory.trimmed().toUpper();
}

// A sum of counts that stops at the largest number instead of overflowing.
qint64 SaturatingAdd(qint64 a, qint64 b) {
    qint64 sum = 0;
    return qAddOverflow(a, b, &sum) ? std::numeric_limits<qint64>::max() : sum;
}

// The time played in all, from its number of whole minutes.
QString PlayedTimeText(qint64 minutes, const QLocale& locale) {
    if (minutes < 1)
        return QCoreApplication::translate("PlayRecords", "under a minute");
    if (minutes < 120)
        //: The English form for one is "1 minute".
        return QCoreApplication::translate("PlayRecords", "%Ln minutes", nullptr, int(minutes));
    //: %1 is a number of hours with one decimal, such as 2.5.
    return QCoreApplication::translate("PlayRecords", "%1 hours")
        .arg(locale.toString(minutes / 60.0, 'f', 1));
}

} // namespace

bool PlayRecords::Read(const Settings& settings, QHash<QString, PlayRecord>& records) {
    IniReadGroup snapshot(settings.file());
    const bool hasSections = settings.file().HasSection(kFavouritesSection) ||
                             settings.file().HasSection(kPlayedSection);
    for (QStringView value : settings.ReadIniEntries(kFavouritesSection, kItemPrefix)) {
        const QString key = Key(value.toString());
        if (!key.isEmpty())
            records[key].favourite = true;
    }
    for (QStringView value : settings.ReadIniEntries(kPlayedSection, kItemPrefix)) {
        const QList<QStringView> fields = value.split(u';');
        const QString key = Key(fields.value(0).toString());
        if (key.isEmpty())
            continue;
        // A damaged record keeps what can be read of it; two records of one
        // game are added up, never one dropped.
        PlayRecord read;
        bool ok = false;
        const qint64 plays = fields.value(1).toLongLong(&ok);
        read.plays = ok && plays > 0 ? plays : 0;
        const QDateTime last = QDateTime::fromString(fields.value(2).toString(), Qt::ISODate);
        if (last.isValid())
            read.lastPlayed = last.toUTC();
        const qint64 seconds = fields.value(3).toLongLong(&ok);
        read.seconds = ok && seconds > 0 ? seconds : 0;
        Add(records[key], read);
    }
    return hasSections;
}

void PlayRecords::Add(PlayRecord& record, const PlayRecord& more) {
    record.plays = SaturatingAdd(record.plays, more.plays);
    record.seconds = SaturatingAdd(record.seconds, more.seconds);
    if (more.lastPlayed.isValid() &&
        (!record.lastPlayed.isValid() || more.lastPlayed > record.lastPlayed))
        record.lastPlayed = more.lastPlayed;
}

void PlayRecords::Set(QHash<QString, PlayRecord>& records, const QString& key, bool favourite) {
    auto it = records.find(key);
    if (it == records.end()) {
        if (favourite)
            records[key].favourite = true;
        return;
    }
    it->favourite = favourite;
    if (!it->favourite && it->plays == 0)
        records.erase(it);
}

PlayRecords PlayRecords::ChangesBetween(const Settings& base, const Settings& session) {
    QHash<QString, PlayRecord> before, after;
    Read(base, before);
    Read(session, after);
    PlayRecords changes;
    const PlayRecord none;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const PlayRecord& was = before.contains(it.key()) ? before[it.key()] : none;
        if (it->favourite != was.favourite)
            changes.m_favouriteChanges.insert(it.key(), it->favourite);
        if (it->plays > was.plays) {
            PlayRecord added;
            added.plays = it->plays - was.plays;
            added.seconds = std::max<qint64>(it->seconds - was.seconds, 0);
            added.lastPlayed = it->lastPlayed;
            changes.m_playsAdded.insert(it.key(), added);
        }
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it->favourite && !after.contains(it.key()))
            changes.m_favouriteChanges.insert(it.key(), false);
    }
    return changes;
}

void PlayRecords::Load(const Settings& settings) {
    m_records.clear();
    m_favouriteChanges.clear();
    m_playsAdded.clear();
    Read(settings, m_records);
}

void PlayRecords::Save(Settings& settings) const {
    // What the file holds now (the caller's write group holds the lock),
    // with this session's changes over it.
    QHash<QString, PlayRecord> records;
    const bool hadSections = Read(settings, records);
    for (auto it = m_favouriteChanges.cbegin(); it != m_favouriteChanges.cend(); ++it)
        Set(records, it.key(), it.value());
    for (auto it = m_playsAdded.cbegin(); it != m_playsAdded.cend(); ++it)
        Add(records[it.key()], it.value());
    QStringList favourites, played;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (it->favourite)
            favourites << it.key();
        if (it->plays > 0)
            played << it.key();
    }
    if (!hadSections && favourites.isEmpty() && played.isEmpty())
        return;
    favourites.sort();
    played.sort();
    IniLines favouriteLines;
    for (qsizetype i = 0; i < favourites.size(); ++i)
        favouriteLines.Add(kItemPrefix, i, favourites[i]);
    favouriteLines.Add(kItemPrefix, favourites.size(), kEndMark);
    settings.WriteIniLines(kFavouritesSection, std::move(favouriteLines));
    IniLines playedLines;
    for (qsizetype i = 0; i < played.size(); ++i) {
        const PlayRecord& r = records[played[i]];
        playedLines.Add(
            kItemPrefix, i,
            played[i] + u';' + NumberText(r.plays) + u';' +
                (r.lastPlayed.isValid() ? r.lastPlayed.toString(Qt::ISODate) : QString()) + u';' +
                QString::number(r.seconds));
    }
    playedLines.Add(kItemPrefix, played.size(), kEndMark);
    settings.WriteIniLines(kPlayedSection, std::move(playedLines));
}

bool PlayRecords::IsFavourite(const QString& directory) const {
    const auto it = m_records.constFind(Key(directory));
    return it != m_records.cend() && it->favourite;
}

void PlayRecords::SetFavourite(const QString& directory, bool favourite) {
    const QString key = Key(directory);
    if (key.isEmpty())
        return;
    m_favouriteChanges.insert(key, favourite);
    Set(m_records, key, favourite);
}

const PlayRecord* PlayRecords::Find(const QString& directory) const {
    const auto it = m_records.constFind(Key(directory));
    return it == m_records.cend() ? nullptr : &*it;
}

bool PlayRecords::RecordPlay(const QString& directory, const QDateTime& end, qint64 seconds) {
    const QString key = Key(directory);
    if (key.isEmpty() || seconds < 0)
        return false;
    const PlayRecord play{false, 1, end.toUTC(), seconds};
    Add(m_records[key], play);
    Add(m_playsAdded[key], play);
    return true;
}

QStringList PlayRecords::RecentlyPlayed(qsizetype count) const {
    std::vector<std::pair<QDateTime, QString>> played;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
        if (it->plays > 0)
            played.emplace_back(it->lastPlayed, it.key());
    std::sort(played.begin(), played.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QStringList out;
    for (const auto& entry : played) {
        if (out.size() == count)
            break;
        out << entry.second;
    }
    return out;
}

QString PlayText(const PlayRecord& record) {
    if (record.plays == 0)
        return QCoreApplication::translate("PlayRecords", "Never played");
    const QLocale locale;
    const QString time = PlayedTimeText((record.seconds + 30) / 60, locale);
    // A count past the largest int comes only from a damaged file: it shows
    // as the largest int.
    const int plays = int(std::min<qint64>(record.plays, std::numeric_limits<int>::max()));
    if (!record.lastPlayed.isValid())
        //: %1 is the time played in all, such as "21 minutes". The English form for one
        //: play is "Played once, %1 in all".
        return QCoreApplication::translate("PlayRecords", "Played %Ln times, %1 in all", nullptr,
                                           plays)
            .arg(time);
    //: How the time a game was last played is written (QDateTime format).
    const QString format = QCoreApplication::translate("PlayRecords", "d MMM yyyy HH:mm");
    //: %1 is when the game was last played, %2 the time played in all, such as "21 minutes".
    //: The English form for one play is "Played once, last on %1, %2 in all".
    return QCoreApplication::translate("PlayRecords", "Played %Ln times, last on %1, %2 in all",
                                       nullptr, plays)
        .arg(locale.toString(record.lastPlayed.toLocalTime(), format), time);
}

} // namespace zarvel
