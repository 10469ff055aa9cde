#pragma once

#include "match/StatTable.h"
#include "platform/TextWriter.h"

#include <QString>
#include <functional>

// Writes the whole per-pair table, both layers, as comma-separated text: for each layer a
// "Layer n" line, a title line, then one line per Charset 2 row (row 0 is the header of
// Charset 1 names), every cell followed by a comma. Nothing is quoted. body() is what
// saveText() writes, in the table's fileEncoding().
class StatCsvExport
{
public:
    // The progress bar's full width, in twips.
    static constexpr int kBarTwips = 4335;

    struct Progress {
        QString label;   // e.g. "16.65%"
        double barTwips; // width of the filled bar
        int barPixels;   // the same at 15 twips to the pixel, as drawn
    };
    // Called only when the label text or the drawn bar width changes.
    using ProgressFn = std::function<void(const Progress&)>;

    // Progress after row j (0..set2Count) of a layer (0 or 1).
    static QString progressLabel(qsizetype j, qsizetype set2Count, StatTable::Layer layer);
    static double progressTwips(qsizetype j, qsizetype set2Count, StatTable::Layer layer);

    // Streams the table through the writer; stops at the writer's first failure. The table
    // must outlive the body.
    static TextBody body(const StatTable& table, const ProgressFn& progress = {});
};
