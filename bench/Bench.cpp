/*
 * Holds the benchmark's shared helpers: a registry that figures fill from static RegisterFigure
 * objects, generators of deterministic test databanks, readers of this process's resident memory,
 * and a timed `LC_ALL=C sort -f` used as the yardstick. sortFile launches this same program with
 * --sort-child. In that child, runSortChild forks sort, waits for it and prints its milliseconds
 * and peak MB on one line, which sortFile parses. The generators share one fixed-seed linear
 * congruential step, so the same arguments give the same file, and they write in chunks of about 4
 * MiB.
 */
#include "Bench.h"

#include "platform/TextCodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A function-local static is built on first call, so RegisterFigure objects in other files can add
// to it during static initialisation, whatever order those files are initialised in.
std::vector<Figure>& figureRegistry()
{
    static std::vector<Figure> figures;
    return figures;
}

RegisterFigure::RegisterFigure(const QString& name, std::function<FigureResult(const BenchOptions&)> run, bool big)
{
    figureRegistry().push_back({name, std::move(run), big});
}

namespace BenchUtil
{

namespace
{
// The counts are compared with the running line number, which includes set headers.
struct NameShape {
    qsizetype otherEvery = 0; // every otherEvery-th Name accented
    qsizetype plainEvery = 0; // but every plainEvery-th plain
    Encoding encoding = Encoding::Utf8;
};
void writeDatabank(const QString& path, qsizetype lines, qsizetype sets, const NameShape& shape);
} // namespace

void writeSyntheticDatabank(const QString& path, qsizetype lines, qsizetype sets, qsizetype otherEvery)
{
    // plainEvery 0 means no accented Name is turned back to a plain one.
    writeDatabank(path, lines, sets, {otherEvery, 0, Encoding::Utf8});
}

void writeAccentedDatabank(const QString& path, qsizetype lines, Encoding encoding)
{
    // Passing -1 for sets lets writeDatabank choose about one header per 30 lines. otherEvery 1
    // with plainEvery 20 makes every Name accented except where the running line number, headers
    // counted, is a multiple of 20.
    writeDatabank(path, lines, -1, {1, 20, encoding});
}

void writeLetterLines(const QString& path, qsizetype lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Fixed seed: the same number of lines always gives the same file.
    quint64 seed = 4711;
    QByteArray out = "[Letters]\n";
    out.reserve(1 << 22);
    for (qsizetype i = 0; i < lines; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The upper bits of the state, taken modulo 52, index only the 52 letters and never the
        // string's terminating zero.
        out += letters[(seed >> 33) % 52];
        out += '\n';
        // Flushing once the buffer passes 4 MiB keeps memory flat even for ten million lines.
        if (out.size() > (1 << 22)) {
            file.write(out);
            out.clear();
        }
    }
    file.write(out);
}

namespace
{
void writeDatabank(const QString& path, qsizetype lines, qsizetype sets, const NameShape& shape)
{
    static const char* const first[] = {"Ada", "Bram", "Cora", "Dov", "Elin", "Fitz", "Gus",  "Hana", "Ivo", "Juno",
                                        "Kai", "Lena", "Milo", "Nia", "Otto", "Pia",  "Quin", "Rhea", "Sol", "Tess"};
    static const char* const last[] = {"Ashdown",   "Brindle",  "Copperfield", "Dunmore", "Eastwick",  "Farrow",
                                       "Greythorn", "Holloway", "Ingram",      "Jessop",  "Kettering", "Lockwood"};
    static const char* const words[] = {"brave",   "clever", "restless", "wandering", "stubborn", "gentle",
                                        "loyal",   "sly",    "hero",     "rogue",     "dreamer",  "sailor",
                                        "scholar", "knight", "the",      "of",        "and",      "who",
                                        "never",   "always", "sea",      "castle",    "forest",   "storm"};
    if (sets <= 0)
        sets = std::max<qsizetype>(1, lines / 30);
    const qsizetype perSet = std::max<qsizetype>(1, lines / sets);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray out;
    out.reserve(1 << 22);
    quint64 seed = 12345;
    auto rnd = [&seed](quint64 n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return (seed >> 33) % n;
    };
    // inSet starts at perSet so the first line written is a header. Once setNo reaches sets no
    // more headers come, and any remainder stays in the last set.
    qsizetype written = 0, setNo = 0, inSet = perSet;
    while (written < lines) {
        if (inSet >= perSet && setNo < sets) {
            out += "[Series " + QByteArray::number(++setNo) + "]\r\n";
            inSet = 0;
            ++written;
            continue;
        }
        static const char* const accented[] = {"\xC3\x89mile", "Zo\xC3\xAB", "\xC3\x85sa", "\xC5\x81ucja",
                                               "\xC3\x91ico"};
        // Names that Windows-1252 can write, for either encoding.
        static const char* const latin1[] = {"\xC3\x89mile",
                                             "Zo\xC3\xAB",
                                             "\xC3\x85sa",
                                             "\xC3\x91ico",
                                             "J\xC3\xBCrgen",
                                             "\xC3\x98rjan",
                                             "Fran\xC3\xA7ois",
                                             "In\xC3\xA8s",
                                             "\xC3\x9E\xC3\xB3ra",
                                             "\xC5\x92"
                                             "dipe"};
        // The test runs on written, headers included, so with otherEvery 10 the accented Names
        // fall where written is a multiple of 10, not on every tenth character.
        const bool other = shape.otherEvery > 0 && written % shape.otherEvery == 0 &&
                           !(shape.plainEvery > 0 && written % shape.plainEvery == 0);
        QByteArray given;
        // Plain Names come from first. Accented ones come from the 10-entry latin1 list when
        // plainEvery is set, otherwise from the 5-entry accented list.
        if (!other)
            given = first[rnd(20)];
        else if (shape.plainEvery > 0)
            given = latin1[rnd(10)];
        else
            given = accented[rnd(5)];
        // Only the given name can hold non-ASCII bytes, so re-encoding it alone is enough for the
        // whole line.
        if (shape.encoding == Encoding::Windows1252)
            given = TextCodec::encodeWindows1252(QString::fromUtf8(given));
        // Appending written makes every Name distinct.
        QByteArray line = given + ' ' + last[rnd(12)] + ' ' + QByteArray::number(written);
        line += '|';
        QByteArray bio;
        // Words are added until the bio reaches 150 bytes, so it ends up between 150 bytes and one
        // word longer, trailing space included.
        while (bio.size() < 150)
            bio += QByteArray(words[rnd(24)]) + ' ';
        line += bio + "|Tales of Series " + QByteArray::number(setNo) + '|' + (rnd(2) ? 'M' : 'F');
        // Entry lines end in CRLF, unlike the LF lines of writeLetterLines.
        out += line + "\r\n";
        ++written;
        ++inSet;
        if (out.size() > (1 << 22)) {
            file.write(out);
            out.clear();
        }
    }
    file.write(out);
}
} // namespace

static double statusValueMB(const char* key)
{
    // A matching line reads like `VmHWM:   12345 kB`. Dropping the key, trimming and taking the
    // first token gives 12345 kB, about 12.06 MB. The result is -1 when the file cannot be read or
    // has no such key.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double peakMB()
{
    return statusValueMB("VmHWM:");
}

double currentMB()
{
    return statusValueMB("VmRSS:");
}

void resetPeak()
{
    // Through Linux's clear_refs interface this value resets the high-water mark that peakMB
    // reads. If the file cannot be opened, nothing is reset.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

double sortFileMs(const QString& path)
{
    return sortFile(path).ms;
}

SortRun sortFile(const QString& path)
{
    // Through this program started afresh (runSortChild below): a child's peak memory as
    // wait4() reports it counts the memory of the process it was forked from, so sort is
    // forked from a small process, not from one that holds a databank.
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--sort-child"), path});
    // -1 means no timeout, so a slow sort of a big file is waited out.
    p.waitForFinished(-1);
    const double wallMs = double(t.nsecsElapsed()) / 1e6;
    // The child prints `ms peakMB`. If it printed anything else, the wall time measured here is
    // used instead, which also counts starting this program, and the peak is -1.
    const QList<QByteArray> fields = p.readAllStandardOutput().trimmed().split(' ');
    SortRun run;
    run.ms = fields.size() == 2 ? fields[0].toDouble() : wallMs;
    run.peakMB = fields.size() == 2 ? fields[1].toDouble() : -1;
    return run;
}

int runSortChild(const char* file)
{
    char* const argv[] = {const_cast<char*>("sort"), const_cast<char*>("-f"), const_cast<char*>(file), nullptr};
    // Set before fork so sort inherits the C locale.
    setenv("LC_ALL", "C", 1);
    timespec from{}, to{};
    // The clock starts before fork, so the time includes forking and exec as well as sorting.
    clock_gettime(CLOCK_MONOTONIC, &from);
    const pid_t pid = fork();
    if (pid == 0) {
        // Only stdout goes to /dev/null; sort's error messages still reach stderr.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execvp("sort", argv);
        // _exit skips this process's atexit handlers and stdio flushes in the forked copy; 127
        // marks a failed exec.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 fills usage for this one child, so ru_maxrss is sort's own peak, in kilobytes on
    // Linux.
    wait4(pid, &status, 0, &usage);
    clock_gettime(CLOCK_MONOTONIC, &to);
    const double ms = double(to.tv_sec - from.tv_sec) * 1e3 + double(to.tv_nsec - from.tv_nsec) / 1e6;
    std::printf("%.1f %.1f\n", ms, double(usage.ru_maxrss) / 1024.0);
    // Nonzero when sort failed or did not exit normally.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

} // namespace BenchUtil
