// The session charts as the user reaches them: the statistics window's context menu (by
// mouse and by the Menu key, on the window and on the report), the charts window it opens,
// what the charts draw, and the whole road from matches made in the main window.
#include "MainWindowRig.h"
#include "ScriptedPrompter.h"
#include "ScriptedRandomSource.h"
#include "app/FrmTX5.h"
#include "databank/CharsetBuilder.h"
#include "match/CheatFlags.h"
#include "match/DrawTally.h"
#include "match/StatTable.h"
#include "platform/PictureStore.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "stats/DrawFairness.h"
#include "stats/FrmSessionCharts.h"
#include "stats/FrmStatistics.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace
{

QStringList namesOf(const QString& prefix, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << prefix + QString::number(i);
    return names;
}

// 50 characters on each side (more than are charted alone), 400 fair matches and 30 at
// 99.9% made under a cheat code.
struct Session {
    StatTable table{namesOf(QStringLiteral("Ann "), 50), namesOf(QStringLiteral("Bob "), 50)};
    DrawTally tally{50, 50};
    Session()
    {
        for (int m = 0; m < 400; ++m) {
            table.record(m % 50 + 1, (m * 7) % 50 + 1, (m % 1000) / 10.0);
            tally.record(m % 50, (m * 7) % 50, (m * 37) % 1000, false);
        }
        for (int m = 0; m < 30; ++m) {
            table.record(1, 1, 99.9);
            tally.record(0, 0, 999, true);
        }
    }
};

// Pixels of the widget's picture within a small distance of the colour.
int pixelsOf(QWidget* w, const QColor& colour)
{
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (std::abs(qRed(p) - colour.red()) + std::abs(qGreen(p) - colour.green()) +
                    std::abs(qBlue(p) - colour.blue()) <
                40)
                ++n;
        }
    }
    return n;
}

// Asks for the context menu where the user would, and picks "Session Charts..." from it
// with the keyboard. Returns the menu's action texts.
QStringList chooseSessionCharts(QWidget* target, QContextMenuEvent::Reason reason)
{
    const QPoint pos = target->rect().center();
    QContextMenuEvent event(reason, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList texts;
    QAction* charts = nullptr;
    for (QAction* a : menu->actions()) {
        texts << a->text();
        if (a->objectName() == QLatin1String("MnuSessionCharts"))
            charts = a;
    }
    if (charts) {
        menu->setActiveAction(charts);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    return texts;
}

} // namespace

class TstCharts : public QObject
{
    Q_OBJECT

private slots:
    void contextMenuOpensCharts_data();
    void contextMenuOpensCharts();
    void chartsDrawBarsAndSayWhatTheTestsFound();
    void chartsReadToAScreenReader_data();
    void chartsReadToAScreenReader();
    void matchesFromTheMainWindowReachTheCharts();
};

void TstCharts::contextMenuOpensCharts_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("reason");
    QTest::newRow("right-click on the heading") << "LblHeading" << int(QContextMenuEvent::Mouse);
    QTest::newRow("Menu key in the list") << "CmbTesting" << int(QContextMenuEvent::Keyboard);
    QTest::newRow("right-click on the report") << "TxtStats" << int(QContextMenuEvent::Mouse);
}

void TstCharts::contextMenuOpensCharts()
{
    QFETCH(QString, where);
    QFETCH(int, reason);
    const Session s;
    ScriptedPrompter prompter;
    FrmStatistics stats(
        Services{&prompter, nullptr, nullptr}, [&s] { return s.table; }, [&s] { return s.tally; });
    stats.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stats));

    QWidget* target = stats.findChild<QWidget*>(where);
    QVERIFY(target);
    if (auto* text = qobject_cast<QPlainTextEdit*>(target))
        target = text->viewport();
    const QStringList texts = chooseSessionCharts(target, QContextMenuEvent::Reason(reason));
    QCOMPARE(texts.constLast(), QStringLiteral("Session Charts..."));
    // The report keeps its own copy and select actions above it.
    if (where == QLatin1String("TxtStats"))
        QVERIFY(texts.size() > 2);
    else
        QCOMPARE(texts.size(), 1);

    FrmSessionCharts* charts = nullptr;
    QTRY_VERIFY((charts = stats.findChild<FrmSessionCharts*>()) && charts->isVisible());
    QCOMPARE(charts->windowTitle(), QStringLiteral("Session Charts"));
    QVERIFY(charts->isModal());
    QCOMPARE(QApplication::activeModalWidget(), charts);
    // It goes when closed, and the statistics window is usable again.
    QPointer<FrmSessionCharts> gone(charts);
    charts->close();
    QTRY_VERIFY(gone.isNull());
}

