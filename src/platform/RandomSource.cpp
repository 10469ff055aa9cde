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
