#pragma once

#include "databank/LineOrder.h"
#include "platform/Collation.h"
#include "platform/TextLines.h"

#include <QList>
#include <vector>

// LstStor: the character lines of every load, in file order, each load closed by one empty
// entry. The lines stay in the buffers their loads read; this list holds only where they
// are, so keeping every load costs a few bytes a line.
class StoredLines
{
public:
    // Sorted by the collator given (the user's, unless a test asks for another); it must
    // outlive the list.
    explicit StoredLines(const Collator& collator = Collator::system()) : m_collator(&collator) {}

    qsizetype size() const { return m_count; }
    QByteArrayView utf8(qsizetype i) const;
    QString at(qsizetype i) const { return QString::fromUtf8(utf8(i)); }
    QStringList toStringList() const;
    // One load of exactly these entries (tests and tools).
    static StoredLines fromStringList(const QStringList& entries, const Collator& collator = Collator::system());

    // Lines of `text` by index; -1 stands for an empty entry. The load's entries are sorted
    // once, here; the result is the load's entries (from 0) in the order of the sorted lists.
    // A sort stopped by keepGoing throws LineOrder::Stopped and appends nothing.
    const LineOrder::Positions& appendLoad(const TextLines& text, const QList<qint32>& lines,
                                           const LineOrder::KeepGoing& keepGoing = {});

    // Every entry in the order of the sorted lists, equal ones in the order added: each
    // load's sorted entries merged, not sorted again.
    std::vector<qint32> sortedOrder() const;

private:
    struct Load {
        TextLines text;
        QList<qint32> lines;
        qsizetype first;             // index of the load's first entry
        LineOrder::Positions sorted; // the load's entries, from 0, sorted
    };
    const Collator* m_collator;
    std::vector<Load> m_loads;
    qsizetype m_count = 0;
};
