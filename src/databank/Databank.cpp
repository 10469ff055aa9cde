#include "databank/Databank.h"

#include "databank/CharacterRecord.h"
#include "platform/Collation.h"

namespace
{
bool isHeader(QStringView line)
{
    return line.startsWith(u'[');
}
bool isComment(QStringView line)
{
    return line.startsWith(u';') || line.startsWith(u'\'');
}
} // namespace

void Databank::load(const QStringList& keptLines)
{
    m_lstTemp = keptLines;
    m_setNames.clear();

    qsizetype headers = 0;
    for (const QString& line : keptLines)
        if (isHeader(line))
            ++headers;
    m_rowStart.assign(size_t(headers + 1), 0);
    m_rowSize.assign(size_t(headers + 1), 0);
    m_setNames.reserve(headers);
    m_lstStor.reserve(m_lstStor.size() + keptLines.size() - headers + 1);

    // The pass runs one entry past the end: that read is empty, so every load closes
    // LstStor with one empty entry and the last set with one empty cell.
    qsizetype set = -1;
    int slot = 0;
    QStringList cells; // filled cells, for the sort below, and their names
    QStringList names;
    std::vector<Entry> entries;
    cells.reserve(keptLines.size() - headers);
    names.reserve(keptLines.size() - headers);
    entries.reserve(size_t(keptLines.size() - headers));
    for (qsizetype i = 0; i <= keptLines.size(); ++i) {
        const QString line = i < keptLines.size() ? keptLines.at(i) : QString();
        if (isHeader(line)) {
            m_setNames.append(line);
            slot = 0;
            ++set;
            m_rowStart[size_t(set)] = m_lstStor.size();
            continue;
        }
        if (isComment(line))
            continue;
        ++slot;
        m_maxSetSize = std::max(m_maxSetSize, slot);
        m_lstStor.append(line);
        if (set < 0)
            continue; // no set to belong to
        ++m_rowSize[size_t(set)];
        if (!line.isEmpty()) {
            cells.append(line);
            // A line without "|" is all name: share it rather than copy megabytes.
            const QStringView name = nameOfLine(line);
            names.append(name.size() == line.size() ? line : name.toString());
            entries.push_back({qint32(set), line.back().toUpper().unicode()});
        }
    }

    // Put the three lists in sorted order in place, cycle by cycle: no second copy of them
    // at the peak, and the strings are moved, never copied (a copy would touch every
    // string's shared data in random order).
    const std::vector<qsizetype> order = Collation::sortedOrder(cells);
    std::vector<bool> placed(order.size());
    for (size_t first = 0; first < order.size(); ++first) {
        if (placed[first])
            continue;
        QString line = std::move(cells[qsizetype(first)]);
        QString name = std::move(names[qsizetype(first)]);
        const Entry entry = entries[first];
        for (size_t k = first;;) {
            placed[k] = true;
            const size_t from = size_t(order[k]);
            if (from == first) {
                cells[qsizetype(k)] = std::move(line);
                names[qsizetype(k)] = std::move(name);
                entries[k] = entry;
                break;
            }
            cells[qsizetype(k)] = std::move(cells[qsizetype(from)]);
            names[qsizetype(k)] = std::move(names[qsizetype(from)]);
            entries[k] = entries[from];
            k = from;
        }
    }
    m_sorted = std::move(entries);
    m_sortedLines = std::move(cells);
    m_sortedNames = std::move(names);
}

QString Databank::cell(qsizetype set, qsizetype slot) const
{
    if (set < 0 || set >= rowCount() || slot < 1 || slot > m_rowSize[size_t(set)])
        return {};
    return m_lstStor.at(m_rowStart[size_t(set)] + slot - 1);
}

QStringList Databank::row(qsizetype set) const
{
    if (set < 0 || set >= rowCount())
        return {};
    return m_lstStor.mid(m_rowStart[size_t(set)], m_rowSize[size_t(set)]);
}
