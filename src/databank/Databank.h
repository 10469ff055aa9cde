#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The selector's in-memory databank, built from the kept lines of a file.
//
// lstTemp   every kept line of the last file, in file order
// setNames  the set header lines, in file order (what both set lists show)
// LstStor   every character line of every load, in file order, each load closed by one
//           empty entry; never cleared
// setTable  the character lines by set: cell (s, k) is the k-th line (k from 1) of set s;
//           a set's lines are consecutive in LstStor, so a row is a range of it
// maxSetSize the largest slot count seen in any load; never lowered
class Databank
{
public:
    // Steps after the file has been read: replace the set lists and the table, append to
    // LstStor. Character lines before the first header belong to no set: they are kept in
    // LstStor and left out of the table.
    void load(const QStringList& keptLines);

    const QStringList& lstTemp() const { return m_lstTemp; }
    const QStringList& setNames() const { return m_setNames; }
    const QStringList& LstStor() const { return m_lstStor; }
    int maxSetSize() const { return m_maxSetSize; }
    qsizetype setCount() const { return m_setNames.size(); }
    // Rows 0..H: the last row (H) is never filled.
    qsizetype rowCount() const { return qsizetype(m_rowStart.size()); }
    // Empty for any cell not filled, column 0 included.
    QString cell(qsizetype set, qsizetype slot) const;
    // The filled cells of one row, slot 1 first.
    QStringList row(qsizetype set) const;

    // Every filled cell in the sorted order of the charset lists (whole line, letter case
    // ignored, ties in file order), computed once per load so a charset rebuild is one
    // linear walk. last is the line's last character, upper-cased, for the gender filter.
    struct Entry {
        qint32 set;
        char16_t last;
    };
    const std::vector<Entry>& sortedEntries() const { return m_sorted; }
    // The lines of sortedEntries() and their names (the text before the first "|"), at the
    // same positions: a charset of every entry shares these lists instead of copying them.
    const QStringList& sortedLines() const { return m_sortedLines; }
    const QStringList& sortedNames() const { return m_sortedNames; }

private:
    QStringList m_lstTemp;
    QStringList m_setNames;
    QStringList m_lstStor;
    // A set's lines follow each other in LstStor: row s is m_rowSize[s] entries from m_rowStart[s].
    std::vector<qsizetype> m_rowStart;
    std::vector<qsizetype> m_rowSize;
    int m_maxSetSize = 0;
    std::vector<Entry> m_sorted;
    QStringList m_sortedLines;
    QStringList m_sortedNames;
};
