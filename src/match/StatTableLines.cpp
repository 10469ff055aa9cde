#include "match/StatTableLines.h"

#include "platform/NumberText.h"

#include <algorithm>

StatTableLines::StatTableLines(const StatTable& table) : m_table(table)
{
    const qsizetype rows = table.set2Count();
    const qsizetype columns = table.set1Count();
    const auto inside = [&](qsizetype i, qsizetype j) { return i >= 1 && i <= columns && j >= 1 && j <= rows; };
    // A counting pass puts the matched cells in line order, then each line's few cells are
    // sorted by column.
    m_lineStart.assign(size_t(rows) + 2, 0);
    table.forEachPair([&](qsizetype i, qsizetype j, const StatTable::Pair&) {
        if (inside(i, j))
            ++m_lineStart[size_t(j) + 1];
    });
    for (size_t j = 1; j < m_lineStart.size(); ++j)
        m_lineStart[j] += m_lineStart[j - 1];
    m_cells.resize(size_t(m_lineStart.back()));
    std::vector<qsizetype> fill(m_lineStart.begin(), m_lineStart.end() - 1);
    table.forEachPair([&](qsizetype i, qsizetype j, const StatTable::Pair& pair) {
        if (inside(i, j))
            m_cells[size_t(fill[size_t(j)]++)] = {i, pair};
    });
    for (qsizetype j = 1; j <= rows; ++j)
        std::sort(m_cells.begin() + m_lineStart[size_t(j)], m_cells.begin() + m_lineStart[size_t(j) + 1],
                  [](const Cell& a, const Cell& b) { return a.i < b.i; });
}

const QString& StatTableLines::valueText(double value)
{
    // Most pairs share a handful of values (a count of 1, a percentage in tenths), and
    // formatting a double is the costly part of a line: the texts of up to 64K are kept.
    auto it = m_texts.constFind(value);
    if (it == m_texts.cend()) {
        if (m_texts.size() >= 65536)
            m_texts.clear();
        it = m_texts.insert(value, numberText(value));
    }
    return *it;
}

void StatTableLines::build(qsizetype j, StatTable::Layer layer, QString& line)
{
    const qsizetype columns = m_table.set1Count();
    line.resize(0);
    if (j == 0) {
        line += QLatin1Char(',');
        for (qsizetype i = 1; i <= columns; ++i) {
            line += m_table.name(CharsetSide::One, i);
            line += QLatin1Char(',');
        }
        return;
    }
    line += m_table.name(CharsetSide::Two, j);
    line += QLatin1Char(',');
    qsizetype done = 0; // cells 1..done are on the line
    for (qsizetype k = m_lineStart[size_t(j)]; k < m_lineStart[size_t(j) + 1]; ++k) {
        const Cell& cell = m_cells[size_t(k)];
        line.resize(line.size() + (cell.i - 1 - done), QLatin1Char(','));
        line += valueText(layer == StatTable::Layer::Count ? double(cell.pair.count) : cell.pair.percent);
        line += QLatin1Char(',');
        done = cell.i;
    }
    line.resize(line.size() + (columns - done), QLatin1Char(','));
}
