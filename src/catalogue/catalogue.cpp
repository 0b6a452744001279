/*
 * Keeps the program's games and presents them to Qt views as a flat list in description order. A
 * game is one record in m_storage, reached by key through m_games, by order of adding through
 * m_order, by directory through m_byDirectory and by row through m_shown, so adding or removing
 * one has to update all four. The directory index holds views into the record's own string, so a
 * change of text goes through Rewrite, which moves the indexes to the new string. The selection is
 * a row number, which the operations that shift rows work out again. Changes to the rows are made
 * between the matching begin and end calls of the model.
 */
#include "catalogue.h"

#include "platform/services.h"
#include "settings/record.h"
#include "settings/text_case.h"

#include <QLocale>
#include <QSet>
#include <algorithm>
#include <limits>
#include <numeric>

namespace zarvel {

namespace {
// The longest record in characters, with its two separators counted, so the three texts together
// may have 509.
constexpr qsizetype kRecordMax = 511;

// Counts a surrogate pair as one character by leaving out its low half: a letter followed by an
// emoji has size 3 and one low surrogate, which gives 2.
qsizetype CharacterCount(const QString& text) {
    qsizetype lows = 0;
    for (QChar c : text)
        lows += c.isLowSurrogate();
    return text.size() - lows;
}
} // namespace

// A game: its key, and its three texts in one string as the settings file
// stores them ("description;directory;preview"), with where each begins.
struct Catalogue::Game : SortedList::Place {
    // These starting positions fit a record of ";;", but a blank game's record is an empty string.
    // directory() and preview() would slice past its end, so setTexts must run before they are
    // used.
    qint32 key = 0;
    qint32 directoryStart = 1;
    qint32 previewStart = 2;
    QString record;
    // Decides the order among games that share a directory; see IndexDirectory.
    qsizetype seq = 0;                 // slot in the order of adding
    Game* nextSameDirectory = nullptr; // the next game, in that order, with this directory

    // The three views point into record and last only until it is replaced. Each start is one past
    // a separator, hence the 1 taken off to leave the separator out.
    QStringView description() const { return QStringView(record).first(directoryStart - 1); }
    QStringView directory() const {
        return QStringView(record).sliced(directoryStart, previewStart - directoryStart - 1);
    }
    QStringView preview() const { return QStringView(record).sliced(previewStart); }
    // For "abc", "D" and "p" the record is "abc;D;p", 7 long, with directoryStart 4 and
    // previewStart 6; directory() is then 6 - 4 - 1 = 1 character from position 4. The starts come
    // from the lengths and not from a search for ";", so the parts stay right whatever the texts
    // hold.
    void setTexts(QStringView d, QStringView dir, QStringView p) {
        // One allocation of the exact size, filled by copying.
        QString text(d.size() + dir.size() + p.size() + 2, Qt::Uninitialized);
        QChar* out = text.data();
        out = std::copy(d.begin(), d.end(), out);
        *out++ = u';';
        out = std::copy(dir.begin(), dir.end(), out);
        *out++ = u';';
        std::copy(p.begin(), p.end(), out);
        // Replaced only after all three texts are copied, since they may be views of the old
        // record. From here on just their sizes are used.
        record = std::move(text);
        directoryStart = qint32(d.size() + 1);
        previewStart = qint32(d.size() + dir.size() + 2);
    }
};

Catalogue::Catalogue(Clock& clock, QObject* parent) : QAbstractListModel(parent), m_clock(clock) {}

Catalogue::~Catalogue() = default;

// Qt asks for the children of a row too; a flat list answers 0 for any valid parent.
int Catalogue::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(Count());
}

int Catalogue::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : (m_notes ? m_notes->ColumnCount() : 1);
}

// The fallback for notes that add no headings of their own: the same heading that a catalogue
// without notes shows.
QVariant GameNotes::Header(int column, int role) const {
    //: The game list's column of game descriptions.
    return column == 0 && role == Qt::DisplayRole ? Catalogue::tr("Description") : QVariant();
}

QVariant GameNotes::Cell(const QString&, int, int) const {
    return {};
}

