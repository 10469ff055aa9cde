#pragma once

#include "platform/Collation.h"

#include <QByteArrayView>
#include <QList>
#include <vector>

class TextLines;

// The order of the program's sorted lists over databank lines, and the sort that puts a
// load's lines in it.
namespace LineOrder
{

// Two whole lines in the order of the sorted lists: the Names (the text before the first
// "|") first, the rest of the lines only where the Names compare equal.
int compareLines(QByteArrayView a, QByteArrayView b, const Collator& collator = Collator::system());

// The lines `lines` of `text` (-1 stands for an empty line) in sorted order, as positions
// in `lines`: by Name (the text before the first "|") first, the rest of the line only where
// the Names compare equal, and lines that still compare equal in the order given. Each line
// is read once for its key, in file order; only lines whose keys tie are read again.
std::vector<qint32> sortedPositions(const TextLines& text, const QList<qint32>& lines,
                                    const Collator& collator = Collator::system());

} // namespace LineOrder
