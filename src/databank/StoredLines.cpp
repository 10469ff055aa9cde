/*
 * Stores loads of lines as a text buffer and line indices per load, plus each load's global index
 * offset and its entries' sorted positions. appendLoad sorts a load once and records where it
 * starts. utf8 maps a global index back to its load. sortedOrder merges the per-load sorted lists
 * with a heap.
 */
#include "databank/StoredLines.h"

#include "databank/LineOrder.h"

#include <algorithm>
#include <queue>

QByteArrayView StoredLines::utf8(qsizetype i) const
{
    // The first load starting after i is found, so the one before it holds i. With loads starting
    // at 0 and 5, i = 5 lands in the second load at offset 0. This needs 0 <= i < size().
    const auto it = std::upper_bound(m_loads.begin(), m_loads.end(), i,
                                     [](qsizetype at, const Load& load) { return at < load.first; });
    const Load& load = *(it - 1);
    const qint32 line = load.lines.at(i - load.first);
    // A negative line marks an empty entry, read as an empty view.
    return line < 0 ? QByteArrayView() : load.text.utf8(line);
}

QStringList StoredLines::toStringList() const
{
    QStringList out;
    out.reserve(m_count);
    for (qsizetype i = 0; i < m_count; ++i)
        out.append(at(i));
    return out;
}

const LineOrder::Positions& StoredLines::appendLoad(const TextLines& text, const QList<qint32>& lines,
                                                    const LineOrder::KeepGoing& keepGoing)
{
    static const LineOrder::Positions none;
    // No empty load is ever stored, so sortedOrder can read entry 0 of every load it pushes.
    if (lines.isEmpty())
        return none;
    LineOrder::Positions sorted = LineOrder::sortedPositions(text, lines, *m_collator, keepGoing);
    // The sort runs before the push, so a throwing sort leaves the list unchanged.
    m_loads.push_back({text, lines, m_count, std::move(sorted)});
    m_count += lines.size();
    return m_loads.back().sorted;
}

std::vector<qint32> StoredLines::sortedOrder() const
{
    std::vector<qint32> out;
    out.reserve(size_t(m_count));
    if (m_loads.size() == 1) {
        out = m_loads.front().sorted.toVector();
        return out;
    }
    // A heap of each load's next entry; on equal lines the earlier load goes first.
    struct Head {
        size_t load;
        size_t at;
    };
    const auto entry = [this](const Head& h) {
        const Load& load = m_loads[h.load];
        const qint32 line = load.lines.at(load.sorted[h.at]);
        return line < 0 ? QByteArrayView() : load.text.utf8(line);
    };
    const auto after = [&](const Head& a, const Head& b) {
        const int c = LineOrder::compareLines(entry(a), entry(b), *m_collator);
        // The queue keeps on top what no other entry sorts before, so the smallest line comes
        // first. Ties go to the lower load index.
        return c != 0 ? c > 0 : a.load > b.load;
    };
    std::priority_queue<Head, std::vector<Head>, decltype(after)> heads(after);
    for (size_t l = 0; l < m_loads.size(); ++l)
        heads.push({l, 0});
    while (!heads.empty()) {
        Head h = heads.top();
        heads.pop();
        const Load& load = m_loads[h.load];
        out.push_back(qint32(load.first + load.sorted[h.at]));
        if (++h.at < size_t(load.sorted.size()))
            heads.push(h);
    }
    return out;
}

StoredLines StoredLines::fromStringList(const QStringList& entries, const Collator& collator)
{
    StoredLines out(collator);
    QList<qint32> lines(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        lines[i] = qint32(i);
    out.appendLoad(TextLines::fromStringList(entries), lines);
    return out;
}
