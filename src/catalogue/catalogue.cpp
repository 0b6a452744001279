#include "catalogue.h"

#include "platform/services.h"
#include "settings/record.h"
#include "settings/text_case.h"

#include <algorithm>
#include <limits>

namespace zarvel {

namespace {
constexpr std::size_t kChunkMax = 1024;
constexpr qsizetype kRecordMax = 511;

} // namespace

// Orders two descriptions as QString::compare(..., Qt::CaseInsensitive)
// does (case-folded code points), with a quick path for ASCII and without
// making folded copies.
int CompareDescriptions(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x < 128 && y < 128) {
            if (x >= u'A' && x <= u'Z')
                x = char16_t(x + 32);
            if (y >= u'A' && y <= u'Z')
                y = char16_t(y + 32);
            if (x != y)
                return x < y ? -1 : 1;
            continue;
        }
        // Beyond ASCII the rest is left to Qt, which folds whole code points.
        return a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive);
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

namespace {

qsizetype CharacterCount(const QString& text) {
    qsizetype lows = 0;
    for (QChar c : text)
        lows += c.isLowSurrogate();
    return text.size() - lows;
}
} // namespace

struct Catalogue::Game {
    qint32 key = 0;
    QString description;
    QString directory;
    QString preview;
    qsizetype seq = 0;                 // place in m_order
    Chunk* chunk = nullptr;            // the chunk of lstGames that holds it
    Game* nextSameDirectory = nullptr; // the next game, in m_order, with this directory
};

// A run of lstGames. Beside the games it keeps views of their descriptions
// side by side, so that the search for an insertion's place reads the texts
// without visiting every game on the way.
struct Catalogue::Chunk {
    std::size_t index = 0;
    std::vector<Game*> games;
    std::vector<QStringView> descriptions;
};

// Counts the live games up to an insertion number, and finds the n-th.
class Catalogue::Fenwick {
public:
    explicit Fenwick(qsizetype size = 0) : m_tree(size + 1, 0) {}
    qsizetype size() const { return qsizetype(m_tree.size()) - 1; }
    void add(qsizetype i, int delta) {
        for (++i; i < qsizetype(m_tree.size()); i += i & -i)
            m_tree[i] += delta;
    }
    // Live entries before position i.
    qsizetype prefix(qsizetype i) const {
        qsizetype sum = 0;
        for (; i > 0; i -= i & -i)
            sum += m_tree[i];
        return sum;
    }
    // The position of the live entry with n live entries before it.
    qsizetype find(qsizetype n) const {
        qsizetype pos = 0;
        qsizetype step = 1;
        while (step * 2 < qsizetype(m_tree.size()))
            step *= 2;
        for (; step > 0; step /= 2) {
            if (pos + step < qsizetype(m_tree.size()) && m_tree[pos + step] <= n) {
                pos += step;
                n -= m_tree[pos];
            }
        }
        return pos;
    }

private:
    std::vector<qsizetype> m_tree;
};

Catalogue::Catalogue(Clock& clock, QObject* parent)
    : QAbstractListModel(parent), m_clock(clock), m_alive(std::make_unique<Fenwick>(64)) {}

Catalogue::~Catalogue() = default;

int Catalogue::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(Count());
}

qsizetype Catalogue::Count() const {
    return m_chunks.empty() ? 0 : m_chunkStart.back() + qsizetype(m_chunks.back()->games.size());
}

QVariant Catalogue::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return GameAtRow(index.row())->description;
    return {};
}

// ---- lstGames: the chunked sorted list --------------------------------------

Catalogue::Game* Catalogue::GameAtRow(qsizetype row) const {
    const auto it = std::upper_bound(m_chunkStart.begin(), m_chunkStart.end(), row);
    const std::size_t chunk = std::size_t(it - m_chunkStart.begin()) - 1;
    return m_chunks[chunk]->games[std::size_t(row - m_chunkStart[chunk])];
}

qsizetype Catalogue::RowOf(const Game* game) const {
    const Chunk* chunk = game->chunk;
    const auto pos = std::find(chunk->games.begin(), chunk->games.end(), game);
    return m_chunkStart[chunk->index] + qsizetype(pos - chunk->games.begin());
}

