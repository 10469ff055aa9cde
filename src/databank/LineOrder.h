#pragma once

#include "platform/Collation.h"

#include <QByteArrayView>
#include <QList>
#include <functional>
#include <memory>
#include <vector>

class TextLines;

// The order of the program's sorted lists over databank lines, and the sort that puts a
// load's lines in it.
//
// The sort is a key sort: each Name gives a 20-byte prefix of its sort key, from the
// collator's ASCII table for plain ASCII Names and from ICU's sort key for the others; once
// a load has thousands of Names that are not plain ASCII, from the collator's Latin table
// for every Name it covers (accented Latin letters) and from ICU's for the rest. The two
// groups are sorted apart, each by an in-place most-significant-byte radix sort (American
// flag sort) over the key and then the line's position, which hands small buckets to
// std::sort; items whose keys tie to the last byte are keyed again on the next part of their
// Names, for a few rounds, then compared whole. The groups are joined by a merge that finds
// each place of the smaller group by galloping (exponential) search. An item is 24 bytes;
// the sorted positions are written over the items as they are read, and the rest of the
// block is given back, so a load's sort holds 24 bytes a line at its peak and keeps 4.
namespace LineOrder
{

// Two whole lines in the order of the sorted lists: the Names (the text before the first
// "|") first, the rest of the lines only where the Names compare equal.
int compareLines(QByteArrayView a, QByteArrayView b, const Collator& collator = Collator::system());

// Positions in sorted order, in one block that copies share.
class Positions
{
public:
    Positions() = default;
    qsizetype size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    qint32 operator[](qsizetype i) const { return m_data.get()[i]; }
    const qint32* begin() const { return m_data.get(); }
    const qint32* end() const { return m_data.get() + m_size; }
    std::vector<qint32> toVector() const { return {begin(), end()}; }

    // Takes over a block from std::malloc holding `size` positions.
    static Positions adopt(qint32* block, qsizetype size);

private:
    std::shared_ptr<qint32> m_data;
    qsizetype m_size = 0;
};

// Asked now and then while a sort runs; false stops it by throwing Stopped.
using KeepGoing = std::function<bool()>;
struct Stopped {
};

// The lines `lines` of `text` (-1 stands for an empty line) in sorted order, as positions
// in `lines`: by Name (the text before the first "|") first, the rest of the line only where
// the Names compare equal, and lines that still compare equal in the order given. Each line
// is read once for its key, in file order; only lines whose keys tie are read again.
Positions sortedPositions(const TextLines& text, const QList<qint32>& lines,
                          const Collator& collator = Collator::system(), const KeepGoing& keepGoing = {});

} // namespace LineOrder
