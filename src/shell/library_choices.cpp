#include "library_choices.h"

#include "catalogue/catalogue.h"
#include "mame/category_file.h"
#include "mame/machine_facts.h"
#include "settings/text_case.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <algorithm>

namespace zarvel {

namespace {

// The makers counted by their text's number, merged where their names
// differ only in letter case (the filter ignores it too), sorted as lists
// compare names.
QList<LibraryChoice> MakerChoices(const MachineFacts& facts,
                                  const QHash<quint32, qsizetype>& byId) {
    QHash<QString, qsizetype> placeOf; // a folded name's place in choices
    QList<LibraryChoice> choices;
    for (auto it = byId.begin(); it != byId.end(); ++it) {
        const QString& name = facts.Text(it.key());
        const QString folded = name.toCaseFolded();
        if (const auto place = placeOf.constFind(folded); place != placeOf.cend()) {
            choices[*place].games += it.value();
            continue;
        }
        placeOf.insert(folded, choices.size());
        choices.append({name, name, it.value()});
    }
    std::sort(choices.begin(), choices.end(), [](const LibraryChoice& a, const LibraryChoice& b) {
        return QString::compare(a.words, b.words, Qt::CaseInsensitive) < 0;
    });
    return choices;
}

// The categories of the catalogue's games with their counts: each main
// genre, then its categories, as lists compare names.
QList<LibraryChoice> CategoryChoices(const Catalogue& catalogue, const MachineFacts* facts,
                                     bool nonGames, const CategoryIndex& index) {
    QHash<QString, qsizetype> byCategory;
    for (qsizetype row = 0; row < catalogue.Count(); ++row) {
        const QStringView directory = catalogue.DirectoryViewAt(row);
        const QString category = index.CategoryOf(directory);
        if (category.isEmpty())
            continue;
        if (!nonGames && facts) {
            const int fact = facts->IndexOf(LowerOneToOne(directory));
            if (fact >= 0 && !facts->FactAt(fact).IsGame())
                continue;
        }
        ++byCategory[category];
    }
    // Folded, a main genre ("maze") sorts right before its own categories
    // ("maze / collect"): a blank follows it there.
    QMap<QString, LibraryChoice> choices;
    for (auto it = byCategory.cbegin(); it != byCategory.cend(); ++it) {
        const QString main = MainCategory(it.key());
        for (const QString& name :
             main == it.key() ? QStringList{main} : QStringList{main, it.key()}) {
            LibraryChoice& choice = choices[name.toCaseFolded()];
            choice.value = choice.words = name;
            choice.games += it.value();
        }
    }
    return choices.values();
}

} // namespace

QString DecadeWords(int decade) {
    //: A decade, named by its first year: "1980s"
    return QCoreApplication::translate("LibraryChoices", "%1s").arg(decade);
}

LibraryChoices CollectionChoices(const Catalogue& catalogue, const MachineFacts* facts,
                                 bool nonGames, const CategoryIndex* categories) {
    LibraryChoices choices;
    if (categories)
        choices.categories = CategoryChoices(catalogue, facts, nonGames, *categories);
    if (!facts)
        return choices;
    QHash<quint32, qsizetype> makers;
    QMap<int, qsizetype> decades;
    for (qsizetype row = 0; row < catalogue.Count(); ++row) {
        const int index = facts->IndexOf(LowerOneToOne(catalogue.DirectoryViewAt(row)));
        if (index < 0)
            continue;
        const MachineFact fact = facts->FactAt(index);
        if (!nonGames && !fact.IsGame())
            continue;
        if (const quint32 maker = facts->ManufacturerIdAt(index); maker != 0)
            ++makers[maker];
        if (const int year = fact.YearNumber(); year > 0)
            ++decades[year / 10 * 10];
    }
    choices.manufacturers = MakerChoices(*facts, makers);
    for (auto it = decades.cbegin(); it != decades.cend(); ++it)
        choices.decades.append({QStringLiteral("%1-%2").arg(it.key()).arg(it.key() + 9),
                                DecadeWords(it.key()), it.value()});
    return choices;
}

CollectionChoicesCache::CollectionChoicesCache(const Catalogue& catalogue, Facts facts,
                                               QObject* parent)
    : QObject(parent), m_catalogue(catalogue), m_facts(std::move(facts)) {
    // A game added, removed or edited may change the makers and years; a
    // change of a game's notes (its marks, with the decoration) does not.
    for (const auto signal : {&Catalogue::rowsInserted, &Catalogue::rowsRemoved})
        connect(&catalogue, signal, this, &CollectionChoicesCache::GamesChanged);
    connect(&catalogue, &Catalogue::modelReset, this, &CollectionChoicesCache::GamesChanged);
    connect(&catalogue, &Catalogue::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (!roles.contains(Qt::DecorationRole))
                    GamesChanged();
            });
}

void CollectionChoicesCache::GamesChanged() {
    m_stale = true;
    emit gamesChanged();
}

const LibraryChoices& CollectionChoicesCache::For(bool nonGames) {
    if (m_stale || nonGames != m_nonGames) {
        m_choices = CollectionChoices(m_catalogue, m_facts ? m_facts() : nullptr, nonGames,
                                      m_categories ? m_categories() : nullptr);
        m_nonGames = nonGames;
        m_stale = false;
    }
    return m_choices;
}

} // namespace zarvel
