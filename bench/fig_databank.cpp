// Figures of the databank: loading a file and Select ALL in both charsets, through the
// real selector window, and checking it as `tandemix --check` does, with `sort -f` of the
// same file timed beside them.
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

double sortMs(const QString& path)
{
    static QHash<QString, double> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, BenchUtil::sortFileMs(path));
    return *it;
}

struct Session {
    ScriptedPrompter prompter;
    PictureStore pictures;
    Services services{&prompter, nullptr, &pictures};
    Databank databank;
    frmSelektor window{services, databank};

    explicit Session(const QString& file)
    {
        prompter.answer(file);
        window.show();
        QApplication::processEvents();
    }
    double clickMs(const char* button)
    {
        QElapsedTimer t;
        t.start();
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        QApplication::processEvents(); // the lists drawn
        return elapsedMs(t);
    }
};

QString comparison(double ms, const QString& file)
{
    const double sort = sortMs(file);
    const double fileMB = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
    return QStringLiteral("%1 ms against `LC_ALL=C sort -f` %2 ms (ratio %3); file %4 MB, peak %5 MB (%6x file)")
        .arg(ms, 0, 'f', 1)
        .arg(sort, 0, 'f', 1)
        .arg(ms / sort, 0, 'f', 2)
        .arg(fileMB, 0, 'f', 1)
        .arg(BenchUtil::peakMB(), 0, 'f', 1)
        .arg(BenchUtil::peakMB() / fileMB, 0, 'f', 2);
}

FigureResult loadFigure(const BenchOptions& options)
{
    FigureResult r;
    {
        Session s(options.databankFile);
        r.milliseconds = s.clickMs("CmdLoadDb");
        r.entries = s.window.databank().lstTemp().size();
        r.note = QStringLiteral("load ") + comparison(r.milliseconds, options.databankFile);
        r.anchorMs = sortMs(options.databankFile);
    }
    malloc_trim(0);
    return r;
}

FigureResult selectAllFigure(const BenchOptions& options)
{
    FigureResult r;
    {
        Session s(options.databankFile);
        const double load = s.clickMs("CmdLoadDb");
        r.milliseconds = s.clickMs("CmdAll1") + s.clickMs("CmdAll2");
        if (!s.window.setList(0)->isVisible() || !s.window.setList(1)->isVisible())
            qFatal("Select ALL left a set list hidden");
        r.entries = s.window.charset(0).size() + s.window.charset(1).size();
        r.note = QStringLiteral("load + Select ALL (both) ") + comparison(load + r.milliseconds, options.databankFile);
        r.anchorMs = sortMs(options.databankFile);
    }
    malloc_trim(0);
    return r;
}

// The whole command: read, check, and every finding written out as its line (to
// /dev/null, as sort's output goes there too).
FigureResult checkFigure(const BenchOptions& options)
{
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    if (!nowhere)
        qFatal("cannot open /dev/null");
    QElapsedTimer t;
    t.start();
    const int status = CheckCommand::run({QFile::encodeName(options.databankFile)}, nowhere, stderr);
    FigureResult r;
    r.milliseconds = elapsedMs(t);
    std::fclose(nowhere);
    if (status == 2)
        qFatal("the check could not read %s", qPrintable(options.databankFile));
    r.entries = options.lines;
    r.note = QStringLiteral("tandemix --check ") + comparison(r.milliseconds, options.databankFile);
    r.anchorMs = sortMs(options.databankFile);
    malloc_trim(0);
    return r;
}

// The same with every tenth first name accented, as in most real databanks: those Names
// take ICU's sort keys instead of the table's, and must not slow the rest down.
FigureResult selectAllAccentedFigure(const BenchOptions& options)
{
    const QString file = options.workDir + QStringLiteral("/accented.db");
    BenchUtil::writeSyntheticDatabank(file, options.lines, options.sets, 10);
    BenchOptions accented = options;
    accented.databankFile = file;
    FigureResult r = selectAllFigure(accented);
    r.note.replace(QStringLiteral("load + Select ALL (both)"),
                   QStringLiteral("every tenth name accented: load + Select ALL (both)"));
    return r;
}

const RegisterFigure registerLoad(QStringLiteral("load"), loadFigure);
const RegisterFigure registerSelectAll(QStringLiteral("select-all"), selectAllFigure);
const RegisterFigure registerSelectAllAccented(QStringLiteral("select-all-accented"), selectAllAccentedFigure);
const RegisterFigure registerCheck(QStringLiteral("check"), checkFigure);

} // namespace
