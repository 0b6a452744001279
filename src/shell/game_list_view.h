#pragma once

#include "catalogue/catalogue.h"

#include <QCoreApplication>
#include <QTreeView>
#include <functional>
#include <optional>

namespace zarvel {

class GameFilter;
class GameLibrary;
class PlayRecords;
struct RomVerdict;

// What the list shows of each game besides its description: the
// favourite's star and the mark of its ROMs' state (a shape for each
// verdict, as tall as the text: the view's icon size), the play history and
// MAME's words on the ROMs in the tooltip, and all of it in what a screen
// reader says.
class GameListNotes final : public GameNotes {
    Q_DECLARE_TR_FUNCTIONS(GameListNotes)
public:
    GameListNotes(const PlayRecords& records, std::function<RomVerdict(const QString&)> verdict,
                  const GameLibrary& library);
    QVariant Note(const QString& directory, const QString& description, int role) const override;
    int ColumnCount() const override;
    QVariant Header(int column, int role) const override;
    QVariant Cell(const QString& directory, int column, int role) const override;

private:
    const GameLibrary& m_library;
    const PlayRecords& m_records;
    std::function<RomVerdict(const QString&)> m_verdict;
};

// lstGames: the games the filter shows, one row each, in columns (the
// description first; the others the user chooses from the header's menu).
// A click on a column's header sorts by it. One entry is selected at a time,
// and a click never deselects it (neither Ctrl+click nor a click beside the
// entries). Every way the user moves in the list selects where it lands:
// clicks, arrows, Home/End, the page keys, and typing a letter (the
// keyboard search). The selection is the one place that says which game the
// commands act on; rows are the catalogue's, mapped through the filter.
class GameListView : public QTreeView {
    Q_OBJECT
public:
    GameListView(GameFilter& filter, QWidget* parent = nullptr);

    // The catalogue's row of the selected game; -1 when none is selected
    // (or the filter hides it).
    qsizetype SelectedRow() const;
    // Selects the game at the catalogue's row and brings it into view;
    // selecting the game that is selected already counts as a choice too.
    void SelectRow(qsizetype row);
    // Puts the selection back on the catalogue's row without choosing the
    // game again (no new preview).
    void RestoreSelection(qsizetype row);
    // The keyboard is in the list, on the selected game.
    void FocusSelection();
    // The list's own menu: these actions, for the game under the mouse
    // (which it selects).
    void SetGameMenu(const QList<QAction*>& actions);
    // The catalogue's row of the top entry in view, -1 for none.
    qsizetype TopRow() const;
    void keyboardSearch(const QString& search) override;
    // A change of more rows than are in view repaints the rows in view only.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    // Lays out rows still waiting first, so that the place is right at
    // once (after a reset, a sort or a filter change).
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // The columns shown (model columns, in their order) and their widths.
    QList<int> ShownColumns() const;
    QList<int> ColumnWidths() const;
    void ShowColumns(const QList<int>& columns, const QList<int>& widths);
    // Descriptions of the catalogue rows for which indented() holds are
    // drawn indented (clones under their parent); none without it.
    void SetIndented(std::function<bool(qsizetype row)> indented);

signals:
    // The selection changed, by the user or not (before chosen()).
    void selectionMoved();
    // The user chose a game: selected it, or pressed it again.
    void chosen();
    void gameMenuClosed();
    // The user showed or hid a column, or sorted by one.
    void columnsChanged();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    // The marks follow the font: as tall as its text.
    void changeEvent(QEvent* event) override;

private:
    void SetUpHeader();
    void ShowColumnsMenu(const QPoint& at);
    void KeepPlace();
    // A selected game that a filter hid is selected again once shown.
    void SelectKeptHidden();
    void RestorePlace();

    GameFilter& m_filter;
    // Across a reset of the list (many games added at once), the keys of
    // the selected game and of the game on top.
    std::optional<qint32> m_keptSelected, m_keptTop;
    // The key of the game selected last, selected again when the filter
    // shows it again after hiding it.
    std::optional<qint32> m_keptHidden;
    bool m_searching = false;
    bool m_restoring = false; // the selection is put back, not chosen
    std::function<bool(qsizetype)> m_indented;
};

} // namespace zarvel
