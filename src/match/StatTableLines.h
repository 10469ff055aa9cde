#pragma once

#include "match/StatTable.h"

#include <QHash>
#include <QString>
#include <vector>

// The table as its files list it: for a layer, line j (0..set2Count) holds the cells
// (i, j) for i = 0..set1Count, each followed by ","; line 0 is the header of Charset 1
// names. The lines are mostly commas, so only the matched cells are visited, in line order:
// a large sparse table is written at disk speed. The dump and the CSV export share it.
class StatTableLines
{
public:
    explicit StatTableLines(const StatTable& table);

    qsizetype count() const { return m_table.set2Count() + 1; }
    // Line j of a layer into line, whose capacity is kept from one line to the next.
    void build(qsizetype j, StatTable::Layer layer, QString& line);

private:
    struct Cell {
        qsizetype i;
        StatTable::Pair pair;
    };
    const QString& valueText(double value);

    const StatTable& m_table;
    std::vector<qsizetype> m_lineStart; // matched cells of line j: [m_lineStart[j], m_lineStart[j + 1])
    std::vector<Cell> m_cells;
    QHash<double, QString> m_texts;
};