QVariant Catalogue::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (m_notes)
        return m_notes->Header(section, role);
    //: The game list's column of game descriptions.
    return section == 0 && role == Qt::DisplayRole ? tr("Description") : QVariant();
}

qsizetype Catalogue::Count() const {
    return m_shown.size();
}

// Column 0 belongs to the catalogue and the others to m_notes. In column 0 the notes cannot change
// the displayed text, but they are asked first for every other role; the description serves as
// tooltip and accessible text only when they return an invalid value.
QVariant Catalogue::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Game* game = GameAtRow(index.row());
    if (index.column() > 0)
        return m_notes ? m_notes->Cell(game->directory().toString(), index.column(), role)
                       : QVariant();
    if (role == Qt::DisplayRole)
        return game->description().toString();
    if (m_notes) {
        QVariant note =
            m_notes->Note(game->directory().toString(), game->description().toString(), role);
        if (note.isValid())
            return note;
    }
    if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return game->description().toString();
    return {};
}

// The names stand in row order, so position i in the result belongs to row i until the rows
// change.
QStringList Catalogue::MachineNames() const {
    QStringList names;
    names.reserve(Count());
    for (qsizetype row = 0; row < Count(); ++row)
        names << LowerOneToOne(GameAtRow(row)->directory());
    return names;
}

// A negative row stands for the whole list. Only the decoration, tooltip and accessible text are
// announced as changed, so views need not lay out their text again.
void Catalogue::NotesChanged(qsizetype row) {
    // With no rows, the last row would come out as -1 and the signal would carry invalid indexes.
    if (m_shown.size() == 0)
        return;
    const QModelIndex first = index(int(row < 0 ? 0 : row));
    const QModelIndex last = index(int(row < 0 ? m_shown.size() - 1 : row), columnCount() - 1);
    emit dataChanged(first, last, {Qt::DecorationRole, Qt::ToolTipRole, Qt::AccessibleTextRole});
}

Catalogue::Game* Catalogue::GameAtRow(qsizetype row) const {
    return static_cast<Game*>(m_shown.at(row));
}

qsizetype Catalogue::RowOf(const Game* game) const {
    return m_shown.rowOf(game);
}

// Games that share a directory form a list in the order of adding; the
// index holds its head, under a view of the head's own directory text.
// Such lists are short: usually one game.
void Catalogue::IndexDirectory(Game* game) {
    // One look-up: a new entry is made under a view of this game's text.
    Game*& slot = m_byDirectory[game->directory()];
    // The look-up has just created this entry, and its key already views this game's text, so
    // storing the pointer completes it.
    if (!slot) {
        game->nextSameDirectory = nullptr;
        slot = game;
        return;
    }
    Game* head = slot;
    // Happens when a game added earlier is given a directory that a later game already has.
    // Look-ups by directory return the head, so the earliest added game must become it.
    if (game->seq < head->seq) {
        // The entry's key views the old head's text: it moves to this one.
        game->nextSameDirectory = head;
        // Inserting over an existing key would change the value but keep the old key, which views
        // the other game's string. Removing the entry first makes the new key view this game's
        // text.
        m_byDirectory.remove(game->directory());
        m_byDirectory.insert(game->directory(), game);
        return;
    }
    // Walks to the first game with a higher seq and links in before it: 4 added to a chain of 2
    // and 5 gives 2, 4, 5.
    Game** link = &head->nextSameDirectory;
    while (*link && (*link)->seq < game->seq)
        link = &(*link)->nextSameDirectory;
    game->nextSameDirectory = *link;
    *link = game;
}

// Finds the entry by the game's present directory, so it must run before the text is changed or
// blanked. A game that is not indexed is left as it is.
void Catalogue::UnindexDirectory(Game* game) {
    const auto it = m_byDirectory.find(game->directory());
    if (it == m_byDirectory.end())
        return;
    Game* head = it.value();
    if (head == game) {
        // The key views this game's text: the next game takes the entry
        // under a view of its own.
        m_byDirectory.erase(it);
        // The erase has to come first: both games have equal directory text, so an insert before
        // it would meet the old key and keep it.
        if (Game* next = game->nextSameDirectory)
            m_byDirectory.insert(next->directory(), next);
    } else {
        Game** link = &head->nextSameDirectory;
        while (*link && *link != game)
            link = &(*link)->nextSameDirectory;
        if (*link)
            *link = game->nextSameDirectory;
    }
    game->nextSameDirectory = nullptr;
}

