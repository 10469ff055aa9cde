/*
 * Tests the batch window, FrmBatch, over a main window rig whose random source returns 0.5 on
 * every draw. init loads batch-small.db through the selector with a scripted answer, chooses the
 * first set for side one and the second for side two, and makes a fresh FrmBatch under the main
 * window; cleanup deletes it before the rig. A test acts inside a run by arming the random hook
 * with duringMatch, which fires once in the chosen match, and afterThisMatch, which queues the
 * real step for the next event processing. Results come from captions, focus, the engine's history
 * and statistics, and grabbed pixels.
 */
#include "InkRuns.h"
#include "MainWindowRig.h"
#include "ScriptedPrompter.h"
#include "app/FrmTX5.h"
#include "batch/FrmBatch.h"
#include "databank/frmSelektor.h"
#include "platform/PictureStore.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace
{

// Always the same number, with a hook called on every draw: a test acts from inside a match.
class HookedRandom : public RandomSource
{
public:
    // The hook is called before the value is returned, so an action sees the engine as it stands
    // before this draw's match is recorded. With every draw at 0.5, each match of the small
    // databank comes out as the same pair.
    double next() override
    {
        // Calling an empty std::function would throw std::bad_function_call; this check lets init
        // clear the hook and leave draws plain.
        if (onDraw)
            onDraw();
        return 0.5;
    }
    std::function<void()> onDraw;
};

// The scale's cyan, antialiased edges included.
bool isScaleInk(const QColor& c)
{
    // Pure cyan, 0,255,255, passes. A black background fails on green and blue, and white or grey
    // fails on red, so only the scale's text and ticks count.
    return c.green() > 80 && c.blue() > 80 && c.red() < 60;
}

// Runs `action` once events are processed again, that is after the match under way.
void afterThisMatch(QObject* context, std::function<void()> action)
{
    // A queued call on `context` runs only when control comes back to an event loop, not inside
    // the draw hook that posts it; Qt drops the call if `context` is deleted first. The tests
    // expect the step to land after the match in progress, so the run stops with that match
    // counted.
    QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
}

} // namespace

// init and cleanup run around every test function, so each one starts on a freshly loaded rig and
// a new batch window.
class TstBatch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void goWithBarUntouchedGivesOneMatch();
    void screenReaderNames();
    void fiveHundredMatchesLandInHistory();
    void stopsDuringARun_data();
    void stopsDuringARun();
    void closeBoxDuringARunStopsThenCloses();
    void barCaptionWhileDraggingAndAfter();
    void barFromTheKeyboard_data();
    void barFromTheKeyboard();
    void runFromTheKeyboardOnly();
    void ticksStandOverTheirNumbers();

private:
    template <typename T> T* find(const char* name) { return m_batch->findChild<T*>(QLatin1String(name)); }
    QScrollBar* bar() { return find<QScrollBar>("HScrNum"); }
    QPushButton* go() { return find<QPushButton>("CmdGenerate"); }
    QPushButton* cancel() { return find<QPushButton>("CmdCancel"); }
    QString countText() { return find<QLabel>("LblCount")->text(); }
    QString numberText() { return find<QLabel>("LblNumToGenerate")->text(); }
    // Shown and active, as a window manager leaves a window the user opened.
    void showActive();
    bool mainShows(const char* name) { return m_main->findChild<QWidget*>(QLatin1String(name))->isVisible(); }
    // Calls `action` once, while the match that makes history line `line` (from 1) is drawn.
    void duringMatch(qsizetype line, std::function<void()> action);

    // Declared before m_rig, which is built with a pointer to it. Members are destroyed in reverse
    // order, so the rig never outlives its random source.
    HookedRandom m_random;
    std::unique_ptr<MainWindowRig> m_rig;
    FrmTX5* m_main = nullptr;
    // A QPointer becomes null when the window is deleted, which lets
    // closeBoxDuringARunStopsThenCloses tell a hidden window from a destroyed one.
    QPointer<FrmBatch> m_batch;
};

