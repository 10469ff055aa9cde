/*
 * Stores a count and running percentage only for matched pairs, keyed by i in the upper 32 bits
 * and j in the lower. Names come from the charsets when a cell or file asks for them.
 */
#include "match/StatTable.h"

#include "platform/NumberText.h"

#include <algorithm>

StatTable::StatTable(Charset charset1, Charset charset2) : m_charsets{std::move(charset1), std::move(charset2)} {}

StatTable::StatTable(const QStringList& names1, const QStringList& names2)
    : StatTable(Charset::fromLines(names1), Charset::fromLines(names2))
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
    // Indexes count from 1; a pair outside the table is ignored.
    if (i < 1 || j < 1 || i > set1Count() || j > set2Count())
        return;
    Pair& cell = m_pairs[key(i, j)];
    cell.count += 1;
    // p = 40, 60, 80 give 40, then (40 + 60) / 2 = 50, then (50 + 80) / 2 = 65, not the mean 60.
    if (cell.count < 3)
        cell.percent = (cell.percent + p) / double(cell.count);
    else
        cell.percent = (cell.percent + p) / 2;
}

QString StatTable::cellText(qsizetype i, qsizetype j, Layer layer) const
{
    // Index 0 is allowed here for the name row and column.
    if (i < 0 || j < 0 || i > set1Count() || j > set2Count())
        return {};
    if (i == 0 && j == 0)
        return {};
    if (j == 0)
        return name(CharsetSide::One, i);
    if (i == 0)
        return name(CharsetSide::Two, j);
    const auto p = pair(i, j);
    if (!p)
        return {};
    return layer == Layer::Count ? numberText(p->count) : numberText(p->percent);
}

TextCodec::Encoding StatTable::fileEncoding() const
{
    // The first name that Windows-1252 cannot hold ends the scan with UTF-8 and a byte order mark.
    for (const Charset& charset : m_charsets) {
        for (qsizetype k = 0; k < charset.size(); ++k) {
            const QByteArrayView name = charset.utf8Name(k);
            // Plain ASCII fits; anything else is decoded to be asked.
            if (std::any_of(name.begin(), name.end(), [](char c) { return uchar(c) >= 0x80; }) &&
                !TextCodec::fitsWindows1252(QString::fromUtf8(name)))
                return TextCodec::Encoding::Utf8WithBom;
        }
    }
    return TextCodec::Encoding::Windows1252;
}
