#include "databank/Databank.h"

#include "databank/DatabankLine.h"

void Databank::load(const TextLines& keptLines)
{
    m_lstTemp = keptLines;
    m_setNames.clear();

    const qsizetype n = keptLines.size();
    qsizetype headers = 0;
    for (qsizetype i = 0; i < n; ++i)
        if (DatabankLine::isHeader(keptLines.utf8(i)))
            ++headers;
    m_rowStart.assign(size_t(headers + 1), 0);
    m_rowSize.assign(size_t(headers + 1), 0);
    m_setNames.reserve(headers);
    m_loadLines.clear();
    m_loadLines.reserve(n - headers + 1);

    // The pass runs one entry past the end: that read is empty, so every load closes
    // LstStor with one empty entry and the last set with one empty cell.
    qsizetype set = -1;
    int slot = 0;
    qsizetype cells = 0;
    // By line of lstTemp; set -1 for lines that are no filled cell.
    std::vector<Entry> entries(static_cast<size_t>(n), Entry{-1, 0});
    for (qsizetype i = 0; i <= n; ++i) {
        const QByteArrayView line = i < n ? keptLines.utf8(i) : QByteArrayView();
        if (DatabankLine::isHeader(line)) {
            m_setNames.append(QString::fromUtf8(line));
            slot = 0;
            ++set;
            m_rowStart[size_t(set)] = m_loadLines.size();
            continue;
        }
        if (DatabankLine::isComment(line))
            continue;
        ++slot;
        m_maxSetSize = std::max(m_maxSetSize, slot);
        m_loadLines.append(i < n ? qint32(i) : -1);
        if (set < 0)
            continue; // no set to belong to
        ++m_rowSize[size_t(set)];
        if (!line.isEmpty()) {
            ++cells;
            entries[size_t(i)] = {qint32(set), DatabankLine::filterLetter(line)};
        }
    }
    // The load is sorted once, for LstStor (the browser merges the loads' orders); the
    // charset lists take its filled cells in that order.
    const std::vector<qint32>& order = m_lstStor.appendLoad(keptLines, m_loadLines);
    m_sorted.clear();
    m_sorted.reserve(size_t(cells));
    m_sortedLines.clear();
    m_sortedLines.reserve(cells);
    for (qint32 at : order) {
        const qint32 line = m_loadLines.at(at);
        if (line >= 0 && entries[size_t(line)].set >= 0) {
            m_sorted.push_back(entries[size_t(line)]);
            m_sortedLines.append(line);
        }
    }
}

QString Databank::cell(qsizetype set, qsizetype slot) const
{
    if (set < 0 || set >= rowCount() || slot < 1 || slot > m_rowSize[size_t(set)])
        return {};
    const qint32 line = m_loadLines.at(m_rowStart[size_t(set)] + slot - 1);
    return line < 0 ? QString() : m_lstTemp.at(line);
}

QStringList Databank::row(qsizetype set) const
{
    QStringList out;
    if (set < 0 || set >= rowCount())
        return out;
    for (qsizetype slot = 1; slot <= m_rowSize[size_t(set)]; ++slot)
        out.append(cell(set, slot));
    return out;
}