// Gives a game new texts; every index that viewed the old string moves to
// the new one.
void Catalogue::Rewrite(Game* game, QStringView description, QStringView directory,
                        QStringView preview) {
    // Shares the old string's buffer and so keeps it alive to the end of the function, after
    // setTexts has replaced the record. Callers pass views such as g->directory() for the parts
    // that stay the same.
    const QString old = game->record; // the new texts may view it
    UnindexDirectory(game);
    game->setTexts(description, directory, preview);
    IndexDirectory(game);
    if (game->chunk)
        m_shown.setText(game, game->description());
}

// ---- keys -------------------------------------------------------------------

qint32 Catalogue::DrawKey() {
    // A clock time of 100 s and a random number of 0.5 give key 50. If a present game has key 50
    // and the highest key so far is 80, the new game gets 81; only when the highest is the largest
    // qint32 does the key go below the lowest instead.
    const double t = m_clock.SecondsSinceMidnight();
    const double r = m_clock.NextRandom();
    qint64 key = qint64(RoundHalfEven(t * r));
    if (m_games.contains(qint32(key))) {
        // The draw lies between 0 and the seconds since midnight, which may
        // be fewer than the games; step outside every key handed out so far.
        if (m_maxKey < std::numeric_limits<qint32>::max())
            key = m_maxKey + 1;
        else
            key = m_minKey - 1;
    }
    // Both bounds also cover keys of games removed since, because neither removal nor Clear resets
    // them.
    m_maxKey = std::max(m_maxKey, key);
    m_minKey = std::min(m_minKey, key);
    return qint32(key);
}

// ---- operations -------------------------------------------------------------

Catalogue::Game* Catalogue::SelectedGame() const {
    return m_selected >= 0 && m_selected < Count() ? GameAtRow(m_selected) : nullptr;
}

// Any index outside the list clears the selection, which is stored as -1.
void Catalogue::SetSelectedIndex(qsizetype index) {
    m_selected = index >= 0 && index < Count() ? index : -1;
}

std::optional<qint32> Catalogue::SelectedKey() const {
    const Game* g = SelectedGame();
    return g ? std::optional<qint32>(g->key) : std::nullopt;
}

// The position in the order of adding, which differs from the row in the sorted list.
std::optional<qsizetype> Catalogue::SelectedDirectoryIndex() const {
    const Game* g = SelectedGame();
    return g ? std::optional<qsizetype>(m_order.indexOf(g)) : std::nullopt;
}

std::optional<qsizetype> Catalogue::SelectedPreviewIndex() const {
    return SelectedDirectoryIndex(); // both hidden lists keep the order of adding
}

std::optional<QString> Catalogue::SelectedDescription() const {
    const Game* g = SelectedGame();
    return g ? std::optional<QString>(g->description().toString()) : std::nullopt;
}

std::optional<QString> Catalogue::SelectedDirectory() const {
    const Game* g = SelectedGame();
    return g ? std::optional<QString>(g->directory().toString()) : std::nullopt;
}

std::optional<QString> Catalogue::SelectedPreview() const {
    const Game* g = SelectedGame();
    return g ? std::optional<QString>(g->preview().toString()) : std::nullopt;
}

bool Catalogue::SetSelectedDescription(const QString& value) {
    Game* g = SelectedGame();
    if (!g)
        return false;
    // The entry keeps its place: lstGames is not re-sorted by a replacement.
    ReplaceDescriptionInPlace(g, value);
    return true;
}

// Afterwards the list may be out of description order. AddGames tests for this with isSorted and
// then inserts its games one at a time.
void Catalogue::ReplaceDescriptionInPlace(Game* g, const QString& value) {
    Rewrite(g, value, g->directory(), g->preview());
    const int row = int(RowOf(g));
    emit dataChanged(index(row), index(row, columnCount() - 1));
}

