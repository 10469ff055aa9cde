/*
 * Keeps per-kind match counts, percentage bins, and per-character draw counts that cover unrigged
 * matches only.
 */
#include "match/DrawTally.h"

DrawTally::DrawTally(qsizetype count1, qsizetype count2)
{
    m_drawn[CharsetSide::One].resize(count1);
    m_drawn[CharsetSide::Two].resize(count2);
}

void DrawTally::record(qsizetype pick1, qsizetype pick2, int percentTenths, bool rigged)
{
    const int kind = rigged ? 1 : 0;
    ++m_matches[kind];
    // 537 tenths lands in bin 5. Values outside 0..999 are clamped into the first or last bin.
    ++m_bins[kind][qBound(0, percentTenths / 100, kBins - 1)];
    if (rigged)
        return;
    const PerSide<qsizetype> picks{pick1, pick2};
    for (const CharsetSide side : kBothSides) {
        // Picks outside a side's list are skipped without counting.
        QList<qint64>& drawn = m_drawn[side];
        if (picks[side] >= 0 && picks[side] < drawn.size())
            ++drawn[picks[side]];
    }
}
