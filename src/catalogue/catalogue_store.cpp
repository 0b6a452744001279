#include "catalogue_store.h"

#include "catalogue.h"
#include "settings/record.h"
#include "settings/settings.h"

namespace zarvel {

namespace {
const QString kItem = QStringLiteral("ITEM");
const QString kGames = QStringLiteral("Games");
const QString kEnd = QStringLiteral("END");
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
        catalogue.AddGame(RecordFieldText(record, u';', 1), RecordFieldText(record, u';', 2),
                          RecordFieldText(record, u';', 3));
    }
    catalogue.EndBulkAdd();
}

WriteResult SaveGames(const Catalogue& catalogue, Settings& settings) {
    SettingsWriteGroup group(settings);
    const qsizetype count = catalogue.Count();
    for (qsizetype i = 0; i < count; ++i) {
        const QString record = catalogue.DescriptionAt(i) + u';' + catalogue.DirectoryAt(i) +
                               u';' + catalogue.PreviewAt(i);
        settings.WriteIniValue(kGames, kItem + NumberText(i), record);
    }
    settings.WriteIniValue(kGames, kItem + NumberText(count), kEnd);
    return group.Commit();
}

} // namespace zarvel
