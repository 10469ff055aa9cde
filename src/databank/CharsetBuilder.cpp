#include "databank/CharsetBuilder.h"

#include "databank/Databank.h"

namespace
{
bool admits(GenderFilter filter, char16_t last)
{
    if (filter == GenderFilter::Both)
        return true;
    return filter == GenderFilter::Females ? last != u'M' : last != u'F';
}
} // namespace

Charset buildCharset(const Databank& databank, const std::vector<bool>& selectedSets, GenderFilter filter)
{
    const auto& entries = databank.sortedEntries();
    const auto wanted = [&](const Databank::Entry& e) {
        return size_t(e.set) < selectedSets.size() && selectedSets[size_t(e.set)] && admits(filter, e.last);
    };
    // Counted first so the lists are allocated once, at their final size.
    qsizetype count = 0;
    for (const auto& entry : entries)
        count += wanted(entry) ? 1 : 0;
    // Every entry wanted (Select ALL under "Both!"): share the databank's sorted lists.
    if (count == qsizetype(entries.size()))
        return {databank.sortedLines(), databank.sortedNames()};
    Charset out;
    out.lines.reserve(count);
    out.names.reserve(count);
    const QStringList& lines = databank.sortedLines();
    const QStringList& names = databank.sortedNames();
    for (size_t k = 0; k < entries.size(); ++k) {
        if (!wanted(entries[k]))
            continue;
        out.lines.append(lines.at(qsizetype(k)));
        out.names.append(names.at(qsizetype(k)));
    }
    return out;
}
