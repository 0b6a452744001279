#include "mame_names.h"

#include "catalogue/catalogue.h"
#include "settings/text_case.h"

#include <QStringList>
#include <vector>

namespace zarvel {

void MameListReader::Feed(const QByteArray& bytes) {
    m_partial += bytes;
    qsizetype start = 0;
    for (qsizetype nl = m_partial.indexOf('\n'); nl >= 0; nl = m_partial.indexOf('\n', start)) {
        TakeLine(QByteArrayView(m_partial).sliced(start, nl - start));
        start = nl + 1;
    }
    m_partial.remove(0, start);
}

void MameListReader::Finish() {
    if (!m_partial.isEmpty())
        TakeLine(m_partial);
    m_partial.clear();
}

void MameListReader::TakeLine(QByteArrayView line) {
    line = line.trimmed();
    const qsizetype blank = line.indexOf(' ');
    if (blank <= 0)
        return;
    const QByteArrayView rest = line.sliced(blank).trimmed();
    if (rest.size() < 2 || !rest.startsWith('"') || !rest.endsWith('"'))
        return;
    // Control characters (a TAB, ESC, BEL) are dropped: the settings file
    // would lose a TAB at either end of a value, and none belongs in a name.
    QString description = QString::fromUtf8(rest.sliced(1, rest.size() - 2));
    description.removeIf([](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
    m_descriptions.insert(QString::fromUtf8(line.first(blank)), description);
}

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
    const auto games = [](int n) {
        return n == 1 ? QStringLiteral("1 game") : QStringLiteral("%1 games").arg(n);
    };
    QStringList lines;
    lines << QStringLiteral("%1 named from MAME's list.").arg(games(result.named));
    lines << QStringLiteral("%1 with a description of their own, left as they are.")
                 .arg(games(result.kept));
    lines << QStringLiteral("%1 whose folder is no machine that MAME knows.")
                 .arg(games(result.unknown));
    if (result.unstorable > 0)
        lines << QStringLiteral("%1 whose name from MAME could not be stored with it.")
                     .arg(games(result.unstorable));
    return lines.join(u'\n');
}

} // namespace zarvel
