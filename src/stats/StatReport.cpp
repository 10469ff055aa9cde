#include "stats/StatReport.h"

#include "match/StatTable.h"
#include "platform/NumberText.h"

namespace StatReport
{

QString build(const StatTable& table, CharsetSide charset, qsizetype k)
{
    const bool bySet1 = charset == CharsetSide::One;
    const qsizetype own = bySet1 ? table.set1Count() : table.set2Count();
    if (k < 1 || k > own)
        return {};
    const QString name = table.name(charset, k);
    const CharsetSide partnerSide = bySet1 ? CharsetSide::Two : CharsetSide::One;
    const qsizetype partners = bySet1 ? table.set2Count() : table.set1Count();

    QString text;
    for (qsizetype other = 1; other <= partners; ++other) {
        const auto p = bySet1 ? table.pair(k, other) : table.pair(other, k);
        if (!p)
            continue;
        text += name + QLatin1String(" has matched with ") + table.name(partnerSide, other) + QLatin1Char(' ') +
                numberText(p->count) + QLatin1String(" times for an average of ") + numberText(p->percent) +
                QLatin1String("%\r\n");
    }
    if (text.isEmpty())
        text = QLatin1String("No matches for ") + name + QLatin1Char('!');
    return text;
}

} // namespace StatReport
