// Figures for files made to hurt: matches between two phone photos against small portraits,
// the main window with a 50,000,000-character name that has no "|", and the match card of a
// character whose Name and Source are 32,000 combining marks.
#include "Bench.h"

#include "MainWindowRig.h"
#include "app/FrmTX5.h"
#include "app/MatchCardMenu.h"
#include "databank/DatabankFile.h"
#include "platform/PictureStore.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <memory>

namespace
{

// The main window over one databank file, both charsets every character.
struct WindowRig {
    SeededRandomSource random;
    MainWindowRig main{MainWindowRig::Show::No, &random};
    FrmTX5* window = main.window.get();

    WindowRig(const QString& databank, const QString& images)
    {
        Databank db;
        DatabankFile::load(db, databank);
        const Charset all = DatabankFile::everyone(db);
        main.pictures.setImageFolders({images});
        window->show();
        window->MakeLists(all, all);
        QCoreApplication::processEvents();
    }

    double matches(int n)
    {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i) {
            window->Generate_Click();
            QCoreApplication::processEvents();
        }
        return double(t.nsecsElapsed()) / 1e6;
    }
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// Per-match time with two portraits of the given size, after each has been shown once.
double photoMatchMs(const BenchOptions& options, QSize portrait, int quality)
{
    const QString dir = options.workDir + QStringLiteral("/photos-%1x%2").arg(portrait.width()).arg(portrait.height());
    QDir().mkpath(dir + QStringLiteral("/images"));
    writeFile(dir + QStringLiteral("/pair.db"), "[Pair]\r\nAnn|a|Here|F\r\nBob|b|There|M\r\n");
    const char* names[2] = {"ANN.jpg", "BOB.jpg"};
    for (int k = 0; k < 2; ++k) {
        // A gradient, not a flat fill: a photo's JPEG is not mostly empty blocks.
        QImage image(portrait, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient g(0, 0, portrait.width(), portrait.height());
        g.setColorAt(0, k ? Qt::darkBlue : Qt::darkRed);
        g.setColorAt(1, k ? Qt::yellow : Qt::cyan);
        p.fillRect(image.rect(), g);
        p.end();
        image.save(dir + QStringLiteral("/images/") + QLatin1String(names[k]), "JPG", quality);
    }
    WindowRig rig(dir + QStringLiteral("/pair.db"), dir + QStringLiteral("/images"));
    rig.matches(20); // both pictures decoded once
    const int n = 200;
    const double ms = rig.matches(n) / n;
    if (rig.window->engine().session().matchCount() != 20 + n ||
        rig.window->characterPicture(CharsetSide::One).isEmpty())
        qWarning("photo figure: the matches did not run as planned");
    return ms;
}

FigureResult photoFigure(const BenchOptions& options)
{
    FigureResult r;
    r.entries = 2;
    const double small = photoMatchMs(options, QSize(120, 150), 75);
    r.milliseconds = photoMatchMs(options, QSize(3000, 4000), 90); // 12 megapixels
    r.note = QStringLiteral("per match %1 ms with 12-megapixel photos, %2 ms with 120x150 portraits")
                 .arg(r.milliseconds, 0, 'f', 2)
                 .arg(small, 0, 'f', 2);
    return r;
}

// From the charsets taken over to the first paint of the window after a match with a name
// of 50,000,000 characters (the whole line: it has no "|").
FigureResult hugeNameFigure(const BenchOptions& options)
{
    const QString db = options.workDir + QStringLiteral("/huge-name.db");
    {
        QFile f(db);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("[Huge]\r\nSmall|a|b|M\r\n");
            const QByteArray words = QByteArray("nameswithoutend").repeated(1 << 16);
            for (qsizetype n = 0; n < 50'000'000; n += words.size())
                f.write(words);
            f.write("\r\n");
        }
    }
    const QString images = options.workDir + QStringLiteral("/huge-name-images");
    QDir().mkpath(images);
    QElapsedTimer t;
    t.start();
    WindowRig rig(db, images);
    rig.window->repaint();
    rig.matches(4);
    rig.window->repaint();
    FigureResult r;
    r.entries = 50'000'000;
    r.milliseconds = double(t.nsecsElapsed()) / 1e6;
    return r;
}

// One match card (as the context menu renders it) when one of the pair has a Name and a
// Source of 32,000 combining marks, which all stack on one letter.
FigureResult markCardFigure(const BenchOptions& options)
{
    const QString dir = options.workDir + QStringLiteral("/mark-card");
    QDir().mkpath(dir + QStringLiteral("/images"));
    // On a letter, as a name would have them; the Source has them on nothing.
    const QByteArray marks = QString(32000, QChar(0x0301)).toUtf8();
    writeFile(dir + QStringLiteral("/marks.db"), "[Marks]\r\na" + marks + "|a|" + marks + "|M\r\nBob|b|There|M\r\n");
    WindowRig rig(dir + QStringLiteral("/marks.db"), dir + QStringLiteral("/images"));
    rig.matches(1);
    QElapsedTimer t;
    t.start();
    const int n = 5;
    for (int i = 0; i < n; ++i)
        rig.window->cardMenu().card();
    FigureResult r;
    r.entries = 32000;
    r.milliseconds = double(t.nsecsElapsed()) / 1e6 / n;
    r.note = QStringLiteral("mean of %1 cards with a 32,000-mark Name and Source").arg(n);
    return r;
}

} // namespace

const RegisterFigure photoGenerate(QStringLiteral("generate-photos"), photoFigure);
const RegisterFigure hugeName(QStringLiteral("window-name-50m"), hugeNameFigure);
const RegisterFigure markCard(QStringLiteral("card-marks"), markCardFigure);
