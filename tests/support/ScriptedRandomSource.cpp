/*
 * Replays queued values in order and builds the six draws of one match.
 */
#include "ScriptedRandomSource.h"

double ScriptedRandomSource::next()
{
    ++m_drawn;
    if (m_pos < m_values.size())
        return m_values.at(m_pos++);
    return m_values.isEmpty() ? 0.0 : m_values.constLast();
}

QList<double> ScriptedRandomSource::matchDraws(int d1, int d2, int d3, qsizetype pick1, qsizetype n1, qsizetype pick2,
                                               qsizetype n2, int status)
{
    // For example, digit 3 maps to 0.25, the middle of [0.2, 0.3). A pick of 1 out of 4 maps to
    // 0.375.
    auto digit = [](int d) { return (d - 1) / 10.0 + 0.05; };
    return {digit(d1),           digit(d2), digit(d3), (pick1 + 0.5) / double(n1), (pick2 + 0.5) / double(n2),
            (status + 0.5) / 3.0};
}
