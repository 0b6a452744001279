#pragma once

#include "list_state.h"

#include <QGroupBox>
#include <memory>

class QLabel;

namespace zarvel {

class GameFilter;
class GameListNotes;
class GameListView;
class Session;

// The frame "Games": the list (lstGames) over the session's catalogue
// through its filter, with each game's marks. It shows the list's state
// (columns, order, View filter, clone mode) and its header edits it.
class GamesPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit GamesPanel(Session& session, QWidget* parent = nullptr);
    ~GamesPanel() override;

    GameListView* list() const { return m_list; }
    GameFilter* filter() const { return m_filter; }
    // Shows what the list's state says, but for the columns' look, which
    // the header shows already.
    void ShowListState(ListState::Change change);
    // Selects the game with this directory; a game that the filters hide
    // is shown with all games.
    void SelectGame(const QString& directory);
    // Selects a game at this row of the catalogue, shown with all games
    // where the View filter hides it.
    void SelectShown(qsizetype row);

    // With no games, the list says what to do: Auto Scan, or choose MAME
    // first when there is none; a screen reader hears it as the list's
    // description.
    void ShowEmptyHint();
    // The width the list wants to show its first columns (Description,
    // Year, Manufacturer, Status, ROMs, those shown) whole.
    int FirstColumnsWidth() const;
    // MAME's facts came: columns that were never sized fit their contents,
    // once.
    void FitNewColumns();

private:
    void ConnectCatalogue();
    // The rows the filters let show, and whether clones go under their
    // parents.
    void ShowRows();

    Session& m_session;
    std::unique_ptr<GameListNotes> m_notes;
    GameFilter* m_filter;
    GameListView* m_list;
    QLabel* m_emptyHint;
    bool m_columnsSized; // the columns' widths came from the list's state
};

} // namespace zarvel
