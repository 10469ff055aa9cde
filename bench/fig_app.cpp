// startup: from starting the program to its splash painted, and the peak memory of the
// idle program (splash gone, main window up). Runs the built tandemix in its self-check
// mode (TANDEMIX_STARTUP_CHECK=1, see src/app/StartupCheck.h) several times; the figure is
// the median start, the note gives the spread and the program's own peak memory.
#include "Bench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

namespace
{

// TANDEMIX_PROGRAM overrides the default path, which is src/tandemix one folder above this
// benchmark's own folder.
QString programPath()
{
    const QString given = qEnvironmentVariable("TANDEMIX_PROGRAM");
    if (!given.isEmpty())
        return given;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../src/tandemix");
}

struct StartRun {
    double paintedMs = -1;
    double peakMB = -1;
};

// The time runs from start to the read that first holds `splash-painted`, so it includes the delay
// of reading the pipe.
StartRun startOnce(const QString& program)
{
    StartRun run;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TANDEMIX_STARTUP_CHECK"), QStringLiteral("1"));
    // The offscreen platform lets the program paint without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(program, {});
    QByteArray out;
    // The loop ends when the marker is seen, when no output comes within 10 s, or when the process
    // ends; in the last two cases paintedMs stays -1.
    while (run.paintedMs < 0 && p.waitForReadyRead(10000)) {
        out += p.readAllStandardOutput();
        if (out.contains("splash-painted\n"))
            run.paintedMs = double(t.nsecsElapsed()) / 1e6;
    }
    // The program gets up to 30 s to exit and print its `peak-kb N` line; if several appear, the
    // last one wins.
    p.waitForFinished(30000);
    out += p.readAllStandardOutput();
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("peak-kb "))
            run.peakMB = line.mid(8).toDouble() / 1024.0;
    }
    return run;
}

const RegisterFigure startup(QStringLiteral("startup"), [](const BenchOptions&) {
    FigureResult r;
    const QString program = programPath();
    if (!QFileInfo(program).isExecutable()) {
        r.note = QStringLiteral("program not found at %1 (build target tandemix or set TANDEMIX_PROGRAM)").arg(program);
        return r;
    }
    constexpr int runs = 7;
    std::vector<double> times;
    // The peak stays -1 if no run reported one.
    double peak = -1;
    for (int i = 0; i < runs; ++i) {
        const StartRun run = startOnce(program);
        // A single failed run abandons the figure, leaving entries at 0.
        if (run.paintedMs < 0) {
            r.note = QStringLiteral("run %1: the splash never reported a paint").arg(i + 1);
            return r;
        }
        times.push_back(run.paintedMs);
        peak = std::max(peak, run.peakMB);
    }
    std::sort(times.begin(), times.end());
    r.entries = runs;
    // With the 7 times sorted, index 3 is the median.
    r.milliseconds = times[times.size() / 2];
    r.note = QStringLiteral("splash painted after %1 ms median (%2 to %3) over %4 starts, target < 300 ms; "
                            "idle program peak %5 MB, target < 80 MB")
                 .arg(r.milliseconds, 0, 'f', 1)
                 .arg(times.front(), 0, 'f', 1)
                 .arg(times.back(), 0, 'f', 1)
                 .arg(runs)
                 .arg(peak, 0, 'f', 1);
    return r;
});

} // namespace