bool Catalogue::SetSelectedDirectory(const QString& value) {
    Game* g = SelectedGame();
    if (!g)
        return false;
    Rewrite(g, g->description(), value, g->preview());
    return true;
}

bool Catalogue::SetSelectedPreview(const QString& value) {
    Game* g = SelectedGame();
    if (!g)
        return false;
    Rewrite(g, g->description(), g->directory(), value);
    return true;
}

// The index is not checked, so it must lie within the chosen list.
qint32 Catalogue::KeyAt(List list, qsizetype index) const {
    return list == List::Games ? GameAtRow(index)->key : m_order.at(index)->key;
}

qsizetype Catalogue::FindIndexByKey(List list, qint32 key) const {
    const Game* game = m_games.value(key, nullptr);
    if (!game)
        return -1;
    return list == List::Games ? RowOf(game) : m_order.indexOf(game);
}

QString Catalogue::DescriptionAt(qsizetype index) const {
    return GameAtRow(index)->description().toString();
}
QString Catalogue::DirectoryAt(qsizetype index) const {
    return GameAtRow(index)->directory().toString();
}
QStringView Catalogue::DirectoryViewAt(qsizetype index) const {
    return GameAtRow(index)->directory();
}
// The match is exact, so the caller passes the name in the case it is stored in. When several
// games share the directory, the row is that of the one added first.
qsizetype Catalogue::RowOfUpperDirectory(QStringView upperName) const {
    const Game* game = m_byDirectory.value(upperName, nullptr);
    return game ? RowOf(game) : -1;
}
QString Catalogue::PreviewAt(qsizetype index) const {
    return GameAtRow(index)->preview().toString();
}

void Catalogue::ForEachRecordShown(const std::function<void(QStringView)>& visit) const {
    m_shown.forEach(
        [&](const SortedList::Place* entry) { visit(static_cast<const Game*>(entry)->record); });
}

// Changes the caller's name to upper case as well, even when no game is found. An empty result
// means there is no such directory.
QString Catalogue::KeyTextForDirectory(QString& name) const {
    name = UpperOneToOne(name);
    const auto it = m_byDirectory.constFind(name);
    return it == m_byDirectory.cend() ? QString() : NumberText((*it)->key);
}

// An empty result can mean either an unknown directory or a game whose description is empty;
// HasDescriptionForUpperDirectory treats the two alike.
QString Catalogue::DescriptionForDirectory(QString& name) const {
    name = UpperOneToOne(name);
    const auto it = m_byDirectory.constFind(name);
    return it == m_byDirectory.cend() ? QString() : (*it)->description().toString();
}

bool Catalogue::HasDescriptionForUpperDirectory(QStringView upperName) const {
    const auto it = m_byDirectory.constFind(upperName);
    return it != m_byDirectory.cend() && !(*it)->description().isEmpty();
}

// A game with a new key, in the order of adding and the directory index but
// not yet in lstGames.
Catalogue::Game* Catalogue::NewGame(QStringView description, QStringView directory,
                                    QStringView preview) {
    const qint32 key = DrawKey();
    Game* game;
    // Emptied records are used again before storage grows.
    if (!m_free.empty()) {
        game = m_free.back();
        m_free.pop_back();
    } else {
        game = &m_storage.emplace_back();
    }
    m_games.insert(key, game);
    game->key = key;
    game->setTexts(description, directory, preview);
    // Comes before IndexDirectory, which compares seq to place the game among those with the same
    // directory. The texts must be set by then too, as the index keeps a view of them.
    m_order.append(game);
    IndexDirectory(game);
    return game;
}

// The row is found before beginInsertRows, which must announce it while the list is still
// unchanged.
void Catalogue::AddGame(QStringView description, QStringView directory, QStringView preview) {
    Game* game = NewGame(description, directory, preview);
    const qsizetype row = m_shown.rowFor(game->description());
    if (!m_bulk)
        beginInsertRows(QModelIndex(), int(row), int(row));
    m_shown.insert(row, game, game->description());
    // Keeps the same game selected: with row 3 selected, an insertion at 3 moves the selection to
    // 4, while one at 4 leaves it. No selection, -1, is below every row and stays.
    if (m_selected >= row)
        ++m_selected;
    if (!m_bulk)
        endInsertRows();
}

