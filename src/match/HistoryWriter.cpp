#include "match/HistoryWriter.h"

#include "platform/NumberText.h"
#include "platform/TextWriter.h"

#include <QIODevice>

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
    return ok ? QStringLiteral("Done") : QStringLiteral("Failed");
}

bool HistoryWriter::writeLines(TextWriter& writer, qsizetype count, const LineFn& lineAt, const ProgressFn& progress)
{
    const qint64 n = count;
    qint64 shownPermille = -1;
    int shownWidth = -1;
    for (qint64 i = 0; i <= n; ++i) {
        writer.writeLine(i < n ? lineAt(i) : QString());
        if (!writer.ok())
            return false;
        if (!progress)
            continue;
        // Only a change the user can see is worth a repaint.
        const qint64 permille = n > 0 ? i * 1000 / n : 1000;
        const int width = n > 0 ? int(i * kFrameWidth / n) : kFrameWidth;
        if (permille != shownPermille || width != shownWidth) {
            shownPermille = permille;
            shownWidth = width;
            progress(progressAt(i, n));
        }
    }
    return true;
}

bool HistoryWriter::write(QIODevice& device, const QStringList& lines, const ProgressFn& progress, QString* error)
{
    TextWriter writer(device, TextWriter::encodingFor(lines));
    const auto lineAt = [&lines](qsizetype i) { return lines.at(i); };
    const bool ok = writeLines(writer, lines.size(), lineAt, progress) && writer.flush();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

bool HistoryWriter::writeFile(const QString& path, const QStringList& lines, const ProgressFn& progress,
                              QString* failure)
{
    return writeFile(
        path, lines.size(), [&lines](qsizetype i) { return lines.at(i); }, TextWriter::encodingFor(lines), progress,
        failure);
}

bool HistoryWriter::writeFile(const QString& path, qsizetype count, const LineFn& lineAt, TextCodec::Encoding encoding,
                              const ProgressFn& progress, QString* failure)
{
    SafeSaveFile file(path);
    if (!file.open()) {
        if (failure)
            *failure = file.failureMessage();
        return false;
    }
    TextWriter writer(file.device(), encoding);
    // A failed write makes the commit fail too, and the temporary file is thrown away.
    writeLines(writer, count, lineAt, progress);
    if (!file.commit(writer)) {
        if (failure)
            *failure = file.failureMessage();
        return false;
    }
    return true;
}
