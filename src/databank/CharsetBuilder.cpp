#include "databank/CharsetBuilder.h"

#include "databank/CharacterRecord.h"
#include "databank/Databank.h"

namespace {
bool admits(GenderFilter filter, const QString& line)
{
    if (filter == GenderFilter::Both)
        return true;
    const QChar last = line.back().toUpper();
    return filter == GenderFilter::Females ? last != u'M' : last != u'F';
}
} // namespace

Charset buildCharset(const Databank& databank, const std::vector<bool>& selectedSets, GenderFilter filter)
{
    Charset out;
    for (const auto& entry : databank.sortedEntries()) {
        if (size_t(entry.set) >= selectedSets.size() || !selectedSets[size_t(entry.set)])
            continue;
        if (!admits(filter, entry.line))
            continue;
        out.lines.append(entry.line);
        out.names.append(nameOfLine(entry.line).toString());
    }
    return out;
}
