#pragma once

#include "databank/StoredLines.h"

#include <QStringList>
#include <vector>

// The browser's copy of the databank, built once per opening from the selector's LstStor:
// every entry but the closing empty one, in sorted order (letter case ignored, equal lines
// in the order added), each split into Name, Bio and Source.
//
// The lines stay in the databank's buffers (LstStor is shared, not copied); each entry keeps
// its line's index and where its fields end, and a field becomes a string only when shown.
// Only the names are decoded, one after another in file order, so a search reads them as
// one block instead of a million scattered lines.
class BrowserEntries
{
public:
    BrowserEntries() = default;
    explicit BrowserEntries(const StoredLines& lstStor);

    // N, the number of entries. Entry k (from 1) is index k - 1 here.
    qsizetype count() const { return qsizetype(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }

    // The whole databank line (List1), and its fields (entryTable; List2 is the names).
    QString line(qsizetype index) const;
    QStringView name(qsizetype index) const;
    QString bio(qsizetype index) const;
    QString source(qsizetype index) const;

    // The names in file order, for scans that need not follow the entry order.
    QStringView storedName(qsizetype stored) const;
    qsizetype entryOfStored(qsizetype stored) const { return m_entryOfLine[size_t(stored)]; }

    // The index of the last entry whose name equals `name` exactly (case and blanks
    // counting), or -1.
    qsizetype lastIndexOfName(QStringView name) const;

private:
    // Byte positions of the first three "|" of the line, or the line's length where it has
    // fewer. Field 0 runs up to bar1, field 1 between bar1 and bar2, field 2 between bar2
    // and bar3; the fourth field and anything after it are not used.
    struct Row {
        qint32 line;
        qint32 bar1, bar2, bar3;
    };

    QString field(const Row& row, qsizetype from, qsizetype to) const;

    StoredLines m_lines;
    std::vector<Row> m_rows;
    QString m_names;                      // every name, in file order
    std::vector<qsizetype> m_nameStart;   // line -> start in m_names; one more for the end
    std::vector<qsizetype> m_entryOfLine; // line -> entry index
};