qsizetype Catalogue::InsertRowFor(const QString& description) const {
    // After every entry that compares equal, so that the order survives a
    // save and a load. The list may be out of order after a replaced
    // description; the search then still gives a stable place.
    const qsizetype count = Count();
    // Loading a saved catalogue adds in order: the new entry usually goes last.
    if (count == 0 || CompareDescriptions(description, m_chunks.back()->descriptions.back()) >= 0)
        return count;
    const auto after = [&](QStringView entry) {
        return CompareDescriptions(description, entry) < 0;
    };
    // The first chunk that begins after the new entry; it goes into the one
    // before, after every entry there that does not come after it.
    const auto chunk = std::partition_point(m_chunks.begin(), m_chunks.end(), [&](const auto& c) {
        return !after(c->descriptions.front());
    });
    if (chunk == m_chunks.begin())
        return 0;
    const Chunk& into = **(chunk - 1);
    const auto pos = std::partition_point(into.descriptions.begin(), into.descriptions.end(),
                                          [&](QStringView entry) { return !after(entry); });
    return m_chunkStart[into.index] + qsizetype(pos - into.descriptions.begin());
}

void Catalogue::ReindexChunksFrom(std::size_t first) {
    m_chunkStart.resize(m_chunks.size());
    for (std::size_t i = first; i < m_chunks.size(); ++i) {
        m_chunks[i]->index = i;
        m_chunkStart[i] =
            i == 0 ? 0 : m_chunkStart[i - 1] + qsizetype(m_chunks[i - 1]->games.size());
    }
}

void Catalogue::InsertIntoChunks(qsizetype row, Game* game) {
    if (m_chunks.empty()) {
        m_chunks.push_back(std::make_unique<Chunk>());
        m_chunkStart.assign(1, 0);
    }
    std::size_t c;
    if (row == Count()) {
        c = m_chunks.size() - 1;
    } else {
        const auto it = std::upper_bound(m_chunkStart.begin(), m_chunkStart.end(), row);
        c = std::size_t(it - m_chunkStart.begin()) - 1;
    }
    Chunk* chunk = m_chunks[c].get();
    const qsizetype at = row - m_chunkStart[c];
    chunk->games.insert(chunk->games.begin() + at, game);
    chunk->descriptions.insert(chunk->descriptions.begin() + at, QStringView(game->description));
    game->chunk = chunk;
    if (chunk->games.size() > kChunkMax) {
        auto tail = std::make_unique<Chunk>();
        const auto half = chunk->games.begin() + kChunkMax / 2;
        tail->games.assign(half, chunk->games.end());
        chunk->games.erase(half, chunk->games.end());
        const auto halfText = chunk->descriptions.begin() + kChunkMax / 2;
        tail->descriptions.assign(halfText, chunk->descriptions.end());
        chunk->descriptions.erase(halfText, chunk->descriptions.end());
        for (Game* moved : tail->games)
            moved->chunk = tail.get();
        m_chunks.insert(m_chunks.begin() + c + 1, std::move(tail));
    }
    ReindexChunksFrom(c);
}

void Catalogue::RemoveFromChunks(Game* game) {
    Chunk* chunk = game->chunk;
    const auto at = std::find(chunk->games.begin(), chunk->games.end(), game);
    chunk->descriptions.erase(chunk->descriptions.begin() + (at - chunk->games.begin()));
    chunk->games.erase(at);
    std::size_t c = chunk->index;
    if (chunk->games.empty()) {
        m_chunks.erase(m_chunks.begin() + c);
        c = c > 0 ? c - 1 : 0;
    }
    if (m_chunks.empty())
        m_chunkStart.clear();
    else
        ReindexChunksFrom(c);
}

// ---- lstGamePath and lstGamePrev: insertion order ---------------------------

Catalogue::Game* Catalogue::GameInOrder(qsizetype index) const {
    return m_order[std::size_t(m_alive->find(index))];
}

qsizetype Catalogue::OrderIndexOf(const Game* game) const {
    return m_alive->prefix(game->seq);
}

void Catalogue::CompactOrder() {
    std::vector<Game*> live;
    live.reserve(m_games.size() * 2 + 64);
    for (Game* g : m_order) {
        if (g) {
            g->seq = qsizetype(live.size());
            live.push_back(g);
        }
    }
    m_order = std::move(live);
    m_alive = std::make_unique<Fenwick>(qsizetype(std::max<std::size_t>(m_order.capacity(), 64)));
    for (std::size_t i = 0; i < m_order.size(); ++i)
        m_alive->add(qsizetype(i), 1);
}