void TstCharts::chartsDrawBarsAndSayWhatTheTestsFound()
{
    const Session s;
    const DrawFairness fairness(s.table, s.tally);
    FrmSessionCharts charts(fairness);
    charts.show();
    QVERIFY(QTest::qWaitForWindowExposed(&charts));

    auto* text = charts.findChild<QLabel*>(QStringLiteral("LblFairness"));
    QCOMPARE(text->text(), fairness.sentences().join(u'\n'));
    QVERIFY(text->text().contains(QStringLiteral("30 matches were made while a cheat code rigged the result")));
    QVERIFY(text->text().contains(QStringLiteral("Charset 1: consistent with a fair draw (p = 1)")));
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);

    // Bars in each chart's own colour: percentages magenta (the rigged ones grey beside
    // them), Charset 1 red, Charset 2 green; the fair expectation a yellow line.
    QWidget* percent = charts.findChild<QWidget*>(QStringLiteral("ChtPercent"));
    QWidget* set1 = charts.findChild<QWidget*>(QStringLiteral("ChtCharset1"));
    QWidget* set2 = charts.findChild<QWidget*>(QStringLiteral("ChtCharset2"));
    QVERIFY(percent && set1 && set2);
    QVERIFY(pixelsOf(percent, QColor(255, 0, 255)) > 500);
    QVERIFY(pixelsOf(percent, QColor(128, 128, 128)) > 100);
    QVERIFY(pixelsOf(percent, QColor(255, 255, 0)) > 100);
    QVERIFY(pixelsOf(set1, QColor(255, 0, 0)) > 500);
    QCOMPARE(pixelsOf(set1, QColor(0, 255, 0)), 0);
    QVERIFY(pixelsOf(set2, QColor(0, 255, 0)) > 500);
    QVERIFY(percent->accessibleName().startsWith(QStringLiteral("Match percentages: 400 matches")));
    QVERIFY(set1->accessibleName().startsWith(
        QStringLiteral("Charset 1: 50 characters, the 20 most and least drawn; the other 10 drawn 8 to 8 times")));
}

void TstCharts::chartsReadToAScreenReader_data()
{
    // What a reader gets of each chart: its role, and one line per bar with every series' value.
    QTest::addColumn<QString>("chart");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("first tenth") << "ChtPercent" << 0
                                 << DrawFairness::binLabel(0) +
                                        QStringLiteral(": Drawn 34, Under a cheat code 0, Fair draw 40");
    QTest::newRow("last tenth, rigged") << "ChtPercent" << 9
                                        << DrawFairness::binLabel(9) +
                                               QStringLiteral(": Drawn 42, Under a cheat code 30, Fair draw 40");
    QTest::newRow("the rest of Charset 1")
        << "ChtCharset1" << DrawFairness::kShownEach << "mean of 10: Drawn 8, Fair draw 8";
    QTest::newRow("a character of Charset 2") << "ChtCharset2" << 0 << "Bob 0: Drawn 8, Fair draw 8";
}

void TstCharts::chartsReadToAScreenReader()
{
    QFETCH(QString, chart);
    QFETCH(int, line);
    QFETCH(QString, text);
    const Session s;
    const DrawFairness fairness(s.table, s.tally);
    FrmSessionCharts charts(fairness);
    QWidget* view = charts.findChild<QWidget*>(chart);
    QVERIFY(view);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(iface->role(), QAccessible::Chart);
    QCOMPARE(iface->text(QAccessible::Name), view->accessibleName());
    const QStringList lines = iface->text(QAccessible::Description).split(u'\n');
    QCOMPARE(lines.size(), chart == QLatin1String("ChtPercent") ? DrawTally::kBins : 2 * DrawFairness::kShownEach + 1);
    QCOMPARE(lines.at(line), text);
    // The charts' texts on screen are as they were: the reader's lines are its own.
    QVERIFY(!view->accessibleName().contains(u'\n'));

    // The verdicts under the charts: the label's name says what it is, its description
    // holds every sentence.
    QAccessibleInterface* verdict =
        QAccessible::queryAccessibleInterface(charts.findChild<QLabel*>(QStringLiteral("LblFairness")));
    QCOMPARE(verdict->text(QAccessible::Name), QStringLiteral("Is the draw fair?"));
    QCOMPARE(verdict->text(QAccessible::Description), fairness.sentences().join(u'\n'));
}

void TstCharts::matchesFromTheMainWindowReachTheCharts()
{
    MainWindowRig rig;
    FrmTX5& main = *rig.window;
    const Charset c1 = Charset::fromLines({QStringLiteral("Ann|b|s|F"), QStringLiteral("Bob|b|s|M")});
    const Charset c2 = Charset::fromLines({QStringLiteral("Cid|b|s|M"), QStringLiteral("Dee|b|s|F")});
    main.MakeLists(c1, c2);
    // Three matches at 45.5%, then two with the digits forced to 9 9 9.
    rig.random.push(0.45);
    for (int m = 0; m < 3; ++m)
        main.Generate_Click();
    main.setCheatFlag(CheatFlag::DigitsHigh);
    for (int m = 0; m < 2; ++m)
        main.Generate_Click();

    QString shown;
    QTimer::singleShot(0, &main, [&] {
        auto* stats = main.findChild<FrmStatistics*>();
        QVERIFY(stats);
        chooseSessionCharts(stats, QContextMenuEvent::Keyboard);
        if (auto* charts = stats->findChild<FrmSessionCharts*>()) {
            shown = charts->fairnessText();
            charts->close();
        }
        stats->reject();
    });
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("CmdShowStat")), Qt::LeftButton);
    QVERIFY(shown.contains(QStringLiteral("2 matches were made while a cheat code rigged the result")));
    QVERIFY(shown.contains(QStringLiteral("Pairs: 1 of 4 possible drawn")));
    QVERIFY(shown.contains(QStringLiteral("Charset 1: too few matches to tell (1.5 expected per character")));
}

QObject* makeTstCharts()
{
    return new TstCharts;
}

#include "ChartsTests.moc"