void TstBatch::init()
{
    // The hook lives in the test object across test functions; clearing it stops a previous test's
    // action from firing in this one.
    m_random.onDraw = {};
    m_rig = std::make_unique<MainWindowRig>(MainWindowRig::Show::Yes, &m_random);
    m_main = m_rig->window.get();

    frmSelektor* selector = m_main->selector();
    m_rig->prompter.answer(QStringLiteral(TANDEMIX_FIXTURES "/batch-small.db"));
    selector->CmdLoadDb_Click();
    QListView* sets1 = selector->setList(CharsetSide::One);
    QListView* sets2 = selector->setList(CharsetSide::Two);
    sets1->selectionModel()->select(sets1->model()->index(0, 0), QItemSelectionModel::Select);
    sets2->selectionModel()->select(sets2->model()->index(1, 0), QItemSelectionModel::Select);
    selector->CmdClose_Click();
    QCOMPARE(m_main->engine().charset(CharsetSide::One).names(),
             QStringList({QStringLiteral("Ann Archer"), QStringLiteral("Bob Baker")}));
    QCOMPARE(m_main->engine().charset(CharsetSide::Two).names(),
             QStringList({QStringLiteral("Cid Crane"), QStringLiteral("Dee Dunn")}));

    // Parented to the main window, so it would go with the rig; cleanup deletes it first through
    // the QPointer, which is null if the window is already gone and then deletes nothing.
    m_batch = new FrmBatch(*m_main, m_main);
}

void TstBatch::cleanup()
{
    delete m_batch.data();
    m_main = nullptr;
    m_rig.reset();
}

void TstBatch::duringMatch(qsizetype line, std::function<void()> action)
{
    m_random.onDraw = [this, line, action, done = false]() mutable {
        if (!done && m_main->engine().history().lines().size() == line - 1) {
            done = true;
            action();
        }
    };
}

void TstBatch::showActive()
{
    m_batch->show();
    QApplication::setActiveWindow(m_batch);
    QVERIFY(QTest::qWaitForWindowActive(m_batch));
}

void TstBatch::ticksStandOverTheirNumbers()
{
    // As drawn: the six ticks between the bar and the scale, and the scale's words, the
    // last six of them its numbers 0 to 500.
    m_batch->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_batch));
    const QImage shot = m_batch->grab().toImage();
    const QRect scale = find<QLabel>("LblScale")->geometry();
    // These are the rows strictly between bar and scale. If the bar ends on row 40 and the scale
    // starts on row 50, the band starts at 41 and is 9 rows high, ending on 49.
    const QRect between(0, bar()->geometry().bottom() + 1, shot.width(), scale.top() - bar()->geometry().bottom() - 1);
    const QList<InkRun> ticks = inkRuns(shot, between, 0, isScaleInk);
    const QList<InkRun> words = inkRuns(shot, scale, 2, isScaleInk);
    QCOMPARE(ticks.size(), 6);
    QVERIFY(words.size() >= 8);
    for (int k = 0; k < 6; ++k) {
        const double tick = ticks.at(k).middle();
        // The six numbers are the scale's last six words, matched to the ticks left to right;
        // requiring at least eight words means some words come before them.
        const double number = words.at(words.size() - 6 + k).middle();
        QVERIFY2(qAbs(tick - number) <= 1.5,
                 qPrintable(QStringLiteral("tick %1 at %2, its number at %3").arg(k).arg(tick).arg(number)));
    }
}

void TstBatch::screenReaderNames()
{
    // The bar says what it sets and where it stands; the buttons say their captions.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(find<QScrollBar>("HScrNum"));
    QVERIFY(bar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Number of matches to generate"));
    QCOMPARE(bar->role(), QAccessible::ScrollBar);
    QVERIFY(bar->valueInterface());
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 1);
    for (const char* button : {"CmdGenerate", "CmdCancel"}) {
        QAccessibleInterface* b = QAccessible::queryAccessibleInterface(find<QPushButton>(button));
        QVERIFY(b);
        QCOMPARE(b->role(), QAccessible::Button);
        QCOMPARE(b->text(QAccessible::Name), find<QPushButton>(button)->text());
    }
}

