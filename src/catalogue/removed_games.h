#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace zarvel {

class Catalogue;

// The games deleted in this session, the latest last, for Undo Delete.
class RemovedGames {
public:
    // Deletes the catalogue's selected game and keeps its texts; its
    // description, or nothing when no game is selected.
    std::optional<QString> RemoveSelected(Catalogue& catalogue);
    // Adds the latest deleted game back, at its sorted place, with its
    // texts; its row, or -1 when none was deleted.
    qsizetype Restore(Catalogue& catalogue, QString* description);
    bool IsEmpty() const { return m_games.empty(); }

private:
    struct Game {
        QString description, directory, preview;
    };
    std::vector<Game> m_games;
};

} // namespace zarvel
