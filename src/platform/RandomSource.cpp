#include "platform/RandomSource.h"

#include <chrono>

double ClockRandomSource::next()
{
    double r = m_uniform(m_engine);
    // uniform_real_distribution may return its upper bound through rounding; keep [0, 1).
    return r < 1.0 ? r : 0.0;
}

void ClockRandomSource::seedFromClock()
{
    m_engine.seed(std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double ScriptedRandomSource::next()
{
    ++m_drawn;
    if (m_pos < m_values.size())
        return m_values.at(m_pos++);
    return m_values.isEmpty() ? 0.0 : m_values.constLast();
}