void Catalogue::AddGames(const QList<std::array<QString, 3>>& games) {
    AddGames(games, {});
}

void Catalogue::AddGames(const QList<std::array<QString, 3>>& games,
                         std::vector<qsizetype> byDescription) {
    // A few games, or a list left out of order by descriptions replaced in
    // place (where each insertion's place depends on the ones before), go
    // one by one.
    if (games.size() < 64 || m_bulk || !m_shown.isSorted()) {
        // During a bulk add the model reset is already open, and AddGame then sends no row
        // signals; the path below would begin a second reset inside it.
        for (const auto& g : games)
            AddGame(g[0], g[1], g[2]);
        return;
    }
    // byDescription lists positions in games, sorted by description. Only its length is checked,
    // so a caller that passes one must have it in the order DescriptionOrder would give; an empty
    // one is worked out here.
    if (byDescription.size() != std::size_t(games.size())) {
        QStringList descriptions;
        descriptions.reserve(games.size());
        for (const auto& g : games)
            descriptions << g[0];
        byDescription = DescriptionOrder(descriptions);
    }
    // Remembered as a pointer because its row may change; the row is looked up again after the
    // insertion.
    const Game* selected = SelectedGame();
    beginResetModel();
    // The keys are drawn in the order given, as AddGame draws them.
    std::vector<Game*> made;
    made.reserve(std::size_t(games.size()));
    m_games.reserve(m_games.size() + games.size());
    m_byDirectory.reserve(m_byDirectory.size() + games.size());
    for (const auto& g : games)
        made.push_back(NewGame(g[0], g[1], g[2]));
    // The games were made in the given order, so made[i] belongs to games[i], and byDescription
    // picks them out in sorted order for a single merge.
    std::vector<std::pair<SortedList::Place*, QStringView>> added;
    added.reserve(made.size());
    for (const qsizetype i : byDescription)
        added.emplace_back(made[std::size_t(i)], made[std::size_t(i)]->description());
    m_shown.insertManySorted(added);
    m_selected = selected ? RowOf(selected) : -1;
    endResetModel();
}

// Returns positions, not texts: "B", "A", "A" gives 1, 2, 0. The stable sort keeps equal
// descriptions in the order given.
std::vector<qsizetype> Catalogue::DescriptionOrder(const QStringList& descriptions) {
    std::vector<qsizetype> order(std::size_t(descriptions.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&descriptions](qsizetype a, qsizetype b) {
        return CompareDescriptions(descriptions[a], descriptions[b]) < 0;
    });
    return order;
}

bool Catalogue::RenameGame(qint32 key, const QString& description) {
    Game* g = m_games.value(key, nullptr);
    if (!g)
        return false;
    const Game* selected = SelectedGame();
    const qsizetype from = RowOf(g);
    // The place among the entries as they stand, g included at its old place.
    const qsizetype to = m_shown.rowFor(description);
    // Both values mean the game stays between the same neighbours: in A, C, E, renaming C to B
    // gives 1 and to D gives 2, with from at 1. Qt's beginMoveRows also refuses these two
    // destinations for a move within one parent.
    if (to == from || to == from + 1) {
        ReplaceDescriptionInPlace(g, description);
        return true;
    }
    beginMoveRows(QModelIndex(), int(from), int(from), QModelIndex(), int(to));
    // Out of the list before its text changes, so Rewrite leaves m_shown alone and the insertion
    // below supplies the new description.
    m_shown.remove(g);
    Rewrite(g, description, g->directory(), g->preview());
    // Taking the game out moved the later rows up by one. In A, C, E, G, renaming A to F gives to
    // = 3; it goes in at 2, which makes C, E, F, G.
    m_shown.insert(to > from ? to - 1 : to, g, g->description());
    m_selected = selected ? RowOf(selected) : -1;
    endMoveRows();
    return true;
}

