#pragma once

#include "platform/TextCodec.h"

#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;
class TextWriter;

// Writes the match history to a text file: every history line in list order, then one empty
// line, in the program's file encoding (Windows-1252 with CR LF when every line fits, so "×"
// is the byte 0xD7; otherwise UTF-8 with a BOM).
//
// Wiring for ChkWrite_Click: ask for the file name, call writeFile() with a callback that
// sets LblPercent to progress.text, ShpProgBar's width to progress.barWidth and repaints the
// label; then show finishedText(ok) and kRestBarWidth, and on failure a message box with
// the failure message.
class HistoryWriter
{
public:
    struct Progress {
        QString text;     // "0%" .. "100%", one decimal at most
        int barWidth = 0; // pixels of the 193-pixel frame
    };
    using ProgressFn = std::function<void(const Progress&)>;

    static constexpr int kFrameWidth = 193;
    static constexpr int kRestBarWidth = 10;

    // The display after pass i of 0..n: floor(i / n * 1000) / 10 percent and i / n of the
    // frame. An empty history (n = 0) shows a full bar.
    static Progress progressAt(qint64 i, qint64 n);
    // "Done" or "Failed" for LblPercent once the pass has ended.
    static QString finishedText(bool ok);

    // Writes the file through a temporary copy, so a failure leaves an existing file as it
    // was. The callback runs once per visible change of the display (not once per line), at
    // least for the first and the last pass. On failure returns false and, when given,
    // sets *failure to a message naming the file and the reason.
    static bool writeFile(const QString& path, const QStringList& lines, const ProgressFn& progress = {},
                          QString* failure = nullptr);
    // The same for `count` lines made one at a time by lineAt, in the given encoding: the
    // history composes its lines only as they are written.
    using LineFn = std::function<QString(qsizetype)>;
    static bool writeFile(const QString& path, qsizetype count, const LineFn& lineAt, TextCodec::Encoding encoding,
                          const ProgressFn& progress = {}, QString* failure = nullptr);
    // The same on an open device; *error gets the device's reason.
    static bool write(QIODevice& device, const QStringList& lines, const ProgressFn& progress = {},
                      QString* error = nullptr);

private:
    static bool writeLines(TextWriter& writer, qsizetype count, const LineFn& lineAt, const ProgressFn& progress);
};
