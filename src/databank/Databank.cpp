#include "databank/Databank.h"

#include "databank/DatabankLine.h"

namespace
{
// What the gender filters read of a line's last character, as one of three.
char filterClass(QByteArrayView line)
{
    const char c = DatabankLine::filterLetter(line);
    return c == 'M' || c == 'F' ? c : '?';
}
} // namespace

void Databank::load(const TextLines& keptLines, const LineOrder::KeepGoing& keepGoing)
{
    m_lstTemp = keptLines;
    m_setNames.clear();

    const qsizetype n = keptLines.size();
    qsizetype headers = 0;
    for (qsizetype i = 0; i < n; ++i)
        if (DatabankLine::isHeader(keptLines.utf8(i)))
            ++headers;
    m_rowStart = QList<qsizetype>(headers + 1, 0);
    m_rowSize = QList<qsizetype>(headers + 1, 0);
    // The headers' text is decoded after the sort, when the sort's items are gone: the
    // load's peak is its sort.
    m_headerLines = {};
    m_headerLines.reserve(headers);
    m_loadLines = {};
    m_loadLines.reserve(n - headers + 1);
    // By entry of this load: what the filters read of a filled cell, 0 for any other entry.
    // A byte each, in file order: the sorted order below reads it instead of the text.
    std::vector<char> filled;
    filled.reserve(size_t(n - headers + 1));

    // The pass runs one entry past the end: that read is empty, so every load closes
    // LstStor with one empty entry and the last set with one empty cell.
    qsizetype set = -1;
    int slot = 0;
    qsizetype cells = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        const QByteArrayView line = i < n ? keptLines.utf8(i) : QByteArrayView();
        if (DatabankLine::isHeader(line)) {
            m_headerLines.append(qint32(i));
            slot = 0;
            ++set;
            m_rowStart[set] = m_loadLines.size();
            continue;
        }
        if (DatabankLine::isComment(line))
            continue;
        ++slot;
        m_maxSetSize = std::max(m_maxSetSize, slot);
        m_loadLines.append(i < n ? qint32(i) : -1);
        const bool cell = set >= 0 && !line.isEmpty(); // a line before any set has no row
        filled.push_back(cell ? filterClass(line) : 0);
        if (set >= 0)
            ++m_rowSize[set];
        cells += cell ? 1 : 0;
    }
    // The load is sorted once, for LstStor (the browser merges the loads' orders); the
    // charset lists take its filled cells in that order.
    const LineOrder::Positions& order = m_lstStor.appendLoad(keptLines, m_loadLines, keepGoing);
    m_setNames.reserve(headers);
    for (const qint32 header : std::as_const(m_headerLines))
        m_setNames.append(keptLines.at(header));
    // Written in place at their final size: no append checks a capacity per cell.
    m_sortedLines = QList<qint32>(cells);
    m_sortedLetters = QByteArray(cells, Qt::Uninitialized);
    qint32* const sortedLines = m_sortedLines.data();
    char* const sortedLetters = m_sortedLetters.data();
    const qint32* const loadLines = m_loadLines.constData();
    qsizetype k = 0;
    for (const qint32 at : order) {
        if (const char letter = filled[size_t(at)]) {
            sortedLetters[k] = letter;
            sortedLines[k++] = loadLines[at];
        }
    }
}

QString Databank::cell(qsizetype set, qsizetype slot) const
{
    if (set < 0 || set >= rowCount() || slot < 1 || slot > m_rowSize[set])
        return {};
    const qint32 line = m_loadLines.at(m_rowStart[set] + slot - 1);
    return line < 0 ? QString() : m_lstTemp.at(line);
}

QStringList Databank::row(qsizetype set) const
{
    QStringList out;
    if (set < 0 || set >= rowCount())
        return out;
    for (qsizetype slot = 1; slot <= m_rowSize[set]; ++slot)
        out.append(cell(set, slot));
    return out;
}
