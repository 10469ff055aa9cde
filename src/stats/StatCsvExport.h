#pragma once

#include "platform/TextCodec.h"

#include <QString>
#include <functional>

class StatTable;
class TextWriter;

// Writes the whole per-pair table, both layers, as comma-separated text: for each layer a
// "Layer n" line, a title line, then one line per Charset 2 row (row 0 is the header of
// Charset 1 names), every cell followed by a comma. Nothing is quoted.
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

    struct Result {
        bool ok = false;
        QString message; // for the user when !ok: names the file and the reason
        qint64 bytesWritten = 0;
    };

    // Progress after row j (0..set2Count) of a layer (0 or 1).
    static QString progressLabel(qsizetype j, qsizetype set2Count, int layer);
    static double progressTwips(qsizetype j, qsizetype set2Count, int layer);

    // The file's encoding: Windows-1252 unless a name needs more.
    static TextCodec::Encoding encodingFor(const StatTable& table);

    // Streams the table through the writer; stops at the writer's first failure.
    static bool write(const StatTable& table, TextWriter& writer, const ProgressFn& progress = {});
    // Writes the file safely: an existing file is replaced only by a complete one.
    static Result writeFile(const StatTable& table, const QString& path, const ProgressFn& progress = {});
};
