#include "platform/RandomSource.h"

#include <QRandomGenerator>

SeededRandomSource::SeededRandomSource(std::optional<quint64> seed) : m_given(seed), m_seed(seed)
{
    if (m_seed)
        m_engine.seed(*m_seed);
}

double SeededRandomSource::next()
{
    // The top 53 bits as a fraction: exactly representable, never 1, and the same on every
    // standard library (a distribution object's algorithm is the library's own).
    return double(m_engine() >> 11) * 0x1.0p-53;
}

void SeededRandomSource::seedSession()
{
    m_seed = m_given ? *m_given : QRandomGenerator::system()->generate64();
    m_engine.seed(*m_seed);
}
