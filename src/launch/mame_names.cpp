#include "mame_names.h"

#include "catalogue/catalogue.h"
#include "platform/count_text.h"
#include "settings/text_case.h"

#include <QStringList>
#include <vector>

namespace zarvel {

NamingResult NameGamesFromMame(Catalogue& catalogue, const QHash<QString, QString>& descriptions) {
    NamingResult result;
    // The renames move entries; the keys are gathered first.
    std::vector<std::pair<qint32, QString>> renames;
    for (qsizetype row = 0; row < catalogue.Count(); ++row) {
        const QString directory = catalogue.DirectoryAt(row);
        if (directory.isEmpty() || catalogue.DescriptionAt(row) != UpperOneToOne(directory)) {
            ++result.kept;
            continue;
        }
        const auto it = descriptions.constFind(LowerOneToOne(directory));
        if (it == descriptions.cend()) {
            ++result.unknown;
            continue;
        }
        QString description = *it;
        description.replace(u';', QChar(kSeparatorStandIn));
        if (!Catalogue::CheckGameTexts(description, directory, catalogue.PreviewAt(row))) {
            ++result.unstorable;
            continue;
        }
        renames.emplace_back(catalogue.KeyAt(Catalogue::List::Games, row), description);
    }
    for (const auto& [key, description] : renames) {
        catalogue.RenameGame(key, description);
        ++result.named;
    }
    return result;
}

QString NamingSummary(const NamingResult& result) {
    QStringList lines;
    lines << QStringLiteral("%1 named from MAME's list.").arg(GamesText(result.named));
    lines << QStringLiteral("%1 with a description of their own, left as they are.")
                 .arg(GamesText(result.kept));
    lines << QStringLiteral("%1 whose folder is no machine that MAME knows.")
                 .arg(GamesText(result.unknown));
    if (result.unstorable > 0)
        lines << QStringLiteral("%1 whose name from MAME could not be stored with it.")
                     .arg(GamesText(result.unstorable));
    return lines.join(u'\n');
}

} // namespace zarvel
