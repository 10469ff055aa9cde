#include "browser/BrowserEntries.h"

#include "platform/Collation.h"

BrowserEntries::BrowserEntries(const QStringList& lstStor)
{
    // The last item of LstStor is the empty read that closes the latest load; empty items
    // closing earlier loads are entries like any other. The list is shared, not copied;
    // the closing item is sorted along and skipped.
    if (lstStor.size() < 2)
        return;
    m_lines = lstStor;
    const qsizetype lines = m_lines.size() - 1;

    // Fields are found in file order, where the lines lie one after another in memory.
    std::vector<Row> byLine(static_cast<size_t>(lines));
    qsizetype namesLength = 0;
    for (qsizetype i = 0; i < lines; ++i) {
        const QString& text = m_lines.at(i);
        const qsizetype n = text.size();
        Row row{i, n, n, n};
        qsizetype from = 0;
        for (qsizetype* bar : {&row.bar1, &row.bar2, &row.bar3}) {
            const qsizetype at = text.indexOf(u'|', from);
            if (at < 0)
                break;
            *bar = at;
            from = at + 1;
        }
        byLine[size_t(i)] = row;
        namesLength += row.bar1;
    }

    m_names.reserve(namesLength);
    m_nameStart.reserve(size_t(lines) + 1);
    for (qsizetype i = 0; i < lines; ++i) {
        m_nameStart.push_back(m_names.size());
        m_names.append(QStringView(m_lines.at(i)).first(byLine[size_t(i)].bar1));
    }
    m_nameStart.push_back(m_names.size());

    const std::vector<qsizetype> order = Collation::sortedOrder(m_lines);
    m_rows.reserve(size_t(lines));
    m_entryOfLine.resize(size_t(lines));
    for (qsizetype i : order) {
        if (i == lines)
            continue;
        m_entryOfLine[size_t(i)] = qsizetype(m_rows.size());
        m_rows.push_back(byLine[size_t(i)]);
    }
}

QStringView BrowserEntries::field(const Row& row, qsizetype from, qsizetype to) const
{
    const QString& text = m_lines.at(row.line);
    if (from >= text.size())
        return {};
    return QStringView(text).sliced(from, to - from);
}

QStringView BrowserEntries::line(qsizetype index) const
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

QStringView BrowserEntries::bio(qsizetype index) const
{
    const Row& r = m_rows[size_t(index)];
    return field(r, r.bar1 + 1, r.bar2);
}

QStringView BrowserEntries::source(qsizetype index) const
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
