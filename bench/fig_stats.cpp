// The statistics window's figures, through the real window offscreen: opening it on two
// large charsets, one character's report, and the CSV export with its progress live.
#include "Bench.h"

#include "ScriptedPrompter.h"
#include "databank/CharsetBuilder.h"
#include "match/MatchEngine.h"
#include "match/StatTable.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "stats/DrawFairness.h"
#include "stats/FrmSessionCharts.h"
#include "stats/FrmStatistics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <ctime>
#include <memory>

namespace
{

// Two charsets of `size` names with `matches` recorded at deterministic places.
StatTable syntheticTable(qsizetype size, qsizetype matches)
{
    QStringList names1, names2;
    names1.reserve(size);
    names2.reserve(size);
    for (qsizetype i = 0; i < size; ++i) {
        names1 << QStringLiteral("Victim One %1").arg(i);
        names2 << QStringLiteral("Victim Two %1").arg(i);
    }
    StatTable table(names1, names2);
    quint64 seed = 4242;
    auto rnd = [&seed](quint64 n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return qsizetype((seed >> 33) % n);
    };
    for (qsizetype m = 0; m < matches; ++m)
        table.record(rnd(quint64(size)) + 1, rnd(quint64(size)) + 1, double(rnd(1000)) / 10);
    return table;
}

// CPU time of this process: on a shared machine the wall time also counts waiting for a core.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

constexpr qsizetype kLarge = 32767;
constexpr qsizetype kMatches = 100000;

struct StatsRig {
    ScriptedPrompter prompter;
    StatTable published;
    std::unique_ptr<FrmStatistics> window;

    explicit StatsRig(StatTable table) : published(std::move(table)) {}
    void open()
    {
        window = std::make_unique<FrmStatistics>(Services{&prompter, nullptr, nullptr}, [this] { return published; });
        window->show();
        QApplication::processEvents();
    }
};

// Built once for both figures; the windows are made and closed within each figure.
const StatTable& largeTable()
{
    static const StatTable table = syntheticTable(kLarge, kMatches);
    return table;
}

const RegisterFigure statsOpen(QStringLiteral("stats-open"), [](const BenchOptions&) {
    StatsRig rig(largeTable());
    QElapsedTimer timer;
    timer.start();
    rig.open();
    return FigureResult{kLarge, double(timer.nsecsElapsed()) / 1e6, -1, {}};
});

const RegisterFigure report(QStringLiteral("report"), [](const BenchOptions&) {
    StatsRig rig(largeTable());
    rig.open();
    // The character with the most partners is the longest report.
    qsizetype best = 1;
    qsizetype bestPartners = -1;
    for (qsizetype k = 1; k <= 200; ++k) {
        qsizetype partners = 0;
        for (qsizetype j = 1; j <= kLarge; ++j)
            partners += rig.published.pair(k, j) ? 1 : 0;
        if (partners > bestPartners) {
            bestPartners = partners;
            best = k;
        }
    }
    QElapsedTimer timer;
    timer.start();
    rig.window->BuildReport(best);
    FigureResult r{kLarge, double(timer.nsecsElapsed()) / 1e6, -1, {}};
    r.note = QStringLiteral("%1 partners in the report").arg(bestPartners);
    return r;
});

const RegisterFigure csvExport(QStringLiteral("csv-export"), [](const BenchOptions& options) {
    constexpr qsizetype kSize = 2000;
    StatsRig rig(syntheticTable(kSize, kMatches));
    rig.open();
    const QString path = options.workDir + QStringLiteral("/sessionStats.csv");
    rig.prompter.answer(path);
    auto* chk = rig.window->findChild<QPushButton*>(QStringLiteral("ChkWrite"));
    QElapsedTimer timer;
    const double cpuStart = cpuMs();
    timer.start();
    chk->click();
    FigureResult r{kSize * kSize * 2, double(timer.nsecsElapsed()) / 1e6, -1, {}};
    const double cpu = cpuMs() - cpuStart;
    r.bytesWritten = QFile(path).size();
    const double mb = double(r.bytesWritten) / 1e6;
    r.note = QStringLiteral("%1 MB/s wall, %2 MB/s on CPU time (%3 ms)")
                 .arg(mb / (r.milliseconds / 1000), 0, 'f', 1)
                 .arg(mb / (cpu / 1000), 0, 'f', 1)
                 .arg(cpu, 0, 'f', 1);
    QFile::remove(path);
    return r;
});

// The session charts after 100,000 matches made by the match engine on two charsets of
// 32,767: from the menu's click to the window painted (the statistics window is open).
const RegisterFigure charts(QStringLiteral("charts"), [](const BenchOptions&) {
    QStringList lines1, lines2;
    for (qsizetype i = 0; i < kLarge; ++i) {
        lines1 << QStringLiteral("Victim One %1|bio|Source|F").arg(i);
        lines2 << QStringLiteral("Victim Two %1|bio|Source|M").arg(i);
    }
    const Charset c1 = Charset::fromLines(lines1), c2 = Charset::fromLines(lines2);
    MatchEngine engine;
    engine.takeCharsets(c1, c2);
    SeededRandomSource random(4242);
    for (qsizetype m = 0; m < kMatches; ++m)
        engine.generate(random);

    ScriptedPrompter prompter;
    FrmStatistics statistics(
        Services{&prompter, nullptr, nullptr}, [&engine] { return engine.statTable(); },
        [&engine] { return engine.drawTally(); });
    statistics.show();
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    FrmSessionCharts* window = statistics.SessionCharts_Click();
    QApplication::processEvents();
    window->repaint();
    FigureResult r;
    r.entries = kMatches;
    r.milliseconds = double(timer.nsecsElapsed()) / 1e6;
    const QString sentence = window->fairnessText().section(u'\n', 2, 2);
    window->close();
    // The share of the numbers alone, without the window.
    timer.restart();
    const DrawFairness numbers(engine.statTable(), engine.drawTally());
    r.note = QStringLiteral("charsets of %1, the numbers alone %2 ms; %3")
                 .arg(kLarge)
                 .arg(double(timer.nsecsElapsed()) / 1e6, 0, 'f', 1)
                 .arg(sentence);
    return r;
});

} // namespace
