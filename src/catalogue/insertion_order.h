#pragma once

#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace zarvel {

// Counts live entries up to a position, and finds the n-th live one, in
// logarithmic time (a Fenwick tree over 0/1 marks).
class LiveCount {
public:
    explicit LiveCount(qsizetype size = 0) : m_tree(std::size_t(size) + 1, 0) {}
    qsizetype size() const { return qsizetype(m_tree.size()) - 1; }
    void add(qsizetype position, int delta);
    // Live entries before position.
    qsizetype before(qsizetype position) const;
    // The position of the live entry with n live entries before it.
    qsizetype find(qsizetype n) const;

private:
    std::vector<qsizetype> m_tree;
};

// Entries in the order they were added, with removals: the n-th entry and
// the place of an entry both cost a logarithm, and a removal leaves a hole
// that is closed when holes are more than half the slots. Each entry keeps
// its slot in a member `seq` that this list maintains.
template <class T> class InsertionOrder {
public:
    qsizetype size() const { return m_live; }

    void append(T* entry) {
        if (qsizetype(m_slots.size()) >= m_alive.size()) {
            m_slots.reserve(m_slots.size() * 2 + 64);
            compact();
        }
        entry->seq = qsizetype(m_slots.size());
        m_slots.push_back(entry);
        m_alive.add(entry->seq, 1);
        ++m_live;
    }

    void remove(T* entry) {
        m_alive.add(entry->seq, -1);
        m_slots[std::size_t(entry->seq)] = nullptr;
        --m_live;
        if (m_slots.size() > 1024 && qsizetype(m_slots.size()) > 2 * m_live)
            compact();
    }

    T* at(qsizetype index) const { return m_slots[std::size_t(m_alive.find(index))]; }
    qsizetype indexOf(const T* entry) const { return m_alive.before(entry->seq); }

    void clear() {
        m_slots.clear();
        m_alive = LiveCount(64);
        m_live = 0;
    }

private:
    void compact() {
        std::vector<T*> live;
        live.reserve(std::max(m_slots.capacity(), std::size_t(64)));
        for (T* entry : m_slots) {
            if (entry) {
                entry->seq = qsizetype(live.size());
                live.push_back(entry);
            }
        }
        m_slots = std::move(live);
        m_alive = LiveCount(qsizetype(m_slots.capacity()));
        for (std::size_t i = 0; i < m_slots.size(); ++i)
            m_alive.add(qsizetype(i), 1);
    }

    std::vector<T*> m_slots; // nullptr where an entry was removed
    LiveCount m_alive{64};
    qsizetype m_live = 0;
};

} // namespace zarvel
