#include "databank/StoredLines.h"

#include <algorithm>

QByteArrayView StoredLines::utf8(qsizetype i) const
{
    const auto it = std::upper_bound(m_loads.begin(), m_loads.end(), i,
                                     [](qsizetype at, const Load& load) { return at < load.first; });
    const Load& load = *(it - 1);
    const qint32 line = load.lines.at(i - load.first);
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

void StoredLines::appendLoad(const TextLines& text, const QList<qint32>& lines)
{
    if (lines.isEmpty())
        return;
    m_loads.push_back({text, lines, m_count});
    m_count += lines.size();
}

StoredLines StoredLines::fromStringList(const QStringList& entries)
{
    StoredLines out;
    QList<qint32> lines(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        lines[i] = qint32(i);
    out.appendLoad(TextLines::fromStringList(entries), lines);
    return out;
}
