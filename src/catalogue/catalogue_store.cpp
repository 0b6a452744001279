#include "catalogue_store.h"

#include "catalogue.h"
#include "settings/names.h"
#include "settings/record.h"
#include "settings/settings.h"

namespace zarvel {

namespace {
const QString& kItem = kItemPrefix;
const QString& kGames = kGamesSection;
const QString& kEnd = kEndMark;
} // namespace

namespace {

// Adds a game for each record, its fields 1 to 3 exactly as stored; a
// missing field is empty and fields after the third are ignored.
void AddRecords(Catalogue& catalogue, const std::vector<QStringView>& records) {
    catalogue.BeginBulkAdd(qsizetype(records.size()));
    for (const QStringView record : records) {
        // One pass finds the separators.
        qsizetype ends[3] = {record.size(), record.size(), record.size()};
        int found = 0;
        for (qsizetype i = 0; i < record.size() && found < 3; ++i) {
            if (record[i] == u';')
                ends[found++] = i;
        }
        const auto field = [&](int n) {
            if (n > found)
                return QStringView();
            const qsizetype begin = n == 0 ? 0 : ends[n - 1] + 1;
            return record.sliced(begin, ends[n] - begin);
        };
        catalogue.AddGame(field(0), field(1), field(2));
    }
    catalogue.EndBulkAdd();
}

} // namespace

void LoadGames(Catalogue& catalogue, const Settings& settings, const QString& section) {
    catalogue.Clear();
    {
        // One pass over one parse of the file: the entries ReadIniEntry
        // would give for ITEM0, ITEM1, ... up to the first that reads "END".
        IniReadGroup snapshot(settings.file());
        AddRecords(catalogue, settings.ReadIniEntries(section, kItem));
    }
    // The catalogue now holds the games: the parse of the whole file is not
    // kept beside it (with 45,000 games it would be a third of the
    // program's memory). A later read or the exit save parses again.
    settings.file().ReleaseSnapshot();
}

GamesReadAhead::GamesReadAhead(const Settings& settings, Clock& clock, const QString& section)
    : m_parse(settings.file().SharedSnapshot()), m_games(std::make_unique<Catalogue>(clock)) {
    if (!m_parse)
        return;
    m_thread = std::thread([this, section] {
        AddRecords(*m_games, Settings::EntriesOf(m_parse->NumberedValues(section, kItem)));
    });
}

GamesReadAhead::~GamesReadAhead() {
    if (m_thread.joinable())
        m_thread.join();
}

bool GamesReadAhead::TakeInto(Catalogue& catalogue, const Settings& settings) {
    if (!m_thread.joinable())
        return false;
    m_thread.join();
    // Games read from a parse that is no longer the file's (another program
    // or this one wrote it meanwhile) are not the file's games.
    if (settings.file().SharedSnapshot() != m_parse)
        return false;
    m_parse.reset();
    catalogue.TakeGamesOf(*m_games);
    m_games.reset();
    settings.file().ReleaseSnapshot();
    return true;
}

WriteResult SaveGames(const Catalogue& catalogue, Settings& settings) {
    // Section "Games" is written straight from the catalogue, in batches of
    // lines that each cost one buffer: the same bytes as one WriteIniValue
    // for each game and the terminator. A batch whose lines the file holds
    // already is let go at once, so an unchanged catalogue never holds a
    // second copy of its records.
    constexpr qsizetype kBatch = 4096;
    constexpr qsizetype kBatchCharacters = kBatch * 96; // about 80 a line for MAME's machines
    SettingsWriteGroup group(settings);
    IniLines lines;
    lines.Reserve(kBatch + 1, kBatchCharacters);
    qsizetype n = 0;
    catalogue.ForEachRecordShown([&](QStringView record) {
        lines.Add(kItem, n++, record);
        if (lines.size() == kBatch) {
            settings.WriteIniLines(kGames, std::move(lines));
            lines = IniLines();
            lines.Reserve(kBatch + 1, kBatchCharacters);
        }
    });
    lines.Add(kItem, n, kEnd);
    settings.WriteIniLines(kGames, std::move(lines));
    return group.Commit();
}

} // namespace zarvel