void TstBatch::goWithBarUntouchedGivesOneMatch()
{
    QCOMPARE(m_batch->windowTitle(), QStringLiteral("Batch Generation"));
    QCOMPARE(countText(), QStringLiteral("0 matches generated!"));
    QVERIFY(go()->isEnabled());
    QVERIFY(!cancel()->isEnabled());

    // Opened modally as the main window does: the run's end hides the window and ends exec().
    QTimer::singleShot(0, go(), [this] { QTest::mouseClick(go(), Qt::LeftButton); });
    // The zero timer above fires only once this event loop runs, so GO!! is pressed while the
    // window is modal, as the main window opens it.
    m_batch->exec();

    QCOMPARE(m_batch->generated(), 1);
    // With every draw at 0.5, the pair is Bob Baker and Dee Dunn, the second name on each side.
    QCOMPARE(m_main->engine().history().lines(), QStringList({QStringLiteral("Bob Baker \u00d7 Dee Dunn = 66.6%")}));
    QCOMPARE(countText(), QStringLiteral("1 matches generated!"));
    QVERIFY(!m_batch->isVisible());
    QVERIFY(go()->isEnabled());
    QVERIFY(!cancel()->isEnabled());
    QCOMPARE(find<QLabel>("LblNumToGenerate")->text(),
             QStringLiteral("Drag the scrollbar below to set the number of matches!"));
}

void TstBatch::fiveHundredMatchesLandInHistory()
{
    m_batch->show();
    bar()->setValue(500);
    QCOMPARE(find<QLabel>("LblNumToGenerate")->text(), QStringLiteral("Number of matches to generate: 500"));
    QCOMPARE(m_batch->focusWidget(), go());

    bool labelsHidden = false;
    // Captured by reference and read after the click returns, which happens only once the run has
    // finished; match 250 is halfway through the 500.
    duringMatch(250, [&] { labelsHidden = !mainShows("LblChar1") && !mainShows("LblChar2"); });
    QTest::mouseClick(go(), Qt::LeftButton);

    QCOMPARE(countText(), QStringLiteral("500 matches generated!"));
    QCOMPARE(m_main->engine().history().lines().size(), 500);
    QCOMPARE(m_main->engine().session().matchCount(), 500);
    QCOMPARE(m_main->engine().statTable().pair(2, 2)->count, 500);
    QVERIFY(labelsHidden);
    for (const char* name : {"Img1", "Img2", "Img3", "LblChar1", "LblChar1a", "LblChar2", "LblChar2a"})
        QVERIFY2(mainShows(name), name);
    QVERIFY(!m_batch->isVisible());

    // Hidden, not unloaded: the next opening shows the last run until GO!! is pressed.
    m_batch->show();
    QCOMPARE(countText(), QStringLiteral("500 matches generated!"));
    QCOMPARE(bar()->value(), 500);
}

void TstBatch::stopsDuringARun_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel clicked during the third match") << "click";
    QTest::newRow("bar moved below the count during the third match") << "bar";
    // GO!! hands the focus to Cancel as it starts.
    QTest::newRow("Enter during the third match") << "Enter";
}

void TstBatch::stopsDuringARun()
{
    QFETCH(QString, how);
    showActive();
    bar()->setValue(10);
    bool cancelEnabledDuringRun = false;
    duringMatch(3, [&] {
        cancelEnabledDuringRun = cancel()->isEnabled() && !go()->isEnabled();
        // Queued, so the stop comes after the third match is recorded; the checks below expect
        // exactly 3. The Enter row sends its key only when Cancel holds the focus, which GO!!
        // hands it at the start.
        afterThisMatch(m_batch, [&] {
            if (how == QLatin1String("click"))
                QTest::mouseClick(cancel(), Qt::LeftButton);
            else if (how == QLatin1String("bar"))
                bar()->setValue(2);
            else if (QApplication::focusWidget() == cancel())
                QTest::keyClick(cancel(), Qt::Key_Return);
        });
    });
    QTest::mouseClick(go(), Qt::LeftButton);

    QVERIFY(cancelEnabledDuringRun);
    QCOMPARE(m_batch->generated(), 3);
    QCOMPARE(countText(), QStringLiteral("3 matches generated!"));
    QCOMPARE(m_main->engine().history().lines().size(), 3);
    QVERIFY(!m_batch->isVisible());
    QVERIFY(go()->isEnabled());
    QVERIFY(!cancel()->isEnabled());
    QVERIFY(mainShows("LblChar1") && mainShows("LblChar2"));
    if (how == QLatin1String("bar"))
        QCOMPARE(numberText(), QStringLiteral("Number of matches to generate: 2"));
}

