#pragma once

#include "databank/CharsetBuilder.h"
#include "platform/TextCodec.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The per-pair table of the session. Row i (1..set1Count) is a Charset 1 character, column
// j (1..set2Count) a Charset 2 character; row and column 0 hold the names. Layer 0 is the
// pair's match count, layer 1 its running percentage. Only matched pairs are stored, so
// the table grows with the matches made, not with the charset sizes; copies are cheap
// (implicitly shared) and are what other windows read. The names are read from the two
// charsets, shared with the session's, and decoded where they are shown or written.
class StatTable
{
public:
    // Layer 0 of a cell holds the pair's match count, layer 1 its running percentage.
    enum class Layer { Count = 0, Percent = 1 };
    static constexpr Layer kLayers[] = {Layer::Count, Layer::Percent};

    struct Pair {
        qint64 count = 0;
        double percent = 0;
    };

    StatTable() = default;
    StatTable(Charset charset1, Charset charset2);
    // A table of charsets holding exactly these names, none with a "|" (tests and tools).
    StatTable(const QStringList& names1, const QStringList& names2);

    qsizetype set1Count() const { return m_charsets[CharsetSide::One].size(); }
    qsizetype set2Count() const { return m_charsets[CharsetSide::Two].size(); }
    const Charset& charset(CharsetSide side) const { return m_charsets[side]; }
    // The name of row i (side One) or column j (side Two), from 1 as the table counts.
    QString name(CharsetSide side, qsizetype k) const { return charset(side).name(k - 1); }

    // i and j from 1; std::nullopt for a pair never matched or outside the table.
    std::optional<Pair> pair(qsizetype i, qsizetype j) const;
    // Counts one match of the pair at percentage p: the count goes up by one; the running
    // percentage is the mean for the first two matches, then each new value is averaged
    // with the previous one.
    void record(qsizetype i, qsizetype j, double p);

    // The text of cell (i, j, layer) as files and reports show it: names verbatim, counts
    // as whole numbers, percentages in the program's number form, empty cells as nothing.
    QString cellText(qsizetype i, qsizetype j, Layer layer) const;
    // The encoding of a file that lists the table: Windows-1252 unless a name needs more.
    TextCodec::Encoding fileEncoding() const;
    qsizetype matchedPairs() const { return m_pairs.size(); }
    // Calls visit(i, j, pair) for every matched pair, in no particular order, so a writer of
    // the whole table need not look up each of its mostly empty cells.
    template <typename Visit> void forEachPair(Visit visit) const
    {
        for (auto it = m_pairs.cbegin(); it != m_pairs.cend(); ++it)
            visit(qsizetype(it.key() >> 32), qsizetype(it.key() & 0xffffffffu), it.value());
    }

private:
    static quint64 key(qsizetype i, qsizetype j) { return (quint64(i) << 32) | quint64(j); }

    PerSide<Charset> m_charsets;
    QHash<quint64, Pair> m_pairs;
};
