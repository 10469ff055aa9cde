// Run by tst_hardening as a child process: starts like the program (signal settings
// included), then writes the history past a file-size limit. A write that raised SIGXFSZ
// would end this process by the signal; the parent checks that it exited normally.
// Prints the failure message; exits 0 when the write failed as it should.
#include "app/ProcessSignals.h"
#include "match/HistoryWriter.h"
#include "platform/TextWriter.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    // The default action, whatever the parent left: only the program's own start-up may
    // change it.
    std::signal(SIGXFSZ, SIG_DFL);
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 3;
    const QStringList lines(20000, QStringLiteral("Ann × Bob = 7.3%"));
    const SaveResult saved = saveText(QString::fromLocal8Bit(argv[1]), TextWriter::encodingFor(lines),
                                      HistoryWriter::body(HistoryWriter::Lines::of(lines)));
    std::printf("%s\n", saved.message.toUtf8().constData());
    return saved.ok ? 1 : 0;
}
