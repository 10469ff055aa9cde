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
    Charset out;
    out.text = databank.lstTemp();
    const QList<qint32>& lines = databank.sortedLines();
    const QByteArray& letters = databank.sortedLetters();
    // Every set under "Both!" (Select ALL): the databank's sorted list, shared, unread.
    const bool everySet = std::find(selectedSets.begin(), selectedSets.end(), false) == selectedSets.end() &&
                          qsizetype(selectedSets.size()) >= databank.setCount();
    if (filter == GenderFilter::Both && everySet) {
        out.lines = lines;
        return out;
    }
    // The lines of the chosen sets, a bit each: a set is the lines after its header up to
    // the next one.
    std::vector<bool> chosen;
    if (!everySet) {
        const QList<qint32>& headers = databank.headerLines();
        chosen.assign(size_t(databank.lstTemp().size()), false);
        for (qsizetype s = 0; s < headers.size() && size_t(s) < selectedSets.size(); ++s) {
            if (!selectedSets[size_t(s)])
                continue;
            const qint32 last = s + 1 < headers.size() ? headers[s + 1] : qint32(chosen.size());
            std::fill(chosen.begin() + headers[s] + 1, chosen.begin() + last, true);
        }
    }
    const auto wanted = [&](qsizetype k) {
        return (everySet || chosen[size_t(lines[k])]) && admits(filter, letters[k]);
    };
    // Counted first so the list is allocated once, at its final size.
    qsizetype count = 0;
    for (qsizetype k = 0; k < lines.size(); ++k)
        count += wanted(k) ? 1 : 0;
    if (count == lines.size()) {
        out.lines = lines;
        return out;
    }
    out.lines.reserve(count);
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (wanted(k))
            out.lines.append(lines[k]);
    return out;
}
