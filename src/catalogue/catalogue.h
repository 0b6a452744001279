#pragma once

#include "insertion_order.h"
#include "platform/result.h"
#include "sorted_list.h"

#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace zarvel {

class Clock;

// The game catalogue: every game's description, directory and preview path,
// tied together by its key, with the selected game.
//
// lstGames, the list the user sees, is kept in description order (letter
// case ignored); lstGamePath and lstGamePrev keep the order in which games
// were added. The model serves lstGames to the main window's list view.
//
// Everything is indexed so that the catalogue stays fast with the whole MAME
// machine list: look-ups by key and by directory use hashes, lstGames is a
// SortedList and the order of adding an InsertionOrder. A game keeps its
// three texts as one string, its record as the settings file stores it, and
// every index views that string instead of holding a copy.
// What the list shows of a game besides its description: marks, a tooltip,
// what a screen reader says. Given by the window that shows the list.
class GameNotes {
public:
    virtual ~GameNotes() = default;
    // The value of role (never DisplayRole) for the game with this
    // directory and description; an invalid QVariant gives the default.
    virtual QVariant Note(const QString& directory, const QString& description, int role) const = 0;
    // Columns beside the description (column 0): how many in all, their
    // titles, and a game's value in one of them.
    virtual int ColumnCount() const { return 1; }
    virtual QVariant Header(int column, int role) const;
    virtual QVariant Cell(const QString& directory, int column, int role) const;
};

class Catalogue : public QAbstractListModel {
    Q_OBJECT
public:
    // lstGames, lstGamePath (the directories) and lstGamePrev (the previews).
    enum class List { Games, Directories, Previews };

    // The notes on each game (nullptr: none); NotesChanged tells the view
    // that they changed for these rows (every row when none is given).
    void SetNotes(const GameNotes* notes) { m_notes = notes; }
    void NotesChanged(qsizetype row = -1);

    explicit Catalogue(Clock& clock, QObject* parent = nullptr);
    ~Catalogue() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The number of games in lstGames.
    qsizetype Count() const;

    // The selected entry of lstGames, -1 when none.
    qsizetype SelectedIndex() const { return m_selected; }
    void SetSelectedIndex(qsizetype index);

    // Operations on the selected game give nothing (or false) and change
    // nothing when no game is selected.
    std::optional<qint32> SelectedKey() const;
    std::optional<qsizetype> SelectedDirectoryIndex() const;
    std::optional<qsizetype> SelectedPreviewIndex() const;
    std::optional<QString> SelectedDescription() const;
    std::optional<QString> SelectedDirectory() const;
    std::optional<QString> SelectedPreview() const;
    bool SetSelectedDescription(const QString& value);
    bool SetSelectedDirectory(const QString& value);
    bool SetSelectedPreview(const QString& value);

    // The key of the entry at index of a list; the index must be valid.
    qint32 KeyAt(List list, qsizetype index) const;
    // The index of the entry carrying key in a list, -1 when none does.
    qsizetype FindIndexByKey(List list, qint32 key) const;

    QString DescriptionAt(qsizetype index) const;       // text of lstGames at index
    QString DirectoryAt(qsizetype index) const;         // directory of the game shown at index
    QStringView DirectoryViewAt(qsizetype index) const; // the same, without a copy
    // The row of lstGames of the first game added with this directory
    // (upper case already), -1 for none.
    qsizetype RowOfUpperDirectory(QStringView upperName) const;
    QString PreviewAt(qsizetype index) const; // preview path of the game shown at index

    // Every game's directory in lower case, as MAME names its machines, in
    // the order lstGames shows them.
    QStringList MachineNames() const;
    // Both upper-case name in place, then look for the first game (in the
    // order of adding) whose stored directory equals it exactly.
    QString KeyTextForDirectory(QString& name) const;
    QString DescriptionForDirectory(QString& name) const;
    // Whether DescriptionForDirectory would give a non-empty text for a name
    // that is upper case already, without copying anything.
    bool HasDescriptionForUpperDirectory(QStringView upperName) const;

    void AddGame(QStringView description, QStringView directory, QStringView preview);
    void AddGame(const QString& description, const QString& directory, const QString& preview) {
        AddGame(QStringView(description), QStringView(directory), QStringView(preview));
    }

    // Adds the games one after the other, as AddGame does (the same keys,
    // the same order, the selection kept on its game), but places them in
    // lstGames in one merge; views get one model reset instead of a row
    // insertion each.
    void AddGames(const QList<std::array<QString, 3>>& games);
    // The same with the games' DescriptionOrder given (empty: found here).
    void AddGames(const QList<std::array<QString, 3>>& games, std::vector<qsizetype> byDescription);
    // The order in which AddGames places new games in lstGames: the indices
    // of their descriptions, sorted as lstGames is, equal ones in the order
    // given. It reads nothing but its argument, so a work thread can sort a
    // large batch before the window's thread adds it.
    static std::vector<qsizetype> DescriptionOrder(const QStringList& descriptions);

    // Calls visit with the record "description;directory;preview" of every
    // game in the order lstGames shows them.
    void ForEachRecordShown(const std::function<void(QStringView record)>& visit) const;
    // Gives the game with this key a new description and moves it to its
    // place in lstGames (after the entries that compare equal). Views keep
    // their selection on the same game; so does SelectedIndex.
    bool RenameGame(qint32 key, const QString& description);
    bool RemoveSelectedGame();
    // Removes the first game (in the order of adding) of each of these
    // directories, given in upper case; the selection stays on its game
    // unless that one goes. Views get one model reset. Gives how many went.
    qsizetype RemoveGamesOfDirectories(const QStringList& upperDirectories);

    // Empties lstGames, and with it the whole catalogue: a game lives in all
    // three lists or in none.
    void Clear();

    // Adds between these two calls reach views as one model reset instead
    // of one insertion each (used by the load at start). The hashes make
    // room for the expected number of new games at once.
    void BeginBulkAdd(qsizetype expected = 0);
    void EndBulkAdd();

    // Takes every game of other, which is left empty (made on another
    // thread, say, while nothing else used it); views get one model reset.
    // This catalogue's own games go to other.
    void TakeGamesOf(Catalogue& other);

    // Whether a game with these texts can be stored in the settings file,
    // and if not, why.
    static Result CheckGameTexts(const QString& description, const QString& directory,
                                 const QString& preview);

private:
    struct Game;

    qint32 DrawKey();
    Game* GameAtRow(qsizetype row) const;
    qsizetype RowOf(const Game* game) const;
    void IndexDirectory(Game* game);
    void UnindexDirectory(Game* game);
    Game* SelectedGame() const;
    Game* NewGame(QStringView description, QStringView directory, QStringView preview);
    void Rewrite(Game* game, QStringView description, QStringView directory, QStringView preview);
    void ReplaceDescriptionInPlace(Game* game, const QString& value);

    Clock& m_clock;
    std::deque<Game> m_storage;   // every game, at a fixed address
    std::vector<Game*> m_free;    // slots of removed games, for reuse
    QHash<qint32, Game*> m_games; // key -> game
    SortedList m_shown;           // lstGames
    InsertionOrder<Game> m_order; // lstGamePath and lstGamePrev
    // The first game with each directory, keyed by a view of its own text.
    QHash<QStringView, Game*> m_byDirectory;
    const GameNotes* m_notes = nullptr;
    qsizetype m_selected = -1;
    qint64 m_maxKey = -1;
    qint64 m_minKey = 0;
    bool m_bulk = false;
};

} // namespace zarvel
