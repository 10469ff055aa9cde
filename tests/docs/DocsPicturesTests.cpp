// The pictures in docs/ against the windows as the program draws them now. The screenshot
// tool renders every window into a folder of the build; each render must have its picture
// in docs/ and match it, pixel by pixel within a small tolerance (anti-aliasing may differ
// by a shade from one machine's font set-up to another's), and docs/ holds no picture that no
// window makes any more. When a window changes, scripts/screenshots.sh makes the pictures again.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// A pixel differs when one of its channels is off by more than this (of 255)...
constexpr int kShade = 40;
// ...and a picture differs when more than this share of its pixels do.
constexpr double kShare = 0.002;

QStringList picturesIn(const QString& folder)
{
    return QDir(folder).entryList({u"*.png"_s}, QDir::Files, QDir::Name);
}

struct Difference {
    qsizetype pixels = 0;
    QImage marked; // the render, differing pixels in red
};

Difference compare(const QImage& expected, const QImage& actual)
{
    Difference d;
    d.marked = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage a = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        auto* rowB = reinterpret_cast<QRgb*>(d.marked.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = rowA[x];
            const QRgb q = rowB[x];
            const int off = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                      std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (off > kShade) {
                ++d.pixels;
                rowB[x] = qRgb(255, 0, 0);
            }
        }
    }
    return d;
}

} // namespace

class TstDocsPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QDir(u"" TANDEMIX_RENDERS_DIR ""_s).removeRecursively();
        QVERIFY(QDir().mkpath(u"" TANDEMIX_RENDERS_DIR ""_s));
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"LANGUAGE"_s, QString()); // the README shows the English windows
        env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        tool.setProcessEnvironment(env);
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tool.start(u"" TANDEMIX_SCREENSHOTS_TOOL ""_s, {u"" TANDEMIX_RENDERS_DIR ""_s});
        QVERIFY2(tool.waitForFinished(120000), "the screenshot tool did not finish");
        const QByteArray said = tool.readAllStandardOutput();
        QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0, said.constData());
        // A window the tool could not open is reported and skipped: that is a failure here.
        QVERIFY2(!said.contains("skipped"), said.constData());
    }

    void everyPictureHasItsWindow()
    {
        const QStringList rendered = picturesIn(u"" TANDEMIX_RENDERS_DIR ""_s);
        const QStringList documented = picturesIn(u"" TANDEMIX_DOCS_DIR ""_s);
        QVERIFY(!rendered.isEmpty());
        QStringList stale;      // in docs/, made by no window any more
        QStringList unpictured; // made by a window, missing from docs/
        for (const QString& file : documented)
            if (!rendered.contains(file))
                stale.append(file);
        for (const QString& file : rendered)
            if (!documented.contains(file))
                unpictured.append(file);
        QCOMPARE(stale, QStringList());
        QCOMPARE(unpictured, QStringList());
    }

    void pictureMatchesWindow_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : picturesIn(u"" TANDEMIX_DOCS_DIR ""_s))
            QTest::newRow(qPrintable(file)) << file;
    }

    void pictureMatchesWindow()
    {
        QFETCH(QString, file);
        const QImage expected(QDir(u"" TANDEMIX_DOCS_DIR ""_s).filePath(file));
        const QString renderPath = QDir(u"" TANDEMIX_RENDERS_DIR ""_s).filePath(file);
        const QImage actual(renderPath);
        QVERIFY(!expected.isNull());
        if (actual.isNull())
            QSKIP("no render of this window: everyPictureHasItsWindow names it");
        const QString renew = u"; scripts/screenshots.sh makes docs/ again, the render is "_s + renderPath;
        QVERIFY2(expected.size() == actual.size(),
                 qPrintable(u"the window is %1x%2, the picture %3x%4"_s.arg(actual.width())
                                .arg(actual.height())
                                .arg(expected.width())
                                .arg(expected.height()) +
                            renew));
        const Difference d = compare(expected, actual);
        const double share = double(d.pixels) / (double(actual.width()) * actual.height());
        if (share > kShare) {
            const QString marked = renderPath.chopped(4) + u"-differs.png"_s;
            d.marked.save(marked);
            QFAIL(qPrintable(
                u"%1 pixels (%2%) differ, marked in %3"_s.arg(d.pixels).arg(share * 100, 0, 'f', 2).arg(marked) +
                renew));
        }
    }
};

QTEST_GUILESS_MAIN(TstDocsPictures)
#include "DocsPicturesTests.moc"
