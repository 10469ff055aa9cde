#include "platform/Collation.h"

#include <algorithm>

namespace Collation {

bool lessIgnoringCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

std::vector<qsizetype> sortedOrder(const QStringList& items)
{
    std::vector<qsizetype> order(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&items](qsizetype a, qsizetype b) { return lessIgnoringCase(items.at(a), items.at(b)); });
    return order;
}

QStringList sorted(const QStringList& items)
{
    QStringList out;
    out.reserve(items.size());
    for (qsizetype i : sortedOrder(items))
        out.append(items.at(i));
    return out;
}

} // namespace Collation