// Games that share a directory form a list in the order of adding; the
// index holds its head. Such lists are short: usually one game.
void Catalogue::IndexDirectory(Game* game) {
    Game*& head = m_byDirectory[game->directory];
    Game** link = &head;
    while (*link && (*link)->seq < game->seq)
        link = &(*link)->nextSameDirectory;
    game->nextSameDirectory = *link;
    *link = game;
}

void Catalogue::UnindexDirectory(Game* game) {
    const auto it = m_byDirectory.find(game->directory);
    if (it == m_byDirectory.end())
        return;
    Game** link = &it.value();
    while (*link && *link != game)
        link = &(*link)->nextSameDirectory;
    if (*link)
        *link = game->nextSameDirectory;
    game->nextSameDirectory = nullptr;
    if (!it.value())
        m_byDirectory.erase(it);
}

// ---- keys -------------------------------------------------------------------

qint32 Catalogue::DrawKey() {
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
    m_maxKey = std::max(m_maxKey, key);
    m_minKey = std::min(m_minKey, key);
    return qint32(key);
}

// ---- operations -------------------------------------------------------------

Catalogue::Game* Catalogue::SelectedGame() const {
    return m_selected >= 0 && m_selected < Count() ? GameAtRow(m_selected) : nullptr;
}

void Catalogue::SetSelectedIndex(qsizetype index) {
    m_selected = index >= 0 && index < Count() ? index : -1;
}

std::optional<qint32> Catalogue::SelectedKey() const {
    const Game* g = SelectedGame();
    return g ? std::optional<qint32>(g->key) : std::nullopt;
}

std::optional<qsizetype> Catalogue::SelectedDirectoryIndex() const {
    const Game* g = SelectedGame();
    return g ? std::optional<qsizetype>(OrderIndexOf(g)) : std::nullopt;
}

std::optional<qsizetype> Catalogue::SelectedPreviewIndex() const {
    return SelectedDirectoryIndex(); // both hidden lists keep the order of adding
}

std::optional<QString> Catalogue::SelectedDescription() const {
    const Game* g = SelectedGame();
    return g ? std::optional<QString>(g->description) : std::nullopt;
}

std::optional<QString> Catalogue::SelectedDirectory() const {
    const Game* g = SelectedGame();
    return g ? std::optional<QString>(g->directory) : std::nullopt;
}

std::optional<QString> Catalogue::SelectedPreview() const {
    const Game* g = SelectedGame();
    return g ? std::optional<QString>(g->preview) : std::nullopt;
}

bool Catalogue::SelectedDescription(const QString& value) {
    Game* g = SelectedGame();
    if (!g)
        return false;
    // The entry keeps its place: lstGames is not re-sorted by a replacement.
    ReplaceDescriptionInPlace(g, value);
    return true;
}

void Catalogue::ReplaceDescriptionInPlace(Game* g, const QString& value) {
    g->description = value;
    Chunk* chunk = g->chunk;
    const auto at = std::find(chunk->games.begin(), chunk->games.end(), g);
    chunk->descriptions[std::size_t(at - chunk->games.begin())] = QStringView(g->description);
    const QModelIndex idx = index(int(RowOf(g)));
    emit dataChanged(idx, idx);
}

bool Catalogue::SelectedDirectory(const QString& value) {
    Game* g = SelectedGame();
    if (!g)
        return false;
    UnindexDirectory(g);
    g->directory = value;
    IndexDirectory(g);
    return true;
}

bool Catalogue::SelectedPreview(const QString& value) {
    Game* g = SelectedGame();
    if (!g)
        return false;
    g->preview = value;
    return true;
}

qint32 Catalogue::KeyAt(List list, qsizetype index) const {
    return list == List::Games ? GameAtRow(index)->key : GameInOrder(index)->key;
}

qsizetype Catalogue::FindIndexByKey(List list, qint32 key) const {
    const Game* game = m_games.value(key, nullptr);
    if (!game)
        return -1;
    return list == List::Games ? RowOf(game) : OrderIndexOf(game);
}

