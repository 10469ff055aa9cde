#include "databank/Databank.h"

#include "platform/Collation.h"

namespace {
bool isHeader(QStringView line)
{
    return line.startsWith(u'[');
}
bool isComment(QStringView line)
{
    return line.startsWith(u';') || line.startsWith(u'\'');
}
} // namespace

void Databank::load(const QStringList& keptLines)
{
    m_lstTemp = keptLines;
    m_setNames.clear();

    qsizetype headers = 0;
    for (const QString& line : keptLines)
        if (isHeader(line))
            ++headers;
    m_rows = QList<QStringList>(headers + 1);

    // The pass runs one entry past the end: that read is empty, so every load closes
    // LstStor with one empty entry and the last set with one empty cell.
    qsizetype set = -1;
    int slot = 0;
    QStringList cells; // filled cells in file order, for the sort below
    std::vector<qsizetype> cellSets;
    for (qsizetype i = 0; i <= keptLines.size(); ++i) {
        const QString line = i < keptLines.size() ? keptLines.at(i) : QString();
        if (isHeader(line)) {
            m_setNames.append(line);
            slot = 0;
            ++set;
            continue;
        }
        if (isComment(line))
            continue;
        ++slot;
        m_maxSetSize = std::max(m_maxSetSize, slot);
        m_lstStor.append(line);
        if (set < 0)
            continue; // no set to belong to
        m_rows[set].append(line);
        if (!line.isEmpty()) {
            cells.append(line);
            cellSets.push_back(set);
        }
    }

    m_sorted.clear();
    m_sorted.reserve(size_t(cells.size()));
    for (qsizetype i : Collation::sortedOrder(cells))
        m_sorted.push_back({cellSets[size_t(i)], cells.at(i)});
}

QString Databank::cell(qsizetype set, qsizetype slot) const
{
    if (set < 0 || set >= m_rows.size() || slot < 1 || slot > m_rows.at(set).size())
        return {};
    return m_rows.at(set).at(slot - 1);
}
