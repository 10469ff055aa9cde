#pragma once

#include "platform/TextCodec.h"
#include "platform/TextWriter.h"

#include <QString>
#include <QStringList>
#include <functional>

// Writes the match history as a text file: every history line in list order, then one
// empty line. body() is what saveText() writes, in the history's encoding (Windows-1252
// with CR LF when every line fits, so "×" is the byte 0xD7; otherwise UTF-8 with a BOM).
//
// While it writes, each Progress gives the percentage text and the width of the bar that
// shows it; once the write is done, finishedText(ok) is what the percentage shows and
// kRestBarWidth the bar's width at rest. A failure's message is in the save's result.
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
    static TextBody body(const Lines& lines, const ProgressFn& progress = {});
};
