#include "match/StatTableDump.h"

#include "match/StatTableLines.h"
#include "platform/NumberText.h"
#include "platform/TextWriter.h"

namespace StatTableDump
{

void write(TextWriter& writer, const StatTable& table)
{
    StatTableLines lines(table);
    QString line;
    for (StatTable::Layer layer : StatTable::kLayers) {
        writer.writeLine();
        writer.writeLine(QStringLiteral("Layer ") + numberText(int(layer)));
        for (qsizetype j = 0; j < lines.count() && writer.ok(); ++j) {
            lines.build(j, layer, line);
            writer.writeLine(line);
        }
    }
    writer.writeLine();
}

} // namespace StatTableDump
