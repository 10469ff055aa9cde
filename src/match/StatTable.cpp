#include "match/StatTable.h"

#include "platform/NumberText.h"

StatTable::StatTable(QStringList names1, QStringList names2) : m_names1(std::move(names1)), m_names2(std::move(names2))
{
}

std::optional<StatTable::Pair> StatTable::pair(qsizetype i, qsizetype j) const
{
    const auto it = m_pairs.constFind(key(i, j));
    if (it == m_pairs.cend())
        return std::nullopt;
    return *it;
}

void StatTable::record(qsizetype i, qsizetype j, double p)
{
    if (i < 1 || j < 1 || i > set1Count() || j > set2Count())
        return;
    Pair& cell = m_pairs[key(i, j)];
    cell.count += 1;
    if (cell.count < 3)
        cell.percent = (cell.percent + p) / double(cell.count);
    else
        cell.percent = (cell.percent + p) / 2;
}

QString StatTable::cellText(qsizetype i, qsizetype j, Layer layer) const
{
    if (i < 0 || j < 0 || i > set1Count() || j > set2Count())
        return {};
    if (i == 0 && j == 0)
        return {};
    if (j == 0)
        return m_names1.at(i - 1);
    if (i == 0)
        return m_names2.at(j - 1);
    const auto p = pair(i, j);
    if (!p)
        return {};
    return layer == Layer::Count ? numberText(p->count) : numberText(p->percent);
}

TextCodec::Encoding StatTable::fileEncoding() const
{
    for (const QStringList* names : {&m_names1, &m_names2})
        for (const QString& name : *names)
            if (!TextCodec::fitsWindows1252(name))
                return TextCodec::Encoding::Utf8WithBom;
    return TextCodec::Encoding::Windows1252;
}
