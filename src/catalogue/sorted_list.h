#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace zarvel {

// The one order of names that every sorted list uses: QString::compare
// without regard to case. Equal names keep the order in which they came.
int CompareDescriptions(QStringView a, QStringView b);

// Entries kept in the order of their texts (CompareDescriptions), in chunks
// of at most a thousand, so that an insertion or a removal moves at most one
// chunk and finding a row is a binary search over the chunks. Each chunk
// keeps views of its entries' texts side by side, so that the search for an
// insertion's place reads only the texts it compares.
//
// The list holds entries, not texts: an entry derives from Place, which
// tells the list where the entry is, and its text must outlive its place in
// the list (setText gives the list a new view).
class SortedList {
public:
    struct Chunk;
    struct Place {
        Chunk* chunk = nullptr;
    };
    struct Chunk {
        std::size_t index = 0;
        std::vector<Place*> entries;
        std::vector<QStringView> texts;
    };

    SortedList() = default;
    SortedList(const SortedList&) = delete;
    SortedList& operator=(const SortedList&) = delete;
    SortedList(SortedList&&) noexcept = default;
    SortedList& operator=(SortedList&&) noexcept = default;

    qsizetype size() const;
    Place* at(qsizetype row) const;
    qsizetype rowOf(const Place* entry) const;
    // The row at which an entry with this text belongs: after every entry
    // that compares equal. A list whose texts were replaced in place may be
    // out of order; the search then still gives a stable row.
    qsizetype rowFor(QStringView text) const;
    void insert(qsizetype row, Place* entry, QStringView text);
    void remove(Place* entry);
    void setText(Place* entry, QStringView text);
    void clear();

    // Whether every entry's text compares at or after the one before it
    // (texts replaced in place can leave the list out of order).
    bool isSorted() const;
    // Adds many entries at the rows insert() would give them one after
    // the other (each after every entry that compares equal, those that
    // came earlier first), in one merge. The list must be sorted.
    void insertMany(std::vector<std::pair<Place*, QStringView>> entries);
    // The same for entries given in that order already (sorted by their
    // texts, equal ones in the order they came), as a work thread may sort
    // a large batch beforehand.
    void insertManySorted(const std::vector<std::pair<Place*, QStringView>>& entries);

    // Calls visit(entry) for every entry in order.
    template <class Visit> void forEach(Visit visit) const {
        for (const auto& chunk : m_chunks)
            for (Place* entry : chunk->entries)
                visit(entry);
    }

    static constexpr std::size_t kChunkMax = 1024;

private:
    std::size_t chunkOfRow(qsizetype row) const;
    qsizetype slotOf(const Place* entry) const;
    void reindexFrom(std::size_t first);

    std::vector<std::unique_ptr<Chunk>> m_chunks;
    std::vector<qsizetype> m_chunkStart; // the row of each chunk's first entry
};

} // namespace zarvel
