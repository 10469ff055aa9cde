#pragma once

#include "platform/CharsetSide.h"

#include <QList>
#include <array>

// What the per-pair table cannot tell: each match's percentage and whether a cheat code
// was on when it was made. Counted as the matches come, so a session of a million matches
// costs a few counters and one count per character, never a record per match.
class DrawTally
{
public:
    static constexpr int kBins = 10; // 0-9.9, 10-19.9, ... 90-99.9

    DrawTally() = default;
    DrawTally(qsizetype count1, qsizetype count2);

    // One match: picks from 0, the percentage in tenths (0..999). A rigged match counts
    // only in its own total and bins, so it never weighs in a test of the fair draw.
    void record(qsizetype pick1, qsizetype pick2, int percentTenths, bool rigged);

    qint64 matches(bool rigged) const { return m_matches[rigged ? 1 : 0]; }
    const std::array<qint64, kBins>& bins(bool rigged) const { return m_bins[rigged ? 1 : 0]; }
    // How often each character of a charset was drawn in unrigged matches.
    const QList<qint64>& drawn(CharsetSide side) const { return m_drawn[side]; }

private:
    std::array<qint64, 2> m_matches{};
    std::array<std::array<qint64, kBins>, 2> m_bins{};
    PerSide<QList<qint64>> m_drawn;
};
