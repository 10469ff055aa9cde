// The bio window: its caption and text from one databank line, and a layout whose height
// follows the text at whatever width the user gives it.
#include "databank/FrmBioBank.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

class TstBioBank : public QObject
{
    Q_OBJECT

private slots:
    void captionAndText_data();
    void captionAndText();
    void resizeRule_data();
    void resizeRule();
    void heightFollowsTextAndWidth();
};

namespace
{
using Twips::px;

// The layout rule, from the outer width w and the text's height h (twips): the text at 120
// inside the frame, w - 1040 wide; the frame at 120, w - 380 wide and h + 480 high; the
// window h + 1045 high, outside.
void checkLayout(FrmBioBank& w)
{
    auto* frame = w.findChild<QGroupBox*>(QStringLiteral("FraFrame"));
    auto* bio = w.findChild<QLabel*>(QStringLiteral("LblBio"));
    QVERIFY(frame && bio);
    QCOMPARE(bio->parentWidget(), frame);
    const int outer = w.frameGeometry().width() * 15;
    const int h = bio->height();
    QCOMPARE(h, bio->heightForWidth(bio->width()));
    QCOMPARE(bio->geometry(), QRect(px(120), px(360), px(outer - 1040), h));
    QCOMPARE(frame->geometry(), QRect(px(120), px(120), px(outer - 380), h + px(480)));
    QCOMPARE(w.frameGeometry().height(), px(h * 15 + 1045));
}
} // namespace

void TstBioBank::captionAndText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");

    QTest::newRow("four fields") << "A"
                                 << "A|B|C|f"
                                 << "Name: A\nAppearances: C\nGender: Female\nB";
    QTest::newRow("name only") << "Solo"
                               << "Solo"
                               << "Name: Solo\nAppearances: \nGender: \n";
    QTest::newRow("unrecognised gender") << "Rex"
                                         << "Rex|A dog.|Tales|Male"
                                         << "Name: Rex\nAppearances: Tales\nGender: e\nA dog.";
    QTest::newRow("markup shown as written") << "Tom & <b>Jerry</b>"
                                             << "Tom & <b>Jerry</b>|Cat & mouse.|Cartoons|M"
                                             << "Name: Tom & <b>Jerry</b>\nAppearances: Cartoons\nGender: Male\n"
                                                "Cat & mouse.";
}

void TstBioBank::captionAndText()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    FrmBioBank w(name, line);
    QCOMPARE(w.windowTitle(), QStringLiteral("All about ") + name);
    auto* frame = w.findChild<QGroupBox*>(QStringLiteral("FraFrame"));
    QCOMPARE(frame->title().replace(QStringLiteral("&&"), QStringLiteral("&")), w.windowTitle());
    auto* bio = w.findChild<QLabel*>(QStringLiteral("LblBio"));
    QTEST(bio->text(), "text");
    QCOMPARE(bio->textFormat(), Qt::PlainText);
    QVERIFY(bio->wordWrap());
    QCOMPARE(bio->font().family(), QStringLiteral("Arial"));
    QVERIFY(bio->font().bold() && bio->font().italic());
    QCOMPARE(bio->font().pointSizeF(), 12.0);
    QCOMPARE(frame->font().pointSizeF(), 14.25);
}

void TstBioBank::resizeRule_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("as designed") << 0;
    QTest::newRow("narrow") << 300;
    QTest::newRow("wider") << 800;
    QTest::newRow("odd width") << 1001;
}

void TstBioBank::resizeRule()
{
    QFETCH(int, width);
    FrmBioBank w(QStringLiteral("A"), QStringLiteral("A|B|C|f"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (width > 0) {
        w.resize(width, w.height());
        QTRY_COMPARE(w.width(), width);
    }
    checkLayout(w);
    // At 96 dpi the rule leaves the text about 44 px narrower than the frame.
    const int textWidth = w.findChild<QLabel*>(QStringLiteral("LblBio"))->width();
    QVERIFY(w.findChild<QGroupBox*>(QStringLiteral("FraFrame"))->width() - textWidth >= 43);
}

void TstBioBank::heightFollowsTextAndWidth()
{
    const QString longBio = QStringLiteral("word ").repeated(400);
    FrmBioBank shortOne(QStringLiteral("A"), QStringLiteral("A|Short.|C|M"));
    FrmBioBank longOne(QStringLiteral("B"), QStringLiteral("B|") + longBio + QStringLiteral("|C|F"));
    shortOne.show();
    longOne.show();
    QVERIFY(QTest::qWaitForWindowExposed(&longOne));
    QVERIFY(longOne.height() > shortOne.height() + 100);
    checkLayout(longOne);

    // Wider: fewer lines, a shorter window; the height cannot be dragged away from the text.
    const int designedHeight = longOne.height();
    longOne.resize(1200, designedHeight + 300);
    QTRY_COMPARE(longOne.width(), 1200);
    QVERIFY(longOne.height() < designedHeight);
    checkLayout(longOne);

    // Narrow: the width stops at a minimum that keeps the text readable.
    longOne.resize(20, longOne.height());
    QTRY_VERIFY(longOne.width() < 1200);
    QVERIFY(longOne.width() >= 150);
    QVERIFY(longOne.findChild<QLabel*>(QStringLiteral("LblBio"))->width() > 100);
    checkLayout(longOne);
}

QObject* makeTstBioBank()
{
    return new TstBioBank;
}

#include "BioBankTests.moc"
