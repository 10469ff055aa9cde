// Figures of the databank browser, through the real window offscreen: opening it (the build
// from LstStor and the first display) with `sort -f` of the same file timed beside it, a
// search over every name, and one step along the position strip with the picture cached.
#include "Bench.h"

#include "ScriptedPrompter.h"
#include "browser/frmTX5Databank.h"
#include "databank/DatabankFile.h"
#include "platform/PictureStore.h"
#include "platform/RandomSource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <malloc.h>
#include <memory>

namespace
{

double elapsedMs(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// LstStor as the selector holds it after loading the file.
StoredLines loadLstStor(const QString& file)
{
    Databank db;
    DatabankFile::load(db, file);
    return db.LstStor();
}

struct Rig {
    ScriptedPrompter prompter;
    SeededRandomSource random;
    PictureStore pictures;
    Services services{&prompter, &random, &pictures};
    StoredLines lstStor;
    std::unique_ptr<frmTX5Databank> browser;

    explicit Rig(const QString& file) : lstStor(loadLstStor(file)) {}

    double openMs()
    {
        QElapsedTimer t;
        t.start();
        browser = std::make_unique<frmTX5Databank>(lstStor, services);
        browser->show();
        QApplication::processEvents(); // first paint
        return elapsedMs(t);
    }
};

// Drags along the strip with the left button, one pixel a step; every step lands on a new
// entry when there are more entries than pixels.
QString stripSteps(frmTX5Databank& browser)
{
    auto* strip = browser.findChild<QLabel*>(QStringLiteral("Label1"));
    double total = 0, worst = 0;
    int steps = 0;
    for (int x = 0; x < strip->width(); ++x) {
        const QPointF at(x, strip->height() / 2);
        QMouseEvent move(QEvent::MouseMove, at, strip->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QElapsedTimer t;
        t.start();
        QApplication::sendEvent(strip, &move);
        browser.repaint();
        const double ms = elapsedMs(t);
        total += ms;
        worst = std::max(worst, ms);
        ++steps;
    }
    return QStringLiteral("strip step (picture cached, with repaint) %1 ms average, %2 ms worst over %3 steps; ")
        .arg(total / steps, 0, 'f', 3)
        .arg(worst, 0, 'f', 3)
        .arg(steps);
}

FigureResult openFigure(const BenchOptions& options)
{
    FigureResult r;
    {
        Rig rig(options.databankFile);
        BenchUtil::resetPeak();
        const double before = BenchUtil::currentMB();
        r.milliseconds = rig.openMs();
        r.entries = rig.browser->entries().count();
        const double sortMs = BenchUtil::sortFileMs(options.databankFile);
        r.anchorMs = sortMs;
        r.note = stripSteps(*rig.browser) +
                 QStringLiteral("open %1 ms against `LC_ALL=C sort -f` %2 ms (ratio %3); browser adds %4 MB")
                     .arg(r.milliseconds, 0, 'f', 1)
                     .arg(sortMs, 0, 'f', 1)
                     .arg(r.milliseconds / sortMs, 0, 'f', 2)
                     .arg(BenchUtil::peakMB() - before, 0, 'f', 1);
    }
    malloc_trim(0);
    return r;
}

double searchMs(Rig& rig, const QString& fragment, qsizetype* hits)
{
    rig.prompter.answer(fragment);
    auto* button = rig.browser->findChild<QPushButton*>(QStringLiteral("CmdSearch"));
    QElapsedTimer t;
    t.start();
    button->click();
    QApplication::processEvents(); // the result list laid out and drawn
    const double ms = elapsedMs(t);
    *hits = rig.browser->findChild<QListView*>(QStringLiteral("LstResults"))->model()->rowCount();
    return ms;
}

FigureResult searchFigure(const BenchOptions& options)
{
    FigureResult r;
    {
        Rig rig(options.databankFile);
        rig.openMs();
        r.entries = rig.browser->entries().count();
        // A fragment in most names fills the list; a rare one shows the scan alone.
        qsizetype broadHits = 0, rareHits = 0;
        r.milliseconds = searchMs(rig, QStringLiteral("e"), &broadHits);
        const double rare = searchMs(rig, QStringLiteral("lockwood 99"), &rareHits);
        r.note = QStringLiteral("\"e\" %1 ms with %2 hits; \"lockwood 99\" %3 ms with %4 hits")
                     .arg(r.milliseconds, 0, 'f', 1)
                     .arg(broadHits)
                     .arg(rare, 0, 'f', 1)
                     .arg(rareHits);
    }
    malloc_trim(0);
    return r;
}

const RegisterFigure openRegistration(QStringLiteral("browser-open"), openFigure);
const RegisterFigure searchRegistration(QStringLiteral("search"), searchFigure);

} // namespace
