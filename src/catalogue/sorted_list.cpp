#include "sorted_list.h"

#include <algorithm>

namespace zarvel {

// Orders two descriptions as QString::compare(..., Qt::CaseInsensitive)
// does (case-folded code points), with a quick path for ASCII and without
// making folded copies.
int CompareDescriptions(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        // Neighbours in a sorted list share long beginnings. Half of a
        // surrogate pair is left to the full comparison below, which folds
        // the whole character.
        if (x == y && !QChar::isHighSurrogate(x))
            continue;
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

qsizetype SortedList::size() const {
    return m_chunks.empty() ? 0 : m_chunkStart.back() + qsizetype(m_chunks.back()->entries.size());
}

std::size_t SortedList::chunkOfRow(qsizetype row) const {
    const auto it = std::upper_bound(m_chunkStart.begin(), m_chunkStart.end(), row);
    return std::size_t(it - m_chunkStart.begin()) - 1;
}

SortedList::Place* SortedList::at(qsizetype row) const {
    const std::size_t chunk = chunkOfRow(row);
    return m_chunks[chunk]->entries[std::size_t(row - m_chunkStart[chunk])];
}

qsizetype SortedList::slotOf(const Place* entry) const {
    const Chunk* chunk = entry->chunk;
    return qsizetype(std::find(chunk->entries.begin(), chunk->entries.end(), entry) -
                     chunk->entries.begin());
}

qsizetype SortedList::rowOf(const Place* entry) const {
    return m_chunkStart[entry->chunk->index] + slotOf(entry);
}

qsizetype SortedList::rowFor(QStringView text) const {
    const qsizetype count = size();
    // Loading a saved catalogue adds in order: the new entry usually goes last.
    if (count == 0 || CompareDescriptions(text, m_chunks.back()->texts.back()) >= 0)
        return count;
    const auto after = [&](QStringView entry) { return CompareDescriptions(text, entry) < 0; };
    // The first chunk that begins after the new entry; it goes into the one
    // before, after every entry there that does not come after it.
    const auto chunk = std::partition_point(
        m_chunks.begin(), m_chunks.end(), [&](const auto& c) { return !after(c->texts.front()); });
    if (chunk == m_chunks.begin())
        return 0;
    const Chunk& into = **(chunk - 1);
    const auto pos = std::partition_point(into.texts.begin(), into.texts.end(),
                                          [&](QStringView entry) { return !after(entry); });
    return m_chunkStart[into.index] + qsizetype(pos - into.texts.begin());
}

void SortedList::reindexFrom(std::size_t first) {
    m_chunkStart.resize(m_chunks.size());
    for (std::size_t i = first; i < m_chunks.size(); ++i) {
        m_chunks[i]->index = i;
        m_chunkStart[i] =
            i == 0 ? 0 : m_chunkStart[i - 1] + qsizetype(m_chunks[i - 1]->entries.size());
    }
}

void SortedList::insert(qsizetype row, Place* entry, QStringView text) {
    if (m_chunks.empty()) {
        m_chunks.push_back(std::make_unique<Chunk>());
        m_chunkStart.assign(1, 0);
    }
    const std::size_t c = row == size() ? m_chunks.size() - 1 : chunkOfRow(row);
    Chunk* chunk = m_chunks[c].get();
    const qsizetype at = row - m_chunkStart[c];
    chunk->entries.insert(chunk->entries.begin() + at, entry);
    chunk->texts.insert(chunk->texts.begin() + at, text);
    entry->chunk = chunk;
    if (chunk->entries.size() > kChunkMax) {
        auto tail = std::make_unique<Chunk>();
        const auto half = chunk->entries.begin() + kChunkMax / 2;
        tail->entries.assign(half, chunk->entries.end());
        chunk->entries.erase(half, chunk->entries.end());
        const auto halfText = chunk->texts.begin() + kChunkMax / 2;
        tail->texts.assign(halfText, chunk->texts.end());
        chunk->texts.erase(halfText, chunk->texts.end());
        for (Place* moved : tail->entries)
            moved->chunk = tail.get();
        m_chunks.insert(m_chunks.begin() + c + 1, std::move(tail));
    }
    reindexFrom(c);
}

void SortedList::remove(Place* entry) {
    Chunk* chunk = entry->chunk;
    const qsizetype slot = slotOf(entry);
    chunk->texts.erase(chunk->texts.begin() + slot);
    chunk->entries.erase(chunk->entries.begin() + slot);
    entry->chunk = nullptr;
    std::size_t c = chunk->index;
    if (chunk->entries.empty()) {
        m_chunks.erase(m_chunks.begin() + c);
        c = c > 0 ? c - 1 : 0;
    }
    if (m_chunks.empty())
        m_chunkStart.clear();
    else
        reindexFrom(c);
}

void SortedList::setText(Place* entry, QStringView text) {
    entry->chunk->texts[std::size_t(slotOf(entry))] = text;
}

bool SortedList::isSorted() const {
    const QStringView* last = nullptr;
    for (const auto& chunk : m_chunks) {
        for (const QStringView& text : chunk->texts) {
            if (last && CompareDescriptions(*last, text) > 0)
                return false;
            last = &text;
        }
    }
    return true;
}

void SortedList::insertMany(std::vector<std::pair<Place*, QStringView>> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return CompareDescriptions(a.second, b.second) < 0;
    });
    insertManySorted(entries);
}

void SortedList::insertManySorted(const std::vector<std::pair<Place*, QStringView>>& entries) {
    std::vector<std::pair<Place*, QStringView>> merged;
    merged.reserve(std::size_t(size()) + entries.size());
    auto next = entries.begin();
    for (const auto& chunk : m_chunks) {
        for (std::size_t i = 0; i < chunk->entries.size(); ++i) {
            // A new entry goes before an old one only when it compares
            // before it: after every equal entry, as insert() places it.
            while (next != entries.end() && CompareDescriptions(next->second, chunk->texts[i]) < 0)
                merged.push_back(*next++);
            merged.emplace_back(chunk->entries[i], chunk->texts[i]);
        }
    }
    merged.insert(merged.end(), next, entries.end());
    // Chunks half full, as a split leaves them, so that the next
    // insertions move little.
    clear();
    constexpr std::size_t kFill = kChunkMax / 2;
    for (std::size_t start = 0; start < merged.size(); start += kFill) {
        auto chunk = std::make_unique<Chunk>();
        const std::size_t end = std::min(merged.size(), start + kFill);
        for (std::size_t i = start; i < end; ++i) {
            merged[i].first->chunk = chunk.get();
            chunk->entries.push_back(merged[i].first);
            chunk->texts.push_back(merged[i].second);
        }
        m_chunks.push_back(std::move(chunk));
    }
    reindexFrom(0);
}

void SortedList::clear() {
    m_chunks.clear();
    m_chunkStart.clear();
}

} // namespace zarvel
