#include "services.h"

#include <QDateTime>

namespace zarvel {

SystemClock::SystemClock()
    : m_state(quint64(QDateTime::currentMSecsSinceEpoch()) ^ 0x9E3779B97F4A7C15ull) {}

double SystemClock::SecondsSinceMidnight() {
    // The local time of day is costly to ask for (the time zone is looked up
    // each time), and a catalogue load asks once per game: the start of the
    // day is worked out once an hour, the rest is the epoch clock.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now >= m_validUntilMs || now < m_midnightMs) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(now);
        m_midnightMs = local.date().startOfDay().toMSecsSinceEpoch();
        m_validUntilMs = now + 3600 * 1000 - local.time().msecsSinceStartOfDay() % (3600 * 1000);
    }
    return (now - m_midnightMs) / 1000.0;
}

double SystemClock::NextRandom() {
    // splitmix64: a small, well-mixed generator seeded from the clock once.
    quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) * 0x1.0p-53;
}

} // namespace zarvel
