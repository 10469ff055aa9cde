#pragma once

#include "platform/TextCodec.h"

#include <QString>
#include <QStringList>
#include <functional>

class TextWriter;

// Writes the match history as a text file: every history line in list order, then one
// empty line. The file is written with saveText() in the history's encoding (Windows-1252
// with CR LF when every line fits, so "×" is the byte 0xD7; otherwise UTF-8 with a BOM),
// write() being the body.
//
// Wiring for ChkWrite_Click: ask for the file name, save with a progress callback that sets
// LblPercent to progress.text, ShpProgBar's width to progress.barWidth and repaints the
// label; then show finishedText(ok) and kRestBarWidth, and on failure a message box with
// the result's message.
class HistoryWriter
{
public:
    struct Progress {
        QString text;     // "0%" .. "100%", one decimal at most
        int barWidth = 0; // pixels of the 193-pixel frame
    };
    using ProgressFn = std::function<void(const Progress&)>;

    // The lines to write: count of them, made one at a time (the history composes its lines
    // only as they are written).
    struct Lines {
        qsizetype count = 0;
        std::function<QString(qsizetype)> at;
        // The lines of a list, which must outlive the writing.
        static Lines of(const QStringList& list);
    };

    static constexpr int kFrameWidth = 193;
    static constexpr int kRestBarWidth = 10;

    // The display after pass i of 0..n: floor(i / n * 1000) / 10 percent and i / n of the
    // frame. An empty history (n = 0) shows a full bar.
    static Progress progressAt(qint64 i, qint64 n);
    // "Done" or "Failed" for LblPercent once the pass has ended.
    static QString finishedText(bool ok);

    // Every line and the closing empty line, stopping at the writer's first failure. The
    // callback runs once per visible change of the display (not once per line), at least
    // for the first and the last pass.
    static void write(TextWriter& writer, const Lines& lines, const ProgressFn& progress = {});
};
