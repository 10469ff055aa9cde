// At a device pixel ratio of 2 (this program runs with QT_SCALE_FACTOR=2) every picture in
// use comes from one made for that density: twice the pixels, carrying ratio 2, in the
// same place. A picture scaled up from its 1x file would carry ratio 1 or half the pixels.
#include "MainWindowRig.h"
#include "app/AppIcon.h"
#include "app/frmSplash.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

class TstDenseScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowPictures_data();
    void mainWindowPictures();
    void splashPicture();
    void windowIcon();
};

namespace
{

// The 1x files red, their twins blue: the colour tells which one is shown.
void writePicture(const QString& path, QSize size, Qt::GlobalColor colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    QVERIFY(img.save(path, "JPG"));
}

void checkDense(const QPixmap& pix, QSize logical)
{
    QVERIFY(!pix.isNull());
    QCOMPARE(pix.devicePixelRatio(), 2.0);
    QCOMPARE(pix.size(), logical * 2);
}

} // namespace

void TstDenseScreen::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TstDenseScreen::mainWindowPictures_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("portrait"); // shown after a match, from a picture folder

    QTest::newRow("digit") << "Img2" << false;
    QTest::newRow("GENERATE") << "Generate" << false;
    QTest::newRow("small button") << "CmdCheatEnable" << false;
    QTest::newRow("portrait with a twin") << "imgChar10" << true;
    QTest::newRow("fallback portrait") << "imgChar11" << true;
}

void TstDenseScreen::mainWindowPictures()
{
    QFETCH(QString, control);
    QFETCH(bool, portrait);
    MainWindowRig rig;
    rig.standardCharsets();
    // Bob has a picture and its twin; Cruella has none, so she gets noimage's twin.
    writePicture(rig.images.filePath(QStringLiteral("BOB.jpg")), {40, 40}, Qt::red);
    writePicture(rig.images.filePath(QStringLiteral("BOB@2x.jpg")), {80, 80}, Qt::blue);
    writePicture(rig.images.filePath(QStringLiteral("noimage.jpg")), {40, 40}, Qt::red);
    writePicture(rig.images.filePath(QStringLiteral("noimage@2x.jpg")), {80, 80}, Qt::blue);
    rig.match(ScriptedRandomSource::matchDraws(3, 6, 10, 1, 2, 0, 2));

    QWidget* w = rig.control(control);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QIcon icon = button->icon();
        checkDense(icon.pixmap(button->iconSize()), button->iconSize());
        checkDense(icon.pixmap(button->iconSize(), QIcon::Disabled), button->iconSize());
        return;
    }
    auto* label = qobject_cast<QLabel*>(w);
    QVERIFY(label);
    const QPixmap pix = label->pixmap();
    checkDense(pix, portrait ? label->contentsRect().size() : label->size());
    if (portrait) {
        const QColor shown = pix.toImage().pixelColor(pix.rect().center());
        QVERIFY2(shown.blue() > 200 && shown.red() < 60, qPrintable(shown.name()));
    }
}

void TstDenseScreen::splashPicture()
{
    QPointer<frmSplash> splash = new frmSplash;
    auto* image = splash->findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(image);
    checkDense(image->pixmap(), image->size());
    delete splash;
}

void TstDenseScreen::windowIcon()
{
    // The icon's larger pixel sizes serve the dense screen.
    checkDense(appIcon().pixmap(QSize(32, 32)), QSize(32, 32));
    checkDense(appIcon().pixmap(QSize(64, 64)), QSize(64, 64));
}

QObject* makeTstDenseScreen()
{
    return new TstDenseScreen;
}

#include "DenseScreenTests.moc"
