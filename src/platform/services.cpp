#include "services.h"

#include <QDateTime>

namespace zarvel {

SystemClock::SystemClock()
    : m_state(quint64(QDateTime::currentMSecsSinceEpoch()) ^ 0x9E3779B97F4A7C15ull) {}

double SystemClock::SecondsSinceMidnight() {
    const QTime now = QTime::currentTime();
    return now.msecsSinceStartOfDay() / 1000.0;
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
