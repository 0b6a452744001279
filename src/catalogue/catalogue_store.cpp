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

void LoadGames(Catalogue& catalogue, const Settings& settings, const QString& section) {
    catalogue.Clear();
    // One parse of the file serves every read of the load.
    IniReadGroup snapshot(settings.file());
    catalogue.BeginBulkAdd();
    for (qint64 n = 0;; ++n) {
        const QString record = settings.ReadIniEntry(section, kItem + NumberText(n));
        if (record == kEnd)
            break;
        // Fields 1 to 3, exactly as stored; a missing field is empty and
        // fields after the third are ignored.
        const qsizetype first = record.indexOf(u';');
        const qsizetype second = first < 0 ? -1 : record.indexOf(u';', first + 1);
        const qsizetype third = second < 0 ? -1 : record.indexOf(u';', second + 1);
        catalogue.AddGame(
            first < 0 ? record : record.first(first),
            first < 0 ? QString()
                      : record.sliced(first + 1, (second < 0 ? record.size() : second) - first - 1),
            second < 0
                ? QString()
                : record.sliced(second + 1, (third < 0 ? record.size() : third) - second - 1));
    }
    catalogue.EndBulkAdd();
}

WriteResult SaveGames(const Catalogue& catalogue, Settings& settings) {
    SettingsWriteGroup group(settings);
    const qsizetype count = catalogue.Count();
    for (qsizetype i = 0; i < count; ++i) {
        const QString record = catalogue.DescriptionAt(i) + u';' + catalogue.DirectoryAt(i) + u';' +
                               catalogue.PreviewAt(i);
        settings.WriteIniValue(kGames, kItem + NumberText(i), record);
    }
    settings.WriteIniValue(kGames, kItem + NumberText(count), kEnd);
    return group.Commit();
}

} // namespace zarvel
