#include "recovery_merge.h"

#include "play_records.h"

#include "settings/ini_file.h"
#include "settings/names.h"
#include "settings/recovery_file.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace zarvel {

namespace {

// Sections whose entries are lists (ITEM0 ... END) and are merged entry by
// entry instead of key by key.
bool IsListSection(QStringView section) {
    for (const QString& list : {kGamesSection, kFavouritesSection, kPlayedSection}) {
        if (section.compare(list, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<QString> Stored(const Settings& settings, const QString& section,
                              const QString& key) {
    std::optional<QString> found;
    // A value no file can hold marks a missing key.
    const QString missing(1, QChar(0));
    const QString value = settings.file().GetString(section, key, missing, 1 << 30);
    if (value != missing)
        found = value;
    return found;
}

QStringList Games(const Settings& settings) {
    IniReadGroup snapshot(settings.file());
    QStringList games;
    for (const QStringView record : settings.ReadIniEntries(kGamesSection, kItemPrefix))
        games << record.toString();
    return games;
}

QString Directory(const QString& record) {
    return record.section(u';', 1, 1).trimmed().toUpper();
}

// Every value the session changed (ours differs from base), set in the
// settings file unless it holds that value already.
void MergeValues(const Settings& base, const Settings& ours, Settings& settings,
                 QStringList& conflicts) {
    IniReadGroup snapshot(ours.file());
    ours.file().ForEachValue([&](QStringView sectionView, QStringView keyView, QStringView value) {
        if (IsListSection(sectionView))
            return;
        const QString section = sectionView.toString(), key = keyView.toString();
        const std::optional<QString> was = Stored(base, section, key);
        if (was && *was == value)
            return; // not the session's change
        const std::optional<QString> now = Stored(settings, section, key);
        if (now && *now == value)
            return;
        if (now != was)
            //: %1 is a section of the settings file, %2 a key in it, %3 and %4 its values.
            conflicts << QCoreApplication::translate("RecoveryMerge",
                                                     "[%1] %2: another program had set \"%3\"; "
                                                     "yours, \"%4\", is kept.")
                             .arg(section, key, now.value_or(QString()), value.toString());
        settings.WriteIniValue(section, key, value.toString());
    });
}

// What the user is told of a game that the session and another program both
// changed.
QString BothVersionsKept(const QString& game) {
    //: %1 is a game's description.
    return QCoreApplication::translate("RecoveryMerge", "Game %1: another program had changed it "
                                                        "too; both versions are kept.")
        .arg(game.section(u';', 0, 0));
}

// The games the session added and deleted (an edit is both), applied to
// the games the settings file holds now, in the catalogue's order. Counted
// in hashes: an Auto Scan's session adds thousands of games to tens of
// thousands.
void MergeGames(const Settings& base, const Settings& ours, Settings& settings,
                QStringList& conflicts) {
    QHash<QString, int> deleted; // the session's, by record
    for (const QString& game : Games(base))
        ++deleted[game];
    QStringList added;
    for (const QString& game : Games(ours)) {
        if (deleted.value(game) > 0)
            --deleted[game];
        else
            added << game;
    }
    deleted.removeIf([](const auto& entry) { return entry.value() == 0; });
    if (added.isEmpty() && deleted.isEmpty())
        return;
    QStringList games;
    QHash<QString, int> directories; // of the games kept, for the conflicts
    QSet<QString> kept;
    QSet<QString> changedElsewhere; // deleted here, no longer there as it was
    for (const QString& game : Games(settings)) {
        if (const auto it = deleted.find(game); it != deleted.end() && *it > 0) {
            --*it;
            continue;
        }
        games << game;
        kept.insert(game);
        ++directories[Directory(game)];
    }
    for (auto it = deleted.cbegin(); it != deleted.cend(); ++it) {
        if (it.value() > 0)
            changedElsewhere.insert(Directory(it.key()));
    }
    for (const QString& game : added) {
        if (kept.contains(game))
            continue;
        // The session edited a game that another program has changed since:
        // its version stays beside the session's.
        const QString directory = Directory(game);
        if (changedElsewhere.contains(directory) && directories.value(directory) > 0)
            conflicts << BothVersionsKept(game);
        games << game;
        kept.insert(game);
    }
    // The catalogue's own order: by description, without regard to case.
    const auto description = [](const QString& record) {
        const qsizetype end = record.indexOf(u';');
        return QStringView(record).first(end < 0 ? record.size() : end);
    };
    std::stable_sort(games.begin(), games.end(), [&](const QString& a, const QString& b) {
        return description(a).compare(description(b), Qt::CaseInsensitive) < 0;
    });
    IniLines lines;
    for (qsizetype i = 0; i < games.size(); ++i)
        lines.Add(kItemPrefix, i, games[i]);
    lines.Add(kItemPrefix, games.size(), kEndMark);
    settings.WriteIniLines(kGamesSection, std::move(lines));
}

} // namespace

RecoveryMerge BringBackRecovery(Settings& settings) {
    RecoveryMerge merge;
    const QString path = settings.IniFilePath();
    const QString recovery = RecoveryFilePath(path);
    Settings ours(recovery);
    ours.file().HasSection(kSetupSection); // reads it, for the result below
    if (!QFileInfo(recovery).isFile() || !ours.file().LastReadResult()) {
        merge.result = Result::Failure(
            recovery, QCoreApplication::translate("RecoveryMerge", "It could not be read."));
        return merge;
    }
    WriteResult refusal;
    if (settings.file().HoldLock(&refusal) != IniFile::LockAttempt::Held) {
        merge.result = refusal.ok ? Result::Failure(path, IniFile::kLockedTooLong) : refusal;
        return merge;
    }
    const QString basePath = RecoveryBasePath(path);
    {
        SettingsWriteGroup group(settings);
        // Without its base, the settings file as it stands is the base: the
        // session's values all go over it.
        const Settings base(QFileInfo(basePath).isFile() ? basePath : path);
        MergeValues(base, ours, settings, merge.conflicts);
        MergeGames(base, ours, settings, merge.conflicts);
        PlayRecords::ChangesBetween(base, ours).Save(settings);
        merge.result = group.Commit();
    }
    settings.file().ReleaseHeldLock();
    if (merge.result)
        DiscardRecovery(path);
    return merge;
}

} // namespace zarvel
