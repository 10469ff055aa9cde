#include "browser/BrowserEntries.h"

#include "databank/DatabankLine.h"

BrowserEntries::BrowserEntries(const StoredLines& lstStor)
{
    // The last item of LstStor is the empty read that closes the latest load; empty items
    // closing earlier loads are entries like any other.
    if (lstStor.size() < 2)
        return;
    m_lines = lstStor;
    const qsizetype lines = m_lines.size() - 1;

    // Fields are found in file order, where the lines lie one after another in memory.
    std::vector<Row> byLine(static_cast<size_t>(lines));
    for (qsizetype i = 0; i < lines; ++i) {
        const DatabankLine line(m_lines.utf8(i));
        // A missing field starts (and its bar stands) at the line's end.
        const auto barBefore = [&](int field) {
            const qsizetype start = line.fieldStart(field);
            return qint32(start < 0 ? line.text().size() : start - 1);
        };
        byLine[size_t(i)] = Row{qint32(i), barBefore(1), barBefore(2), barBefore(3)};
    }

    m_nameStart.reserve(size_t(lines) + 1);
    for (qsizetype i = 0; i < lines; ++i) {
        m_nameStart.push_back(m_names.size());
        m_names.append(QString::fromUtf8(m_lines.utf8(i).first(byLine[size_t(i)].bar1)));
    }
    m_nameStart.push_back(m_names.size());
    m_names.squeeze();

    // Each load was sorted when it was read: merged here, not sorted again.
    const std::vector<qint32> order = m_lines.sortedOrder();
    m_rows.reserve(size_t(lines));
    m_entryOfLine.resize(size_t(lines));
    for (qint32 i : order) {
        if (i >= lines)
            continue; // the closing empty read
        m_entryOfLine[size_t(i)] = qsizetype(m_rows.size());
        m_rows.push_back(byLine[size_t(i)]);
    }
}

QString BrowserEntries::field(const Row& row, qsizetype from, qsizetype to) const
{
    const QByteArrayView text = m_lines.utf8(row.line);
    if (from >= text.size())
        return {};
    return QString::fromUtf8(text.sliced(from, to - from));
}

QString BrowserEntries::line(qsizetype index) const
{
    return m_lines.at(m_rows[size_t(index)].line);
}

QStringView BrowserEntries::storedName(qsizetype stored) const
{
    const qsizetype start = m_nameStart[size_t(stored)];
    return QStringView(m_names).sliced(start, m_nameStart[size_t(stored) + 1] - start);
}

QStringView BrowserEntries::name(qsizetype index) const
{
    return storedName(m_rows[size_t(index)].line);
}

QString BrowserEntries::bio(qsizetype index) const
{
    const Row& r = m_rows[size_t(index)];
    return field(r, r.bar1 + 1, r.bar2);
}

QString BrowserEntries::source(qsizetype index) const
{
    const Row& r = m_rows[size_t(index)];
    return field(r, r.bar2 + 1, r.bar3);
}

qsizetype BrowserEntries::lastIndexOfName(QStringView wanted) const
{
    for (qsizetype i = count() - 1; i >= 0; --i)
        if (name(i) == wanted)
            return i;
    return -1;
}
