#pragma once

#include <QString>
#include <vector>

namespace zarvel {

class Catalogue;

// Finds the games whose description or directory contains a text, without
// regard to case, in the order of lstGames. The texts are folded once when
// the search is made; a text that extends the last one is looked for only
// among the last matches, so typing stays quick at 45,000 games.
class GameSearch {
public:
    explicit GameSearch(const Catalogue& catalogue);

    // The rows of lstGames that match; every row for an empty text.
    const std::vector<qsizetype>& Find(const QString& text);
    qsizetype Total() const { return qsizetype(m_folded.size()); }

private:
    std::vector<QString> m_folded; // description, a line break, directory
    std::vector<qsizetype> m_matches;
    QString m_last;
    bool m_searched = false;
};

} // namespace zarvel
