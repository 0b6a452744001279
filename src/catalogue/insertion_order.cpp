/*
 * Stores partial sums in a tree indexed from 1, while callers count positions from 0.
 */
#include "insertion_order.h"

namespace zarvel {

void LiveCount::add(qsizetype position, int delta) {
    // Index 0 has no lowest set bit, so starting there would loop forever.
    for (++position; position < qsizetype(m_tree.size()); position += position & -position)
        m_tree[std::size_t(position)] += delta;
}

qsizetype LiveCount::before(qsizetype position) const {
    qsizetype sum = 0;
    for (; position > 0; position -= position & -position)
        sum += m_tree[std::size_t(position)];
    return sum;
}

qsizetype LiveCount::find(qsizetype n) const {
    const qsizetype end = qsizetype(m_tree.size());
    qsizetype step = 1;
    while (step * 2 < end)
        step *= 2;
    qsizetype pos = 0;
    for (; step > 0; step /= 2) {
        // Equality also steps on, passing holes: with marks 1, 0, 1, find(1) gives 2.
        if (pos + step < end && m_tree[std::size_t(pos + step)] <= n) {
            pos += step;
            n -= m_tree[std::size_t(pos)];
        }
    }
    return pos;
}

} // namespace zarvel
