#pragma once

#include "databank/StoredLines.h"
#include "platform/TextLines.h"

#include <QList>
#include <QStringList>
#include <vector>

// The selector's in-memory databank, built from the kept lines of a file. The text of a
// load is held once, in the buffer the file was read into; everything else is indices.
//
// lstTemp   every kept line of the last file, in file order
// setNames  the set header lines, in file order (what both set lists show)
// LstStor   every character line of every load, in file order, each load closed by one
//           empty entry; never cleared
// setTable  the character lines by set: cell (s, k) is the k-th line (k from 1) of set s;
//           a set's lines are consecutive in the file, so a row is a range of them
// maxSetSize the largest slot count seen in any load; never lowered
class Databank
{
public:
    // Sorted by the collator given (the user's, unless a test asks for another); it must
    // outlive the databank.
    explicit Databank(const Collator& collator = Collator::system()) : m_lstStor(collator) {}

    // What a load holds for each kept line beyond its text and offset, with both charsets
    // of every character selected (indices, sort items, the lists' entries): what the reader
    // counts to refuse a file that would not fit before it is half read.
    static constexpr qint64 kBytesPerLine = 64;

    // Steps after the file has been read: replace the set lists and the table, append to
    // LstStor. Character lines before the first header belong to no set: they are kept in
    // LstStor and left out of the table. A load stopped by keepGoing throws
    // LineOrder::Stopped; like one that runs out of memory, it leaves the databank half
    // changed, so loads are made on a copy (DatabankFile::loadLines).
    void load(const TextLines& keptLines, const LineOrder::KeepGoing& keepGoing = {});
    void load(const QStringList& keptLines) { load(TextLines::fromStringList(keptLines)); }

    const TextLines& lstTemp() const { return m_lstTemp; }
    const QStringList& setNames() const { return m_setNames; }
    const StoredLines& LstStor() const { return m_lstStor; }
    int maxSetSize() const { return m_maxSetSize; }
    qsizetype setCount() const { return m_setNames.size(); }
    // Rows 0..H: the last row (H) is never filled.
    qsizetype rowCount() const { return m_rowStart.size(); }
    // Empty for any cell not filled, column 0 included.
    QString cell(qsizetype set, qsizetype slot) const;
    // The filled cells of one row, slot 1 first.
    QStringList row(qsizetype set) const;

    // Every filled cell in the sorted order of the charset lists (Name first, letter case
    // ignored, ties in file order), computed once per load so a charset rebuild is one
    // linear walk: the cells' lines (indices into lstTemp), shared by a charset of them all,
    // and at the same positions what the gender filters read of each line's last character:
    // 'M', 'F' (either case) or '?' for any other.
    const QList<qint32>& sortedLines() const { return m_sortedLines; }
    const QByteArray& sortedLetters() const { return m_sortedLetters; }
    // The set header lines of lstTemp, in file order: set s holds the lines after its header
    // up to the next one.
    const QList<qint32>& headerLines() const { return m_headerLines; }

private:
    TextLines m_lstTemp;
    QStringList m_setNames;
    StoredLines m_lstStor;
    // This load's entries of LstStor (lines of lstTemp, -1 for the closing empty one). A
    // set's lines follow each other there: row s is m_rowSize[s] entries from m_rowStart[s].
    // Lists, not vectors: a copy of the databank (made for every load) shares them.
    QList<qint32> m_loadLines;
    QList<qsizetype> m_rowStart;
    QList<qsizetype> m_rowSize;
    int m_maxSetSize = 0;
    QList<qint32> m_headerLines;
    QList<qint32> m_sortedLines;
    QByteArray m_sortedLetters;
};
