#pragma once

#include <QStringList>
#include <vector>

// The order of the program's sorted lists: ascending, letter case ignored, lines that
// compare equal in the order they were added. One stable sort over the whole list, never
// insertion line by line.
namespace Collation
{

bool lessIgnoringCase(QStringView a, QStringView b);
// The positions of items in sorted order.
std::vector<qsizetype> sortedOrder(const QStringList& items);

} // namespace Collation
