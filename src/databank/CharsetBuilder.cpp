#include "databank/CharsetBuilder.h"

#include "databank/Databank.h"
#include "databank/DatabankLine.h"

#include <algorithm>
#include <numeric>

namespace
{
bool admits(GenderFilter filter, char last)
{
    if (filter == GenderFilter::Both)
        return true;
    return filter == GenderFilter::Females ? last != 'M' : last != 'F';
}
} // namespace

QByteArrayView Charset::utf8Name(qsizetype k) const
{
    return DatabankLine::nameOf(utf8Line(k));
}

QStringList Charset::names() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype k = 0; k < size(); ++k)
        out.append(name(k));
    return out;
}

QStringList Charset::wholeLines() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype k = 0; k < size(); ++k)
        out.append(line(k));
    return out;
}

QList<qint32> Charset::fileOrder() const
{
    // A counting sort by line: one pass counts each line's entries, a running sum turns the
    // counts into first places, a second pass puts every position in its line's place.
    std::vector<qint32> place(size_t(text.size()) + 1, 0);
    for (const qint32 line : lines)
        ++place[size_t(line) + 1];
    std::partial_sum(place.begin(), place.end(), place.begin());
    QList<qint32> out(size());
    for (qsizetype k = 0; k < size(); ++k)
        out[place[size_t(lines.at(k))]++] = qint32(k);
    return out;
}

Charset Charset::fromLines(const QStringList& lines)
{
    Charset c;
    c.text = TextLines::fromStringList(lines);
    c.lines.resize(lines.size());
    std::iota(c.lines.begin(), c.lines.end(), 0);
    return c;
}

Charset buildCharset(const Databank& databank, const std::vector<bool>& selectedSets, GenderFilter filter)
{
    const auto& entries = databank.sortedEntries();
    const auto wanted = [&](const Databank::Entry& e) {
        return size_t(e.set) < selectedSets.size() && selectedSets[size_t(e.set)] && admits(filter, e.last);
    };
    Charset out;
    out.text = databank.lstTemp();
    // Every set under "Both!" (Select ALL): the databank's sorted list, shared, unread.
    const bool everySet = std::find(selectedSets.begin(), selectedSets.end(), false) == selectedSets.end() &&
                          qsizetype(selectedSets.size()) >= databank.setCount();
    if (filter == GenderFilter::Both && everySet) {
        out.lines = databank.sortedLines();
        return out;
    }
    // Counted first so the list is allocated once, at its final size.
    qsizetype count = 0;
    for (const auto& entry : entries)
        count += wanted(entry) ? 1 : 0;
    if (count == entries.size()) {
        out.lines = databank.sortedLines();
        return out;
    }
    out.lines.reserve(count);
    const QList<qint32>& lines = databank.sortedLines();
    for (qsizetype k = 0; k < entries.size(); ++k)
        if (wanted(entries[k]))
            out.lines.append(lines.at(k));
    return out;
}
