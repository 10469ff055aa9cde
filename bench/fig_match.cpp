// The main window's figures: taking the charsets over, one match, a 500-match batch (all
// through the real window offscreen, with pictures on disk), the per-pair table's memory
// and the match card.
#include "Bench.h"

#include "MainWindowRig.h"
#include "app/FrmTX5.h"
#include "databank/DatabankFile.h"
#include "databank/PictureName.h"
#include "match/HistoryModel.h"
#include "match/StatTable.h"
#include "platform/PictureStore.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QSet>
#include <QTableView>
#include <ctime>
#include <memory>

namespace
{

constexpr qsizetype kLargeCharset = 32767;

// CPU time of this thread: on a machine shared with builds the wall time mostly measures
// the wait for a core, so the notes give both.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// A charset of `size` characters from a synthetic databank, with a picture for every name.
struct MatchRig {
    SeededRandomSource random;
    MainWindowRig main{MainWindowRig::Show::No, &random};
    FrmTX5* window = main.window.get();
    Charset charset;

    MatchRig(const BenchOptions& options, qsizetype size)
    {
        const QString dir = options.workDir + QStringLiteral("/match-%1").arg(size);
        QDir().mkpath(dir + QStringLiteral("/images"));
        const QString db = dir + QStringLiteral("/charset.db");
        // About 31 lines per set header: enough character lines for the charset.
        BenchUtil::writeSyntheticDatabank(db, size + size / 30 + 40);
        Databank databank;
        DatabankFile::load(databank, db);
        charset = DatabankFile::everyone(databank);
        charset.lines = charset.lines.mid(0, size);

        QSet<QString> stems;
        for (const QString& n : charset.names())
            stems.insert(pictureFileName(n));
        stems.insert(QStringLiteral("noimage.jpg"));
        QImage portrait(120, 150, QImage::Format_RGB32);
        for (const QString& s : std::as_const(stems)) {
            portrait.fill(QColor::fromHsv(int(qHash(s) % 360), 200, 200));
            portrait.save(dir + QStringLiteral("/images/") + s, "JPG");
        }
        main.pictures.setImageFolders({dir + QStringLiteral("/images")});
        window->show();
        QCoreApplication::processEvents();
    }

    double makeLists()
    {
        QElapsedTimer t;
        t.start();
        window->MakeLists(charset, charset);
        QCoreApplication::processEvents();
        return double(t.nsecsElapsed()) / 1e6;
    }

    // Matches as the batch window runs them: one match, then the display catches up.
    double matches(int n)
    {
        const double cpu = threadCpuMs();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i) {
            window->Generate_Click();
            QCoreApplication::processEvents();
        }
        lastCpuMs = threadCpuMs() - cpu;
        return double(t.nsecsElapsed()) / 1e6;
    }
    double lastCpuMs = 0;
};

// One match card of the last match, as the context menu renders it for saving or copying.
FigureResult cardFigure(const BenchOptions& options)
{
    MatchRig rig(options, 100);
    rig.makeLists();
    rig.matches(1);
    QElapsedTimer t;
    t.start();
    QImage card = rig.window->cardMenu().card();
    const double first = double(t.nsecsElapsed()) / 1e6;
    const int n = 20;
    t.restart();
    for (int i = 0; i < n; ++i)
        card = rig.window->cardMenu().card();
    FigureResult r;
    r.entries = 1;
    r.milliseconds = double(t.nsecsElapsed()) / 1e6 / n;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    t.restart();
    card.save(&buffer, "PNG");
    const double encode = double(t.nsecsElapsed()) / 1e6;
    r.note = QStringLiteral("%1x%2: mean of %3 cards; the first %4 ms; its PNG (%5 KB) takes %6 ms more to encode")
                 .arg(card.width())
                 .arg(card.height())
                 .arg(n)
                 .arg(first, 0, 'f', 1)
                 .arg(png.size() / 1024)
                 .arg(encode, 0, 'f', 1);
    return r;
}

FigureResult makeListsFigure(const BenchOptions& options, qsizetype size)
{
    MatchRig rig(options, size);
    FigureResult r;
    r.entries = size;
    r.milliseconds = rig.makeLists();
    return r;
}

