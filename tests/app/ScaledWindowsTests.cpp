// Every window at the scale it is started with (CTest runs this at QT_SCALE_FACTOR 2, 1.5
// and 1, fixed before the application starts): boxes are sized in the window's own units,
// not in a picture's pixels, so every picture stays in its place and is drawn sharp, and
// texts stay in their frames.
#include "InkRuns.h"
#include "MainWindowRig.h"
#include "browser/frmTX5Databank.h"
#include "databank/frmSelektor.h"
#include "platform/Services.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>

class TstScaledWindows : public QObject
{
    Q_OBJECT

private slots:
    void picturesFitTheirPlaces_data();
    void picturesFitTheirPlaces();
    void browserPortraitStaysInItsBox_data();
    void browserPortraitStaysInItsBox();
    void longSourceStaysInItsFrame_data();
    void longSourceStaysInItsFrame();
};

namespace
{

const QString kSamples = QStringLiteral(TANDEMIX_SAMPLES);

// The main window's rig on the sample databank and its portraits, one match made.
struct SampleRig : MainWindowRig {
    SampleRig()
    {
        pictures.setImageFolders({kSamples + QStringLiteral("/images")});
        loadAndSelectAll(kSamples + QStringLiteral("/classics.db"));
        match(ScriptedRandomSource::matchDraws(3, 6, 10, 1, 2, 0, 2));
    }
    frmSelektor* selector() const { return window->existingSelector(); }
    Services services() { return Services{&prompter, &random, &pictures}; }
};

// Where a control stands in its window.
QRect placeOf(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

} // namespace

void TstScaledWindows::picturesFitTheirPlaces_data()
{
    QTest::addColumn<QString>("window");
    for (const QString& w : MainWindowRig::windowNames())
        QTest::newRow(qPrintable(w)) << w;
}

void TstScaledWindows::picturesFitTheirPlaces()
{
    QFETCH(QString, window);
    SampleRig rig;
    QWidget* w = rig.showWindow(window);

    const QRect inside = w->rect();
    for (QLabel* label : w->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(w) || label->pixmap().isNull())
            continue;
        const QString what = label->objectName();
        const QPixmap pix = label->pixmap();
        // Drawn with at least the screen's pixels: sharp, not blown up.
        QVERIFY2(pix.devicePixelRatio() >= qApp->devicePixelRatio(),
                 qPrintable(what + QStringLiteral(" is drawn blurred")));
        // The picture's size on screen fits the label, unless the label stretches it.
        if (!label->hasScaledContents()) {
            const QSize shown = pix.deviceIndependentSize().toSize();
            QVERIFY2(label->contentsRect().size().expandedTo(shown) == label->contentsRect().size(),
                     qPrintable(what + QStringLiteral(" is larger than its label")));
        }
        // And the label stays in the window.
        QVERIFY2(inside.contains(placeOf(label)), qPrintable(what + QStringLiteral(" leaves the window")));
    }
}

void TstScaledWindows::browserPortraitStaysInItsBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("first entry") << QString();
    QTest::newRow("King Arthur, a portrait with initials") << "King Arthur";
    QTest::newRow("the stand-in picture") << "Elaine of Astolat";
}

void TstScaledWindows::browserPortraitStaysInItsBox()
{
    QFETCH(QString, name);
    SampleRig rig;
    frmTX5Databank browser(rig.selector()->databank().LstStor(), rig.services());
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    if (!name.isEmpty()) {
        const qsizetype index = browser.entries().lastIndexOfName(name);
        QVERIFY(index >= 0);
        browser.setPosition(index + 1);
    }
    auto* picture = browser.findChild<QLabel*>(QStringLiteral("imgChar"));
    auto* bio = browser.findChild<QPlainTextEdit*>(QStringLiteral("TxtBio"));
    QVERIFY(picture && bio);
    QVERIFY(!picture->pixmap().isNull());

    // The picture box as designed: 7200, 120, 1305 × 1200 twips.
    const QRect box(480, 8, 87, 80);
    const QRect place = placeOf(picture);
    QVERIFY2(box.contains(place), qPrintable(QStringLiteral("picture at %1,%2 %3x%4")
                                                 .arg(place.x())
                                                 .arg(place.y())
                                                 .arg(place.width())
                                                 .arg(place.height())));
    // The label is the picture's size on screen: the picture is not drawn lower down in it.
    QCOMPARE(picture->size(), picture->pixmap().deviceIndependentSize().toSize());
    QVERIFY(!place.intersects(placeOf(bio->verticalScrollBar())));
    QVERIFY(!place.intersects(placeOf(bio)));
}

void TstScaledWindows::longSourceStaysInItsFrame_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("Charset 1") << 0;
    QTest::newRow("Charset 2") << 1;
}

void TstScaledWindows::longSourceStaysInItsFrame()
{
    QFETCH(int, side);
    // King Arthur's source from the sample takes four lines of the source's face.
    const QString arthur = QStringLiteral("King Arthur|The once and future king.|Geoffrey of Monmouth's History of the "
                                          "Kings of Britain; Malory's Le Morte d'Arthur|M");
    const QString merlin = QStringLiteral("Merlin|A wizard.|") + arthur.section(u'|', 2);
    MainWindowRig rig;
    rig.window->MakeLists(charsetOf({arthur, merlin}), charsetOf({merlin, arthur}));
    rig.match(ScriptedRandomSource::matchDraws(3, 6, 10, 0, 2, 0, 2));
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));

    // The frames around the details as drawn: 16, 88, 273 × 57 and 504, 88, 297 × 57. Below
    // them, down to the buttons, nothing of the source's colour is drawn.
    const QRect frame = side == 0 ? QRect(16, 88, 273, 57) : QRect(504, 88, 297, 57);
    auto* source = rig.control<QLabel>(side == 0 ? QStringLiteral("LblSrc1") : QStringLiteral("LblSrc2"));
    QVERIFY(frame.contains(source->geometry()));
    const QImage shot = rig.window->grab().toImage();
    // Red or green text, its antialiased edges included.
    const auto isSourceInk = [side](const QColor& c) {
        const int own = side == 0 ? c.red() : c.green();
        const int other = side == 0 ? c.green() : c.red();
        return own > 80 && own > other + 60 && c.blue() < 80;
    };
    QCOMPARE(inkIn(shot, QRectF(frame.left(), frame.bottom() + 2, frame.width(), 12), isSourceInk), 0);
    // And the source is drawn: three lines of it inside.
    QVERIFY(inkIn(shot, source->geometry(), isSourceInk) > 100);
}

QObject* makeTstScaledWindows()
{
    return new TstScaledWindows;
}

#include "ScaledWindowsTests.moc"
