#pragma once

#include "platform/Collation.h"

#include <QByteArrayView>
#include <QList>
#include <vector>

class TextLines;

// The order of the program's sorted lists over databank lines, and the sort that puts a
// load's lines in it.
//
// The sort is a key sort: each Name gives a 24-byte prefix of its sort key once, from the
// collator's ASCII table for plain ASCII Names and from ICU's incremental sort key
// (ucol_nextSortKeyPart) for the others. The two groups are sorted apart, each by an
// in-place most-significant-byte radix sort (American flag sort) that hands small buckets
// to std::sort; items whose keys tie to the last byte are keyed again on the next part of
// their Names, for a few rounds, then compared whole. The groups are joined by a merge that
// finds each place of the smaller group by galloping (exponential) search. Measured on a
// million lines, this runs four to seven times faster than std::sort over ICU comparisons
// or full ICU keys, and takes 32 bytes a line (40 for Names that are not plain ASCII).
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
