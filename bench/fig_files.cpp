// Figures of the main window's two files: the history of a million matches with its
// progress display live, and the dump of a table of two 2,000-name charsets.
#include "Bench.h"

#include "match/HistoryWriter.h"
#include "match/StatTable.h"
#include "match/StatTableDump.h"
#include "platform/TextWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>
#include <random>

namespace
{

// Uses the nanosecond count so short writes keep their fraction: 1,500,000 ns gives 1.5 ms.
double elapsedMs(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Decimal megabytes per second: 25,000,000 bytes in 500 ms reads "25.0 MB in 500.0 ms = 50 MB/s".
QString rateNote(qint64 bytes, double ms)
{
    return QStringLiteral("%1 MB in %2 ms = %3 MB/s")
        .arg(double(bytes) / 1e6, 0, 'f', 1)
        .arg(ms, 0, 'f', 1)
        .arg(double(bytes) / 1e6 / (ms / 1000), 0, 'f', 0);
}

// Cycles the 12 words and appends the prefix and index, so every name is distinct: k = 13 with
// prefix "One" gives "Bram One 13".
QStringList names(const char* prefix, int n)
{
    static const char* const words[] = {"Ada", "Bram", "Cora", "Dov",  "Elin", "Fitz",
                                        "Gus", "Hana", "Ivo",  "Juno", "Kai",  "Lena"};
    QStringList out;
    out.reserve(n);
    for (int k = 0; k < n; ++k)
        out << QStringLiteral("%1 %2 %3").arg(QLatin1String(words[k % 12]), QLatin1String(prefix)).arg(k);
    return out;
}

FigureResult historyWrite(const BenchOptions& options)
{
    constexpr int kLines = 1000000;
    const QStringList one = names("One", 2000);
    const QStringList two = names("Two", 2000);
    // The fixed seed makes the same million lines on every run, so sizes and times compare between
    // runs.
    std::mt19937 engine(42);
    QStringList lines;
    lines.reserve(kLines);
    // Each line is built before the clock starts, so only the writing and its progress display are
    // timed; the percentage engine() % 1000 / 10.0 runs from 0.0 to 99.9.
    for (int k = 0; k < kLines; ++k)
        lines << one.at(engine() % 2000) + QStringLiteral(" × ") + two.at(engine() % 2000) + QStringLiteral(" = ") +
                     QString::number(int(engine() % 1000) / 10.0) + QLatin1Char('%');

    // The progress display as the main window draws it, repainted on every change.
    QWidget window;
    window.resize(300, 60);
    QLabel percent(QStringLiteral("   %"), &window);
    percent.setGeometry(0, 0, 80, 20);
    QWidget bar(&window);
    bar.setAutoFillBackground(true);
    bar.setGeometry(0, 30, 3, 10);
    window.show();
    int repaints = 0;
    const QString path = QDir(options.workDir).filePath(QStringLiteral("history.out"));

    QElapsedTimer t;
    t.start();
    // The writer calls this at each progress step; repaint() paints at once rather than queueing,
    // so the display's cost falls inside the measured time, and repaints counts the calls for the
    // note.
    const auto progress = [&](const HistoryWriter::Progress& p) {
        percent.setText(p.text);
        bar.resize(p.barWidth, 10);
        percent.repaint();
        ++repaints;
    };
    // The encoding is chosen from the lines themselves, and the body streams them through the
    // progress callback.
    const SaveResult saved =
        saveText(path, TextWriter::encodingFor(lines), HistoryWriter::body(HistoryWriter::Lines::of(lines), progress));
    const double ms = elapsedMs(t);
    if (!saved.ok)
        qFatal("%s", qPrintable(saved.message));

    FigureResult r;
    r.entries = kLines;
    r.milliseconds = ms;
    // Read back from disk, so the byte count reflects the chosen encoding, not the character
    // count.
    r.bytesWritten = QFileInfo(path).size();
    r.note = rateNote(r.bytesWritten, ms) + QStringLiteral(", %1 progress repaints").arg(repaints);
    return r;
}

FigureResult dump(const BenchOptions& options)
{
    constexpr int kNames = 2000;
    constexpr int kMatches = 100000;
    // Indices passed to record are 1-based: engine() % kNames + 1 runs from 1 to 2000.
    StatTable table(names("One", kNames), names("Two", kNames));
    std::mt19937 engine(7);
    for (int k = 0; k < kMatches; ++k)
        table.record(engine() % kNames + 1, engine() % kNames + 1, int(engine() % 1000) / 10.0);
    const QString path = QDir(options.workDir).filePath(QStringLiteral("tandemix5.out"));

    QElapsedTimer t;
    t.start();
    // Only the dump is timed; the 100,000 records were made before the clock started.
    const SaveResult saved = saveText(path, table.fileEncoding(), StatTableDump::body(table));
    if (!saved.ok)
        qFatal("%s", qPrintable(saved.message));
    const double ms = elapsedMs(t);

    FigureResult r;
    r.entries = kMatches;
    r.milliseconds = ms;
    r.bytesWritten = QFileInfo(path).size();
    r.note = rateNote(r.bytesWritten, ms);
    return r;
}

// Registered during static initialization under these names, which main matches against --only.
static RegisterFigure historyFigure(QStringLiteral("history-write"), historyWrite);
static RegisterFigure dumpFigure(QStringLiteral("dump"), dump);

} // namespace
