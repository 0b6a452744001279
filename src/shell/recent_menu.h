#pragma once

#include <QMenu>

namespace zarvel {

class Catalogue;
class PlayRecords;

// View > Recently Played: the games played last, the latest first, each
// with its play history as tooltip; filled each time it opens, so that it
// follows the plays and leaves out games deleted since.
class RecentMenu : public QMenu {
    Q_OBJECT
public:
    RecentMenu(const PlayRecords& records, Catalogue& catalogue, QWidget* parent = nullptr);

signals:
    // The user chose the game with this directory.
    void chosen(const QString& directory);

private:
    void Fill();

    const PlayRecords& m_records;
    Catalogue& m_catalogue;
    static constexpr int kRecentGames = 10;
};

} // namespace zarvel