bool Catalogue::RemoveSelectedGame() {
    Game* g = SelectedGame();
    if (!g)
        return false;
    const int row = int(m_selected);
    beginRemoveRows(QModelIndex(), row, row);
    // The indexes are cleared while the record still has its directory and key, as both are needed
    // to find its entries. Only then is it blanked and put on the free list.
    UnindexDirectory(g);
    m_order.remove(g);
    m_shown.remove(g);
    m_games.remove(g->key);
    *g = Game();
    m_free.push_back(g);
    m_selected = -1;
    endRemoveRows();
    return true;
}

qsizetype Catalogue::RemoveGamesOfDirectories(const QStringList& upperDirectories) {
    // A set, so that a name given twice does not remove and free the same game twice.
    QSet<Game*> going;
    for (const QString& name : upperDirectories)
        if (Game* game = m_byDirectory.value(name, nullptr))
            going.insert(game);
    if (going.isEmpty())
        return 0;
    Game* selected = SelectedGame();
    beginResetModel();
    for (Game* game : std::as_const(going)) {
        UnindexDirectory(game);
        m_order.remove(game);
        m_shown.remove(game);
        m_games.remove(game->key);
        *game = Game();
        m_free.push_back(game);
    }
    // The removed records are blank by now, so this compares pointers only and asks for a row only
    // if the selected game is still listed.
    m_selected = selected && !going.contains(selected) ? RowOf(selected) : -1;
    endResetModel();
    return going.size();
}

void Catalogue::Clear() {
    beginResetModel();
    // The lists and indexes that point into m_storage are emptied before the games themselves are
    // destroyed.
    m_shown.clear();
    m_order.clear();
    m_byDirectory.clear();
    m_games.clear();
    m_storage.clear();
    m_free.clear();
    m_selected = -1;
    endResetModel();
}

// Swaps everything, so other ends up with the games held here and no text is copied. The key
// bounds go along with the keys they describe. Only this catalogue signals a reset, so other
// should not be on show in a view.
void Catalogue::TakeGamesOf(Catalogue& other) {
    beginResetModel();
    std::swap(m_storage, other.m_storage);
    std::swap(m_free, other.m_free);
    std::swap(m_games, other.m_games);
    std::swap(m_shown, other.m_shown);
    std::swap(m_order, other.m_order);
    std::swap(m_byDirectory, other.m_byDirectory);
    std::swap(m_maxKey, other.m_maxKey);
    std::swap(m_minKey, other.m_minKey);
    m_selected = -1;
    other.m_selected = -1;
    endResetModel();
}

// Opens a model reset that lasts until EndBulkAdd, so the two must be called as a pair. The
// expected number only reserves space; more or fewer games may follow.
void Catalogue::BeginBulkAdd(qsizetype expected) {
    beginResetModel();
    m_bulk = true;
    m_games.reserve(m_games.size() + expected);
    m_byDirectory.reserve(m_byDirectory.size() + expected);
}

void Catalogue::EndBulkAdd() {
    m_bulk = false;
    endResetModel();
}

Result Catalogue::CheckGameTexts(const QString& description, const QString& directory,
                                 const QString& preview) {
    // A ";" would be taken for a separator when the record is split again, and a line break would
    // end its line in the settings file.
    for (const QString* text : {&description, &directory, &preview}) {
        if (text->contains(u';'))
            return Result::Refusal(tr("A game's texts cannot contain \";\"."));
        if (text->contains(u'\r') || text->contains(u'\n'))
            return Result::Refusal(tr("A game's texts cannot contain line breaks."));
        if (text->contains(QChar(0)))
            return Result::Refusal(tr("A game's texts cannot contain NUL characters, which the "
                                      "settings file cannot store; one came from the file itself. "
                                      "Retype the text to remove it."));
    }
    // The 2 stands for the separators. Texts of 300, 9 and 201 characters make 512, over 511, and
    // are refused; the message takes the separators off again and speaks of 510 against 509.
    const qsizetype length =
        CharacterCount(description) + CharacterCount(directory) + CharacterCount(preview) + 2;
    if (length > kRecordMax)
        return Result::Refusal(tr("The description, directory and preview path together are %1 "
                                  "characters long; at most %2 can be stored.")
                                   .arg(QLocale().toString(qint64(length - 2)),
                                        QLocale().toString(qint64(kRecordMax - 2))));
    return Result::Success();
}

} // namespace zarvel
