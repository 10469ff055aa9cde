#include "databank/Databank.h"

#include "databank/CharacterRecord.h"
#include "platform/Collation.h"

namespace
{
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
    m_rowStart.assign(size_t(headers + 1), 0);
    m_rowSize.assign(size_t(headers + 1), 0);
    m_setNames.reserve(headers);
    m_lstStor.reserve(m_lstStor.size() + keptLines.size() - headers + 1);
    m_storNames.reserve(m_lstStor.capacity());

    // The pass runs one entry past the end: that read is empty, so every load closes
    // LstStor with one empty entry and the last set with one empty cell.
    qsizetype set = -1;
    int slot = 0;
    QStringList cells; // filled cells, for the sort below
    std::vector<Entry> entries;
    cells.reserve(keptLines.size() - headers);
    entries.reserve(size_t(keptLines.size() - headers));
    for (qsizetype i = 0; i <= keptLines.size(); ++i) {
        const QString line = i < keptLines.size() ? keptLines.at(i) : QString();
        if (isHeader(line)) {
            m_setNames.append(line);
            slot = 0;
            ++set;
            m_rowStart[size_t(set)] = m_lstStor.size();
            continue;
        }
        if (isComment(line))
            continue;
        ++slot;
        m_maxSetSize = std::max(m_maxSetSize, slot);
        m_lstStor.append(line);
        m_storNames.append(line.isEmpty() ? QString() : nameOfLine(line).toString());
        if (set < 0)
            continue; // no set to belong to
        ++m_rowSize[size_t(set)];
        if (!line.isEmpty()) {
            cells.append(line);
            entries.push_back({m_lstStor.size() - 1, qint32(set), line.back().toUpper().unicode()});
        }
    }

    const std::vector<qsizetype> order = Collation::sortedOrder(cells);
    cells = QStringList();
    m_sorted.clear();
    m_sorted.reserve(order.size());
    for (qsizetype i : order)
        m_sorted.push_back(entries[size_t(i)]);
}

QString Databank::cell(qsizetype set, qsizetype slot) const
{
    if (set < 0 || set >= rowCount() || slot < 1 || slot > m_rowSize[size_t(set)])
        return {};
    return m_lstStor.at(m_rowStart[size_t(set)] + slot - 1);
}

QStringList Databank::row(qsizetype set) const
{
    if (set < 0 || set >= rowCount())
        return {};
    return m_lstStor.mid(m_rowStart[size_t(set)], m_rowSize[size_t(set)]);
}
