// Figures of the databank: loading a file and Select ALL in both charsets, through the
// real selector window, and checking it as `tandemix --check` does, with `sort -f` of the
// same file timed beside them. Memory is what the step added to the resident memory just
// before it, beside sort's own peak.
#include "Bench.h"

#include "ScriptedPrompter.h"
#include "app/CheckCommand.h"
#include "databank/frmSelektor.h"
#include "platform/PictureStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QListView>
#include <QPushButton>
#include <cstdio>
#include <malloc.h>

namespace
{

double elapsedMs(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

BenchUtil::SortRun sortRun(const QString& path)
{
    static QHash<QString, BenchUtil::SortRun> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, BenchUtil::sortFile(path));
    return *it;
}

double sortMs(const QString& path)
{
    return sortRun(path).ms;
}

struct Session {
    ScriptedPrompter prompter;
    PictureStore pictures;
    Services services{&prompter, nullptr, &pictures};
    Databank databank;
    frmSelektor window{services, databank};
    double baselineMB = 0; // resident memory just before the load

    explicit Session(const QString& file)
    {
        prompter.answer(file);
        window.show();
        QApplication::processEvents();
        malloc_trim(0);
        BenchUtil::resetPeak();
        baselineMB = BenchUtil::currentMB();
    }
    double clickMs(const char* button)
    {
        QElapsedTimer t;
        t.start();
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        QApplication::processEvents(); // the lists drawn
        return elapsedMs(t);
    }
    double addedMB() const { return BenchUtil::peakMB() - baselineMB; }
};

double fileMB(const QString& file)
{
    return double(QFileInfo(file).size()) / (1024.0 * 1024.0);
}

// "<ms> against sort -f <ms> (ratio r); file F MB; added A MB (a x file), sort -f peak S MB"
QString comparison(double ms, const QString& file, double addedMB)
{
    const BenchUtil::SortRun sort = sortRun(file);
    return QStringLiteral("%1 ms against `LC_ALL=C sort -f` %2 ms (ratio %3); file %4 MB, added %5 MB (%6x file), "
                          "sort -f peak %7 MB")
        .arg(ms, 0, 'f', 1)
        .arg(sort.ms, 0, 'f', 1)
        .arg(ms / sort.ms, 0, 'f', 2)
        .arg(fileMB(file), 0, 'f', 1)
        .arg(addedMB, 0, 'f', 1)
        .arg(addedMB / fileMB(file), 0, 'f', 2)
        .arg(sort.peakMB, 0, 'f', 1);
}

FigureResult loadFigure(const BenchOptions& options)
{
    FigureResult r;
    {
        Session s(options.databankFile);
        r.milliseconds = s.clickMs("CmdLoadDb");
        r.entries = s.window.databank().lstTemp().size();
        r.note = QStringLiteral("load ") + comparison(r.milliseconds, options.databankFile, s.addedMB());
        r.anchorMs = sortMs(options.databankFile);
        r.baselineMB = s.baselineMB;
    }
    malloc_trim(0);
    return r;
}

// Load and Select ALL in both charsets of one file: the milliseconds are Select ALL's, the
// note has the whole and the memory it added.
FigureResult selectAllOf(const QString& file, const QString& what)
{
    FigureResult r;
    {
        Session s(file);
        const double load = s.clickMs("CmdLoadDb");
        if (s.window.databank().lstTemp().isEmpty())
            qFatal("%s did not load", qPrintable(file));
        r.milliseconds = s.clickMs("CmdAll1") + s.clickMs("CmdAll2");
        if (!s.window.setList(CharsetSide::One)->isVisible() || !s.window.setList(CharsetSide::Two)->isVisible())
            qFatal("Select ALL left a set list hidden");
        r.entries = s.window.charset(CharsetSide::One).size() + s.window.charset(CharsetSide::Two).size();
        r.note =
            what + QStringLiteral("load + Select ALL (both) ") + comparison(load + r.milliseconds, file, s.addedMB());
        r.anchorMs = sortMs(file);
        r.baselineMB = s.baselineMB;
    }
    malloc_trim(0);
    return r;
}

FigureResult selectAllFigure(const BenchOptions& options)
{
    return selectAllOf(options.databankFile, {});
}

// The whole command: read, check, and every finding written out as its line (to
// /dev/null, as sort's output goes there too).
FigureResult checkOf(const QString& file, qsizetype lines, const QString& what)
{
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    if (!nowhere)
        qFatal("cannot open /dev/null");
    malloc_trim(0);
    BenchUtil::resetPeak();
    FigureResult r;
    r.baselineMB = BenchUtil::currentMB();
    QElapsedTimer t;
    t.start();
    const int status = CheckCommand::run({QFile::encodeName(file)}, nowhere, stderr);
    r.milliseconds = elapsedMs(t);
    const double added = BenchUtil::peakMB() - r.baselineMB;
    std::fclose(nowhere);
    if (status == 2)
        qFatal("the check could not read %s", qPrintable(file));
    r.entries = lines;
    r.note = what + QStringLiteral("tandemix --check ") + comparison(r.milliseconds, file, added);
    r.anchorMs = sortMs(file);
    malloc_trim(0);
    return r;
}

FigureResult checkFigure(const BenchOptions& options)
{
    return checkOf(options.databankFile, options.lines, {});
}

// The same with every tenth first name accented, as in most real databanks: those Names
// take ICU's sort keys instead of the table's, and must not slow the rest down.
FigureResult selectAllAccentedFigure(const BenchOptions& options)
{
    const QString file = options.workDir + QStringLiteral("/accented.db");
    BenchUtil::writeSyntheticDatabank(file, options.lines, options.sets, 10);
    return selectAllOf(file, QStringLiteral("every tenth name accented: "));
}

// Nearly every Name accented (every one but each twentieth), as a databank of French,
// German or Scandinavian names is, in either encoding.
QString accentedFile(const BenchOptions& options, BenchUtil::Encoding encoding)
{
    const bool utf8 = encoding == BenchUtil::Encoding::Utf8;
    const QString file =
        options.workDir + (utf8 ? QStringLiteral("/accented-utf8.db") : QStringLiteral("/accented-1252.db"));
    if (!QFileInfo::exists(file))
        BenchUtil::writeAccentedDatabank(file, options.lines, encoding);
    return file;
}

FigureResult accentedUtf8Figure(const BenchOptions& options)
{
    return selectAllOf(accentedFile(options, BenchUtil::Encoding::Utf8),
                       QStringLiteral("nearly every name accented, UTF-8: "));
}

FigureResult accented1252Figure(const BenchOptions& options)
{
    return selectAllOf(accentedFile(options, BenchUtil::Encoding::Windows1252),
                       QStringLiteral("nearly every name accented, Windows-1252: "));
}

FigureResult checkAccented1252Figure(const BenchOptions& options)
{
    return checkOf(accentedFile(options, BenchUtil::Encoding::Windows1252), options.lines,
                   QStringLiteral("nearly every name accented, Windows-1252: "));
}

// Load and Select ALL of a file written for the figure, removed after: the big ones fill
// the temporary folder.
FigureResult selectAllOfWritten(const BenchOptions& options, const QString& name,
                                const std::function<void(const QString&)>& write, const QString& what)
{
    const QString file = options.workDir + u'/' + name;
    write(file);
    FigureResult r = selectAllOf(file, what);
    QFile::remove(file);
    return r;
}

// Ten million one-letter lines: 19 MB on disk, every cost a line has beyond its bytes
// counted ten million times.
FigureResult lettersFigure(const BenchOptions& options)
{
    return selectAllOfWritten(
        options, QStringLiteral("letters.db"),
        [](const QString& file) { BenchUtil::writeLetterLines(file, 10'000'000); },
        QStringLiteral("10,000,000 one-letter lines: "));
}

// The check holds less than the load of the same file, however many findings it makes (the
// benchmark's file has one per character: no picture).
FigureResult checkMemoryFigure(const BenchOptions& options)
{
    FigureResult check = checkOf(options.databankFile, options.lines, {});
    const double checkAdded = BenchUtil::peakMB() - check.baselineMB;
    const FigureResult load = selectAllOf(options.databankFile, {});
    const double loadAdded = BenchUtil::peakMB() - load.baselineMB;
    check.note = QStringLiteral("--check added %1 MB, load + Select ALL added %2 MB (check/load %3)")
                     .arg(checkAdded, 0, 'f', 1)
                     .arg(loadAdded, 0, 'f', 1)
                     .arg(checkAdded / loadAdded, 0, 'f', 2);
    return check;
}

// Ten million lines of the benchmark's shape, about 1.8 GB: opt-in (--big), for its disk
// and time.
FigureResult load10mFigure(const BenchOptions& options)
{
    return selectAllOfWritten(
        options, QStringLiteral("ten-million.db"),
        [](const QString& file) { BenchUtil::writeSyntheticDatabank(file, 10'000'000); },
        QStringLiteral("10,000,000 lines: "));
}

const RegisterFigure registerLoad(QStringLiteral("load"), loadFigure);
const RegisterFigure registerSelectAll(QStringLiteral("select-all"), selectAllFigure);
const RegisterFigure registerSelectAllAccented(QStringLiteral("select-all-accented"), selectAllAccentedFigure);
const RegisterFigure registerAccentedUtf8(QStringLiteral("select-all-accented-utf8"), accentedUtf8Figure);
const RegisterFigure registerAccented1252(QStringLiteral("select-all-accented-1252"), accented1252Figure);
const RegisterFigure registerLetters(QStringLiteral("select-all-letters"), lettersFigure);
const RegisterFigure registerCheck(QStringLiteral("check"), checkFigure);
const RegisterFigure registerCheckAccented(QStringLiteral("check-accented-1252"), checkAccented1252Figure);
const RegisterFigure registerCheckMemory(QStringLiteral("check-memory"), checkMemoryFigure);
const RegisterFigure registerLoad10m(QStringLiteral("load-10m"), load10mFigure, true);

} // namespace