FigureResult generateFigure(const BenchOptions& options, qsizetype size)
{
    MatchRig rig(options, size);
    rig.makeLists();
    rig.matches(1500); // every picture decoded and cached, as in a session under way
    FigureResult r;
    r.entries = size;
    const int n = 200;
    r.milliseconds = rig.matches(n) / n;
    r.note = QStringLiteral("%1 characters: mean of %2 matches, CPU %3 ms each")
                 .arg(size)
                 .arg(n)
                 .arg(rig.lastCpuMs / n, 0, 'f', 2);
    return r;
}

FigureResult batchFigure(const BenchOptions& options, qsizetype size)
{
    MatchRig rig(options, size);
    rig.makeLists();
    FigureResult r;
    r.entries = size;
    r.milliseconds = rig.matches(500);
    r.note = QStringLiteral("%1 characters: CPU %2 ms").arg(size).arg(rig.lastCpuMs, 0, 'f', 1);
    return r;
}

// 500 matches with a history that already holds a million lines.
FigureResult batchAtMillionFigure(const BenchOptions& options)
{
    MatchRig rig(options, kLargeCharset);
    rig.makeLists();
    auto* model =
        qobject_cast<HistoryModel*>(rig.window->findChild<QTableView*>(QStringLiteral("LstHistory"))->model());
    QList<HistoryModel::Match> filler(1'000'000 - 500,
                                      {QStringLiteral("Ada Ashdown 1"), QStringLiteral("Bram Brindle 2"), 12.3});
    model->append(filler);
    QCoreApplication::processEvents();
    FigureResult r;
    r.entries = model->size() + 500;
    r.milliseconds = rig.matches(500);
    r.note = QStringLiteral("CPU %1 ms").arg(rig.lastCpuMs, 0, 'f', 1);
    return r;
}

// The table's own memory for 100,000 matches over two charsets of 32,767.
FigureResult statTableFigure(const BenchOptions&)
{
    QStringList names;
    names.reserve(kLargeCharset);
    for (qsizetype i = 0; i < kLargeCharset; ++i)
        names << QStringLiteral("Character %1").arg(i);
    // The session hands the table its charsets, shared: made before the clock starts.
    const Charset charset = Charset::fromLines(names);
    SeededRandomSource random;
    const double before = BenchUtil::currentMB();
    QElapsedTimer t;
    t.start();
    StatTable table(charset, charset);
    for (int m = 0; m < 100'000; ++m) {
        const auto i = qsizetype(random.next() * double(kLargeCharset)) + 1;
        const auto j = qsizetype(random.next() * double(kLargeCharset)) + 1;
        table.record(i, j, double(int(random.next() * 1000)) / 10.0);
    }
    FigureResult r;
    r.milliseconds = double(t.nsecsElapsed()) / 1e6;
    r.entries = table.matchedPairs();
    r.note = QStringLiteral("table of %1 pairs adds %2 MB")
                 .arg(table.matchedPairs())
                 .arg(BenchUtil::currentMB() - before, 0, 'f', 1);
    return r;
}

const RegisterFigure makeLists10(QStringLiteral("make-lists"),
                                 [](const BenchOptions& o) { return makeListsFigure(o, 10); });
const RegisterFigure makeListsLarge(QStringLiteral("make-lists"),
                                    [](const BenchOptions& o) { return makeListsFigure(o, kLargeCharset); });
const RegisterFigure generate10(QStringLiteral("generate"),
                                [](const BenchOptions& o) { return generateFigure(o, 10); });
const RegisterFigure generateLarge(QStringLiteral("generate"),
                                   [](const BenchOptions& o) { return generateFigure(o, kLargeCharset); });
const RegisterFigure batch10(QStringLiteral("batch-500"), [](const BenchOptions& o) { return batchFigure(o, 10); });
const RegisterFigure batchLarge(QStringLiteral("batch-500"),
                                [](const BenchOptions& o) { return batchFigure(o, kLargeCharset); });
const RegisterFigure batchAtMillion(QStringLiteral("batch-500-history-1m"), batchAtMillionFigure);
const RegisterFigure statTable100k(QStringLiteral("stattable-100k"), statTableFigure);
const RegisterFigure card(QStringLiteral("card"), cardFigure);

} // namespace
