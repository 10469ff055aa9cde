// tandemix-bench [--databank FILE] [--lines N] [--sets N] [--only FIGURE] [--big]
// Prints one line per figure: <figure> <entries> <milliseconds> <peak-MB> <baseline-MB>
// <sort-ms> [<bytes-written>]. The baseline is the resident memory before the figure makes
// its databank, so peak minus baseline is what the figure added; sort-ms is `LC_ALL=C sort -f`
// of the same file where the figure is measured against it, "-" elsewhere.
#include "Bench.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Checked before any Qt setup, so the child mode runs without an application object and
    // returns its own exit code.
    if (argc == 3 && qstrcmp(argv[1], "--sort-child") == 0)
        return BenchUtil::runSortChild(argv[2]);
    // Must precede the QApplication constructor; figures that show windows then run without a
    // display, while a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tandemix-bench"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption databank(QStringLiteral("databank"), QStringLiteral("Databank file to use."),
                                QStringLiteral("FILE"));
    QCommandLineOption lines(QStringLiteral("lines"), QStringLiteral("Lines of the synthetic databank."),
                             QStringLiteral("N"), QStringLiteral("32766"));
    QCommandLineOption sets(QStringLiteral("sets"),
                            QStringLiteral("Set headers of the synthetic databank (default: one per 30 lines)."),
                            QStringLiteral("N"), QStringLiteral("-1"));
    QCommandLineOption only(QStringLiteral("only"), QStringLiteral("Run one figure."), QStringLiteral("FIGURE"));
    QCommandLineOption list(QStringLiteral("list"), QStringLiteral("List the figures."));
    QCommandLineOption big(QStringLiteral("big"),
                           QStringLiteral("Also run the figures that write gigabytes (load-10m)."));
    parser.addOptions({databank, lines, sets, only, list, big});
    parser.process(app);

    // Listing exits before any working directory or databank is made.
    if (parser.isSet(list)) {
        for (const auto& f : figureRegistry())
            std::printf("%s%s\n", qPrintable(f.name), f.big ? " (--big)" : "");
        return 0;
    }

    // The temporary directory lives until main returns, so every figure's files are removed at
    // exit.
    QTemporaryDir work;
    BenchOptions options;
    options.lines = parser.value(lines).toLongLong();
    options.sets = parser.value(sets).toLongLong();
    options.only = parser.value(only);
    options.workDir = work.path();
    options.big = parser.isSet(big);
    // A given file is used as it is; otherwise a synthetic databank is written with --lines and
    // --sets, where -1 sets means one header per 30 lines.
    if (parser.isSet(databank)) {
        options.databankFile = parser.value(databank);
    } else {
        options.databankFile = work.filePath(QStringLiteral("synthetic.db"));
        BenchUtil::writeSyntheticDatabank(options.databankFile, options.lines, options.sets);
    }

    QStringList notes;
    bool ran = false;
    // Several registrations may share a name, such as the two make-lists figures, and --only runs
    // each of them; --only also runs a big figure without --big.
    for (const auto& figure : figureRegistry()) {
        if (!options.only.isEmpty() && figure.name != options.only)
            continue;
        if (figure.big && !options.big && options.only.isEmpty())
            continue;
        ran = true;
        // Peak and baseline are reset right before each figure so those columns cover that figure
        // alone; a figure's own non-negative baselineMB replaces the measured one.
        BenchUtil::resetPeak();
        const double baseline = BenchUtil::currentMB();
        const FigureResult r = figure.run(options);
        std::printf("%s %lld %.1f %.1f %.1f", qPrintable(figure.name), qlonglong(r.entries), r.milliseconds,
                    BenchUtil::peakMB(), r.baselineMB >= 0 ? r.baselineMB : baseline);
        // A negative anchorMs or bytesWritten means not measured: "-" in the sort column, and the
        // bytes column is left off.
        if (r.anchorMs >= 0)
            std::printf(" %.1f", r.anchorMs);
        else
            std::printf(" -");
        if (r.bytesWritten >= 0)
            std::printf(" %lld", qlonglong(r.bytesWritten));
        std::printf("\n");
        // Flushed per line so each result appears while later figures still run, even when output
        // is piped.
        std::fflush(stdout);
        if (!r.note.isEmpty())
            notes << figure.name + QStringLiteral(": ") + r.note;
    }
    // Notes follow all result lines behind "#", so the figure lines stay a uniform table.
    for (const QString& n : std::as_const(notes))
        std::printf("# %s\n", qPrintable(n));
    // ran stays false only when no figure ran, as with an --only name that matches none; the exit
    // code is then 1.
    if (!ran) {
        std::fprintf(stderr, "no figure named %s\n", qPrintable(options.only));
        return 1;
    }
    return 0;
}
