#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

namespace zarvel {

class Catalogue;
class CategoryIndex;
class MachineFacts;

// One choice the filter bar offers of the collection.
struct LibraryChoice {
    QString value; // what the filter keeps: the maker, the years "1980-1989", the category
    QString words; // what it is called: "Namco", "1980s", "Maze / Collect"
    qsizetype games = 0;
};

// What the games of the catalogue have, as MAME's facts tell it: their
// makers (sorted as lists compare names) and their decades (oldest first),
// each with how many games have it.
struct LibraryChoices {
    QList<LibraryChoice> manufacturers;
    QList<LibraryChoice> decades;
    // Each main genre ("Maze"), followed by its categories ("Maze /
    // Collect"), as the category files name them.
    QList<LibraryChoice> categories;
};

// A decade as the filter bar names it, from its first year: "1980s".
QString DecadeWords(int decade);

// The choices of the catalogue's games. BIOS sets, devices and machines
// that do not run count only where the list shows them (nonGames), so a
// maker known only from a hidden BIOS set is not offered.
LibraryChoices CollectionChoices(const Catalogue& catalogue, const MachineFacts* facts,
                                 bool nonGames, const CategoryIndex* categories = nullptr);

// The collection's choices, made again only when they may have changed: a
// game added, removed or edited, other facts of MAME's (Invalidate), or
// BIOS sets and devices shown or hidden. The filter bar is shown again at
// every keystroke of a search; counting 45,000 games each time would slow
// the typing.
class CollectionChoicesCache : public QObject {
    Q_OBJECT
public:
    using Facts = std::function<const MachineFacts*()>;
    CollectionChoicesCache(const Catalogue& catalogue, Facts facts, QObject* parent = nullptr);

    const LibraryChoices& For(bool nonGames);
    // The category files, once read; Invalidate when they change.
    void SetCategories(std::function<const CategoryIndex*()> categories) {
        m_categories = std::move(categories);
    }
    void Invalidate() { m_stale = true; }

signals:
    // The catalogue's games changed: the choices may have too.
    void gamesChanged();

private:
    void GamesChanged();

    const Catalogue& m_catalogue;
    Facts m_facts;
    std::function<const CategoryIndex*()> m_categories;
    LibraryChoices m_choices;
    bool m_nonGames = false;
    bool m_stale = true;
};

} // namespace zarvel
