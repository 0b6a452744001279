/*
 * Matches against one folded text per catalogue row, copied at construction, so later catalogue
 * changes are not seen. Find returns its own match list by reference, and the next call overwrites
 * it.
 */
#include "game_search.h"

#include "catalogue.h"

namespace zarvel {

GameSearch::GameSearch(const Catalogue& catalogue) {
    const qsizetype count = catalogue.Count();
    m_folded.reserve(std::size_t(count));
    for (qsizetype row = 0; row < count; ++row)
        m_folded.push_back(
            (catalogue.DescriptionAt(row) + u'\n' + catalogue.DirectoryAt(row)).toCaseFolded());
}

const std::vector<qsizetype>& GameSearch::Find(const QString& text) {
    const QString needle = text.toCaseFolded();
    if (needle.contains(u'\n')) { // no description or directory holds one
        m_matches.clear();
    } else if (m_searched && needle.contains(m_last) && !m_last.isEmpty()) {
        // Every match of the longer text is a match of the shorter one.
        std::erase_if(m_matches,
                      [&](qsizetype row) { return !m_folded[std::size_t(row)].contains(needle); });
    } else {
        // After "pac", "pacm" only thins the matches, while "pa" or "man" comes here and scans
        // every row.
        m_matches.clear();
        for (std::size_t row = 0; row < m_folded.size(); ++row) {
            if (needle.isEmpty() || m_folded[row].contains(needle))
                m_matches.push_back(qsizetype(row));
        }
    }
    // Must be the text m_matches was made for, or the next narrowing would lose rows.
    m_last = needle;
    m_searched = true;
    return m_matches;
}

} // namespace zarvel
