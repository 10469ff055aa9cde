/*
 * Builds the body that writes the history and computes its progress display. body writes each line
 * through the TextWriter, then one empty line, and stops at the writer's first failure. After each
 * pass it works out the permille and bar width, and it calls the callback only when either value
 * has changed. progressAt turns the same counters into text and width.
 */
#include "match/HistoryWriter.h"

#include "platform/NumberText.h"
#include "platform/TextWriter.h"

#include <QCoreApplication>

HistoryWriter::Progress HistoryWriter::progressAt(qint64 i, qint64 n)
{
    if (n <= 0)
        return {QStringLiteral("100%"), kFrameWidth};
    // Whole numbers keep the floor exact for any length of history.
    const qint64 permille = i * 1000 / n;
    const int width = int(i * kFrameWidth / n);
    return {numberText(double(permille) / 10) + QLatin1Char('%'), width};
}

QString HistoryWriter::finishedText(bool ok)
{
    return ok ? QCoreApplication::translate("HistoryWriter", "Done")
              : QCoreApplication::translate("HistoryWriter", "Failed");
}

HistoryWriter::Lines HistoryWriter::Lines::of(const QStringList& list)
{
    // The lambda captures the list by reference, which is why the list must outlive the Lines.
    return {list.size(), [&list](qsizetype i) { return list.at(i); }};
}

TextBody HistoryWriter::body(const Lines& lines, const ProgressFn& progress)
{
    return [lines, progress](TextWriter& writer) {
        const qint64 n = lines.count;
        qint64 shownPermille = -1;
        int shownWidth = -1;
        // There are n + 1 passes, and the last one writes the empty line, which brings the display
        // to 100%.
        for (qint64 i = 0; i <= n; ++i) {
            writer.writeLine(i < n ? lines.at(i) : QString());
            // On failure, no further progress is reported.
            if (!writer.ok())
                return;
            if (!progress)
                continue;
            // Only a change the user can see is worth a repaint.
            const qint64 permille = n > 0 ? i * 1000 / n : 1000;
            const int width = n > 0 ? int(i * kFrameWidth / n) : kFrameWidth;
            // For a million lines, permille changes every 1000 lines and width about every 5181,
            // so there are only a little over a thousand callbacks.
            if (permille != shownPermille || width != shownWidth) {
                shownPermille = permille;
                shownWidth = width;
                progress(progressAt(i, n));
            }
        }
    };
}
