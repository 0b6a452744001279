#include "mame_names.h"

#include "catalogue/catalogue.h"
#include "settings/text_case.h"

#include <QCoreApplication>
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
    //: The English form for one is "1 game named from MAME's list.".
    lines << QCoreApplication::translate("MameNames", "%Ln games named from MAME's list.", nullptr,
                                         result.named);
    //: The English form for one is "1 game with a description of their own, left as they are.".
    lines << QCoreApplication::translate(
        "MameNames", "%Ln games with a description of their own, left as they are.", nullptr,
        result.kept);
    //: The English form for one is "1 game whose folder is no machine that MAME knows.".
    lines << QCoreApplication::translate("MameNames",
                                         "%Ln games whose folder is no machine that MAME knows.",
                                         nullptr, result.unknown);
    if (result.unstorable > 0)
        //: The English form for one is "1 game whose name from MAME could not be stored with it.".
        lines << QCoreApplication::translate(
            "MameNames", "%Ln games whose name from MAME could not be stored with it.", nullptr,
            result.unstorable);
    return lines.join(u'\n');
}

} // namespace zarvel
