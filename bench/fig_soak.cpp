// The soak: 200 batches of 500 matches through the real batch window, with the history
// cleared between batches. Memory after the soak must stay within 10% of memory after the
// first batch: nothing but the history may grow with the matches made, and the history is
// cleared.
#include "Bench.h"

#include "MainWindowRig.h"
#include "app/FrmTX5.h"
#include "batch/FrmBatch.h"
#include "databank/DatabankFile.h"
#include "platform/NumberText.h"
#include "platform/PictureStore.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace
{

FigureResult soak(const BenchOptions& options)
{
    const QString dir = options.workDir + QStringLiteral("/soak");
    QDir().mkpath(dir);
    const QString db = dir + QStringLiteral("/soak.db");
    // A small charset: its pairs are all met early, so the table stops growing.
    BenchUtil::writeSyntheticDatabank(db, 80);
    Databank databank;
    DatabankFile::load(databank, db);
    const Charset charset = DatabankFile::everyone(databank);

    SeededRandomSource random;
    MainWindowRig rig(MainWindowRig::Show::No, &random);
    rig.pictures.setImageFolders({dir}); // no pictures: every match loads the fallback path
    FrmTX5& window = *rig.window;
    window.show();
    window.MakeLists(charset, charset);
    QCoreApplication::processEvents();

    FrmBatch batch(window);
    batch.findChild<QScrollBar*>(QStringLiteral("HScrNum"))->setValue(500);

    constexpr int kBatches = 200;
    double afterFirst = 0;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kBatches; ++i) {
        batch.CmdGenerate_Click();
        if (i == 0)
            afterFirst = BenchUtil::currentMB();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("CmdClear")), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const double afterSoak = BenchUtil::currentMB();

    FigureResult r;
    r.entries = qsizetype(kBatches) * 500;
    r.milliseconds = ms;
    r.note = QStringLiteral("resident %1 MB after the first batch, %2 MB after %3 batches (%4%); table pairs %5")
                 .arg(numberText(qRound(afterFirst * 10) / 10.0), numberText(qRound(afterSoak * 10) / 10.0))
                 .arg(kBatches)
                 .arg(numberText(qRound((afterSoak / afterFirst - 1) * 1000) / 10.0))
                 .arg(window.engine().statTable().matchedPairs());
    return r;
}

const RegisterFigure soakFigure(QStringLiteral("soak"), soak);

} // namespace
