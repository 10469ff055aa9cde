/*
 * Computes export progress and builds the writer callback that streams both layers of the table.
 * Each layer fills half the bar: layer 0 covers 0–50% and layer 1 covers 50–100%.
 */
#include "stats/StatCsvExport.h"

#include "match/StatTableLines.h"
#include "platform/NumberText.h"
#include "platform/TextWriter.h"
#include "platform/Twips.h"

#include <cmath>

namespace
{

double rowFraction(qsizetype j, qsizetype set2Count)
{
    // A table without Charset 2 rows is done once its header is written.
    return set2Count > 0 ? double(j) / double(set2Count) : 1.0;
}

} // namespace

QString StatCsvExport::progressLabel(qsizetype j, qsizetype set2Count, StatTable::Layer layer)
{
    // Example: j = 333 of 1000 in layer 0 gives permille 333, then 333/10/2 = 16.65, so the label
    // is "16.65%". In layer 1 the same row shows 66.65%.
    const double permille = std::floor(rowFraction(j, set2Count) * 1000);
    return numberText(permille / 10 / 2 + 50 * int(layer)) + QLatin1Char('%');
}

double StatCsvExport::progressTwips(qsizetype j, qsizetype set2Count, StatTable::Layer layer)
{
    return (rowFraction(j, set2Count) / 2 + 0.5 * int(layer)) * kBarTwips;
}

TextBody StatCsvExport::body(const StatTable& table, const ProgressFn& progress)
{
    return [&table, progress](TextWriter& writer) {
        const QString titles[2] = {QStringLiteral("Who matched with whom, and how many times?"),
                                   QStringLiteral("Average percentage...")};
        StatTableLines lines(table);
        const qsizetype n2 = table.set2Count();
        QString shownLabel;
        int shownPixels = -1;
        QString line;
        // Each layer writes n2 + 1 table lines: row 0 holds the Charset 1 header, and each further
        // row is one Charset 2 character.
        for (StatTable::Layer layer : StatTable::kLayers) {
            writer.writeLine(QStringLiteral("Layer ") + numberText(int(layer)));
            writer.writeLine(titles[int(layer)]);
            for (qsizetype j = 0; j <= n2; ++j) {
                lines.build(j, layer, line);
                writer.writeLine(line);
                // The writer stops at its first failure, so nothing more is written and no more
                // progress is reported.
                if (!writer.ok())
                    return;
                if (!progress)
                    continue;
                // Only a change the user can see is worth a repaint.
                const QString label = progressLabel(j, n2, layer);
                const double twips = progressTwips(j, n2, layer);
                const int pixels = Twips::pxNearest(twips);
                if (label != shownLabel || pixels != shownPixels) {
                    shownLabel = label;
                    shownPixels = pixels;
                    progress({label, twips, pixels});
                }
            }
        }
    };
}
