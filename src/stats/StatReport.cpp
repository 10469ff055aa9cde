/*
 * Builds the text report for character k of one charset. It writes one CR LF-ended line for each
 * partner on the other side that has a recorded pair, or a single "No matches" line when none has.
 * A k outside 1..count gives an empty string.
 */
#include "stats/StatReport.h"

#include "match/StatTable.h"
#include "platform/NumberText.h"

#include <QCoreApplication>

namespace StatReport
{

QString build(const StatTable& table, CharsetSide charset, qsizetype k)
{
    const bool bySet1 = charset == CharsetSide::One;
    const qsizetype own = bySet1 ? table.set1Count() : table.set2Count();
    if (k < 1 || k > own)
        return {};
    const QString name = table.name(charset, k);
    const CharsetSide partnerSide = otherSide(charset);
    const qsizetype partners = bySet1 ? table.set2Count() : table.set1Count();

    // One line per partner, the same words each time.
    const QString line =
        QCoreApplication::translate("StatReport", "%1 has matched with %2 %3 times for an average of %4%");
    QString text;
    for (qsizetype other = 1; other <= partners; ++other) {
        // pair() takes the Charset 1 index first, so the arguments swap by side. An empty result
        // means the two never matched, and that partner is skipped.
        const auto p = bySet1 ? table.pair(k, other) : table.pair(other, k);
        if (!p)
            continue;
        text += line.arg(name, table.name(partnerSide, other), numberText(p->count), numberText(p->percent));
        text += QLatin1String("\r\n");
    }
    if (text.isEmpty())
        text = QCoreApplication::translate("StatReport", "No matches for %1!").arg(name);
    return text;
}

} // namespace StatReport