void TstBatch::closeBoxDuringARunStopsThenCloses()
{
    m_batch->show();
    bar()->setValue(10);
    duringMatch(3, [&] { afterThisMatch(m_batch, [&] { m_batch->close(); }); });
    QTest::mouseClick(go(), Qt::LeftButton);

    // Still alive: closing during a run hides the window without deleting it.
    QVERIFY(m_batch);
    QVERIFY(!m_batch->isVisible());
    QVERIFY(!m_batch->isRunning());
    // Nothing generated is lost.
    QCOMPARE(m_main->engine().history().lines().size(), 3);
    QCOMPARE(m_main->engine().statTable().pair(2, 2)->count, 3);
    QVERIFY(mainShows("LblChar1") && mainShows("LblChar2"));
    // Closed, so the next opening starts afresh.
    QCOMPARE(countText(), QStringLiteral("0 matches generated!"));
    QCOMPARE(bar()->value(), 1);
    QVERIFY(go()->isEnabled());
    QVERIFY(!cancel()->isEnabled());
}

void TstBatch::barCaptionWhileDraggingAndAfter()
{
    m_batch->show();
    go()->clearFocus();
    // Holding the slider down and moving it reports positions as a drag does. The caption follows
    // the position while the focus stays off GO!!, and the focus returns to GO!! on release.
    bar()->setSliderDown(true);
    bar()->setSliderPosition(120);
    QCOMPARE(find<QLabel>("LblNumToGenerate")->text(), QStringLiteral("Number of matches to generate: 120"));
    QVERIFY(m_batch->focusWidget() != go());
    bar()->setSliderDown(false);
    QCOMPARE(m_batch->focusWidget(), go());

    // Clicking in the track is a user action too.
    bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A page step from 120 gives 130: a click in the track moves ten, and the caption follows it.
    QCOMPARE(find<QLabel>("LblNumToGenerate")->text(), QStringLiteral("Number of matches to generate: 130"));
}

void TstBatch::barFromTheKeyboard_data()
{
    // The bar steps as the browser's strip does: right and up add, Page Up adds ten.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("Right") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Up") << 1 << int(Qt::Key_Up) << 2;
    QTest::newRow("Left") << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("Down") << 5 << int(Qt::Key_Down) << 4;
    QTest::newRow("Page Up") << 1 << int(Qt::Key_PageUp) << 11;
    QTest::newRow("Page Down") << 30 << int(Qt::Key_PageDown) << 20;
    QTest::newRow("Page Down near the start") << 5 << int(Qt::Key_PageDown) << 1;
    QTest::newRow("Page Up near the end") << 495 << int(Qt::Key_PageUp) << 500;
    QTest::newRow("Home") << 250 << int(Qt::Key_Home) << 1;
    QTest::newRow("End") << 1 << int(Qt::Key_End) << 500;
}

void TstBatch::barFromTheKeyboard()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    bar()->setValue(from);
    showActive();
    // The window opens on GO!!; the bar is one Shift+Tab away.
    QCOMPARE(QApplication::focusWidget(), go());
    QTest::keyClick(go(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), bar());

    // Qt::Key(key) turns the int column back into a key; the caption must follow keyboard steps
    // just as it follows drags.
    QTest::keyClick(bar(), Qt::Key(key));
    QCOMPARE(bar()->value(), to);
    QCOMPARE(numberText(), QStringLiteral("Number of matches to generate: %1").arg(to));
    // The focus stays for the next step.
    QCOMPARE(QApplication::focusWidget(), bar());
}

void TstBatch::runFromTheKeyboardOnly()
{
    showActive();
    QTest::keyClick(go(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), bar());
    // Tab goes top to bottom and passes the disabled Cancel by.
    QTest::keyClick(bar(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), go());
    QTest::keyClick(go(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bar());

    // End then Home lands on 1 whatever the start, and two Right steps then make 3.
    QTest::keyClick(bar(), Qt::Key_End);
    QTest::keyClick(bar(), Qt::Key_Home);
    QTest::keyClick(bar(), Qt::Key_Right);
    QTest::keyClick(bar(), Qt::Key_Right);
    QCOMPARE(numberText(), QStringLiteral("Number of matches to generate: 3"));
    QTest::keyClick(bar(), Qt::Key_Tab);
    QTest::keyClick(go(), Qt::Key_Space);

    QCOMPARE(countText(), QStringLiteral("3 matches generated!"));
    QCOMPARE(m_main->engine().history().lines().size(), 3);
    QVERIFY(!m_batch->isVisible());

    // Opened again, the window is on GO!! once more.
    showActive();
    QCOMPARE(QApplication::focusWidget(), go());
}

QTEST_MAIN(TstBatch)
#include "BatchTests.moc"
