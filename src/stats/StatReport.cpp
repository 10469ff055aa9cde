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
    const QString& name = bySet1 ? table.names1().at(k - 1) : table.names2().at(k - 1);
    const QStringList& partners = bySet1 ? table.names2() : table.names1();

    QString text;
    for (qsizetype other = 1; other <= partners.size(); ++other) {
        const auto p = bySet1 ? table.pair(k, other) : table.pair(other, k);
        if (!p)
            continue;
        text += name + QLatin1String(" has matched with ") + partners.at(other - 1) + QLatin1Char(' ') +
                numberText(p->count) + QLatin1String(" times for an average of ") + numberText(p->percent) +
                QLatin1String("%\r\n");
    }
    if (text.isEmpty())
        text = QLatin1String("No matches for ") + name + QLatin1Char('!');
    return text;
}

} // namespace StatReport
