/*
 * Wraps the table in a deferred writer callback that renders every layer through one shared
 * StatTableLines.
 */
#include "match/StatTableDump.h"

#include "match/StatTableLines.h"
#include "platform/NumberText.h"
#include "platform/TextWriter.h"

namespace StatTableDump
{

TextBody body(const StatTable& table)
{
    return [&table](TextWriter& writer) {
        // Built once per call, before the layer loop, so the cells are gathered and sorted once
        // and the cached value texts serve both layers.
        StatTableLines lines(table);
        QString line;
        for (StatTable::Layer layer : StatTable::kLayers) {
            writer.writeLine();
            writer.writeLine(QStringLiteral("Layer ") + numberText(int(layer)));
            for (qsizetype j = 0; j < lines.count(); ++j) {
                lines.build(j, layer, line);
                writer.writeLine(line);
                if (!writer.ok())
                    return;
            }
        }
        writer.writeLine();
    };
}

} // namespace StatTableDump
