#include "match/DrawTally.h"

DrawTally::DrawTally(qsizetype count1, qsizetype count2)
{
    m_drawn[0].resize(count1);
    m_drawn[1].resize(count2);
}

void DrawTally::record(qsizetype pick1, qsizetype pick2, int percentTenths, bool rigged)
{
    const int kind = rigged ? 1 : 0;
    ++m_matches[kind];
    ++m_bins[kind][qBound(0, percentTenths / 100, kBins - 1)];
    if (rigged)
        return;
    if (pick1 >= 0 && pick1 < m_drawn[0].size())
        ++m_drawn[0][pick1];
    if (pick2 >= 0 && pick2 < m_drawn[1].size())
        ++m_drawn[1][pick2];
}
