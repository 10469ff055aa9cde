#include "Bench.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

std::vector<Figure>& figureRegistry()
{
    static std::vector<Figure> figures;
    return figures;
}

RegisterFigure::RegisterFigure(const QString& name, std::function<FigureResult(const BenchOptions&)> run)
{
    figureRegistry().push_back({name, std::move(run)});
}

namespace BenchUtil
{

void writeSyntheticDatabank(const QString& path, qsizetype lines, qsizetype sets, qsizetype otherEvery)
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
        const char* given = otherEvery > 0 && written % otherEvery == 0 ? accented[rnd(5)] : first[rnd(20)];
        QByteArray line = QByteArray(given) + ' ' + last[rnd(12)] + ' ' + QByteArray::number(written);
        line += '|';
        QByteArray bio;
        while (bio.size() < 150)
            bio += QByteArray(words[rnd(24)]) + ' ';
        line += bio + "|Tales of Series " + QByteArray::number(setNo) + '|' + (rnd(2) ? 'M' : 'F');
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

static double statusValueMB(const char* key)
{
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
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

double sortFileMs(const QString& path)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sort"), {QStringLiteral("-f"), path});
    p.waitForFinished(-1);
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace BenchUtil