QString Catalogue::DescriptionAt(qsizetype index) const {
    return GameAtRow(index)->description;
}
QString Catalogue::DirectoryAt(qsizetype index) const {
    return GameAtRow(index)->directory;
}
QString Catalogue::PreviewAt(qsizetype index) const {
    return GameAtRow(index)->preview;
}

QString Catalogue::KeyTextForDirectory(QString& name) const {
    name = UpperOneToOne(name);
    const auto it = m_byDirectory.constFind(name);
    return it == m_byDirectory.cend() ? QString() : NumberText((*it)->key);
}

QString Catalogue::DescriptionForDirectory(QString& name) const {
    name = UpperOneToOne(name);
    const auto it = m_byDirectory.constFind(name);
    return it == m_byDirectory.cend() ? QString() : (*it)->description;
}

void Catalogue::AddGame(const QString& description, const QString& directory,
                        const QString& preview) {
    const qint32 key = DrawKey();
    Game* slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = &m_storage.emplace_back();
    }
    Game& game = *slot;
    m_games.insert(key, slot);
    game.key = key;
    game.description = description;
    game.directory = directory;
    game.preview = preview;

    if (qsizetype(m_order.size()) >= m_alive->size()) {
        m_order.reserve(m_order.size() * 2 + 64);
        CompactOrder();
    }
    game.seq = qsizetype(m_order.size());
    m_order.push_back(&game);
    m_alive->add(game.seq, 1);
    IndexDirectory(&game);

    const qsizetype row = InsertRowFor(description);
    if (!m_bulk)
        beginInsertRows(QModelIndex(), int(row), int(row));
    InsertIntoChunks(row, &game);
    if (m_selected >= row)
        ++m_selected;
    if (!m_bulk)
        endInsertRows();
}

bool Catalogue::RenameGame(qint32 key, const QString& description) {
    Game* g = m_games.value(key, nullptr);
    if (!g)
        return false;
    const Game* selected = SelectedGame();
    const qsizetype from = RowOf(g);
    // The place among the entries as they stand, g included at its old place.
    const qsizetype to = InsertRowFor(description);
    if (to == from || to == from + 1) {
        ReplaceDescriptionInPlace(g, description);
        return true;
    }
    beginMoveRows(QModelIndex(), int(from), int(from), QModelIndex(), int(to));
    RemoveFromChunks(g);
    g->description = description;
    InsertIntoChunks(to > from ? to - 1 : to, g);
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
    UnindexDirectory(g);
    m_alive->add(g->seq, -1);
    m_order[std::size_t(g->seq)] = nullptr;
    RemoveFromChunks(g);
    m_games.remove(g->key);
    *g = Game();
    m_free.push_back(g);
    m_selected = -1;
    endRemoveRows();
    if (m_order.size() > 1024 && qsizetype(m_order.size()) > 2 * m_games.size())
        CompactOrder();
    return true;
}

void Catalogue::Clear() {
    beginResetModel();
    m_chunks.clear();
    m_chunkStart.clear();
    m_order.clear();
    m_byDirectory.clear();
    m_games.clear();
    m_storage.clear();
    m_free.clear();
    m_alive = std::make_unique<Fenwick>(64);
    m_selected = -1;
    endResetModel();
}

void Catalogue::BeginBulkAdd() {
    beginResetModel();
    m_bulk = true;
}

void Catalogue::EndBulkAdd() {
    m_bulk = false;
    endResetModel();
}

QString Catalogue::CheckGameTexts(const QString& description, const QString& directory,
                                  const QString& preview) {
    for (const QString* text : {&description, &directory, &preview}) {
        if (text->contains(u';'))
            return QStringLiteral("A game's texts cannot contain \";\".");
        if (text->contains(u'\r') || text->contains(u'\n'))
            return QStringLiteral("A game's texts cannot contain line breaks.");
        if (text->contains(QChar(0)))
            return QStringLiteral("A game's texts cannot contain NUL characters, which the "
                                  "settings file cannot store; one came from the file itself. "
                                  "Retype the text to remove it.");
    }
    const qsizetype length =
        CharacterCount(description) + CharacterCount(directory) + CharacterCount(preview) + 2;
    if (length > kRecordMax)
        return QStringLiteral("The description, directory and preview path together are %1 "
                              "characters long; at most %2 can be stored.")
            .arg(length - 2)
            .arg(kRecordMax - 2);
    return {};
}

} // namespace zarvel
