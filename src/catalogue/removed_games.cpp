/*
 * Deleted games form a stack: a removal pushes the game's three texts, and a restore pops the
 * newest and adds it to the catalogue again, so A then B come back as B, then A.
 */
#include "removed_games.h"

#include "catalogue.h"

namespace zarvel {

std::optional<QString> RemovedGames::RemoveSelected(Catalogue& catalogue) {
    const qsizetype row = catalogue.SelectedIndex();
    if (row < 0)
        return std::nullopt;
    // Read before the removal, while row still refers to this game.
    Game game{catalogue.DescriptionAt(row), catalogue.DirectoryAt(row), catalogue.PreviewAt(row)};
    if (!catalogue.RemoveSelectedGame())
        return std::nullopt;
    m_games.push_back(std::move(game));
    // game has been moved from, so its description comes from the stored entry.
    return m_games.back().description;
}

qsizetype RemovedGames::Restore(Catalogue& catalogue, QString* description) {
    // On this path *description is left unwritten.
    if (m_games.empty())
        return -1;
    const Game game = std::move(m_games.back());
    m_games.pop_back();
    catalogue.AddGame(game.description, game.directory, game.preview);
    *description = game.description;
    // It goes after the games that compare equal to it: the last such row
    // with its texts is it.
    for (qsizetype row = catalogue.Count() - 1; row >= 0; --row)
        if (catalogue.DescriptionAt(row) == game.description &&
            catalogue.DirectoryAt(row) == game.directory &&
            catalogue.PreviewAt(row) == game.preview)
            return row;
    return -1;
}

} // namespace zarvel
