// The main window's match generator and charset preparation, driven through the real
// window with a scripted random source and scripted dialogs.
#include "ScriptedPrompter.h"
#include "ScriptedRandomSource.h"
#include "app/FrmTX5.h"
#include "databank/CharsetBuilder.h"
#include "databank/FrmBioBank.h"
#include "databank/FrmDatabankEditor.h"
#include "databank/frmSelektor.h"
#include "match/CharsetCheck.h"
#include "match/CheatConsole.h"
#include "match/MatchCard.h"
#include "match/MatchEngine.h"
#include "match/MatchSession.h"
#include "platform/DataPaths.h"
#include "platform/PictureStore.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include "MainWindowRig.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/resource.h>

namespace
{
// The parameters: three digit draws, with 10 showing the 0 picture and reading as 0 in the
// percent; a pick and a charset size for each side; and a status choice. Status 0 shows the
// statistics hint, 1 the best match and 2 the worst, as statusChoice shows. One match takes six
// draws, as digitsAndPercent counts.
QList<double> matchDraws(int d1, int d2, int d3, qsizetype pick1, qsizetype n1, qsizetype pick2, qsizetype n2,
                         int status = 0)
{
    return ScriptedRandomSource::matchDraws(d1, d2, d3, pick1, n1, pick2, n2, status);
}
using Rig = MainWindowRig;
using TestFiles::readAll;

// Types as the user does: into the focused control, or the window when none has focus.
void typeKeys(FrmTX5& w, const QString& text)
{
    // When the focus is in another window, or nowhere, the keys go to the main window itself,
    // where its handlers still see them.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &w)
        target = &w;
    QTest::keyClicks(target, text);
}

// Works only once cheat mode is on. The LblStatus click makes the console wait, the code is typed,
// and CmdCheatEnable submits it.
void enterCode(Rig& rig, const QString& code)
{
    QTest::mouseClick(rig.control(QStringLiteral("LblStatus")), Qt::LeftButton);
    typeKeys(*rig.window, code);
    rig.control<QAbstractButton>(QStringLiteral("CmdCheatEnable"))->click();
}

// The selector of the rig's window with the four-character databank loaded.
frmSelektor* selectorWithSmallDatabank(Rig& rig)
{
    // The click creates the selector. The answer is queued before CmdLoadDb_Click so that its file
    // dialog returns the fixture's path.
    rig.control<QAbstractButton>(QStringLiteral("CmdSelectChars"))->click();
    frmSelektor* sel = rig.window->existingSelector();
    rig.prompter.answer(QStringLiteral(TANDEMIX_FIXTURES "/match/small.db"));
    sel->CmdLoadDb_Click();
    return sel;
}

void selectSet(frmSelektor* sel, CharsetSide side, int row)
{
    QListView* sets = sel->setList(side);
    // Select adds the row to the selection without clearing the rows already selected.
    sets->selectionModel()->select(sets->model()->index(row, 0), QItemSelectionModel::Select);
}

// What LblPercent draws is the whole text: its font's real width fits the label.
void checkPercentFits(QLabel* label)
{
    // The width that the label's own font needs for the whole text. It is compared with
    // contentsRect, so frame and margins do not count as room.
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
    QVERIFY2(needed <= label->contentsRect().width(),
             qPrintable(QStringLiteral("\"%1\" needs %2 px of %3").arg(label->text()).arg(needed).arg(label->width())));
}

void writeJpeg(const QString& path, Qt::GlobalColor colour)
{
    // A solid 8×8 picture. JPEG alters colours slightly, which is why the checks use closeTo.
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(colour);
    QVERIFY(img.save(path, "JPG"));
}

// Near enough for a JPEG's colours.
bool closeTo(QRgb a, QColor b)
{
    // Each channel must lie within 39 of the expected value. Pure red (255, 0, 0) read back as
    // (230, 20, 15) still matches.
    return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40 &&
           std::abs(qBlue(a) - b.blue()) < 40;
}

// How many pixels of the area are brighter than `red` in their red part, or not black at
// all (red = 0): lit segments, text, anything drawn.
int litPixels(const QImage& image, const QRect& area, int red = 0)
{
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // With a red threshold, only the red channel is tested: red = 160 counts (200, 0, 0)
            // but not (150, 255, 255). Without one, any non-black pixel counts, and the mask drops
            // alpha.
            lit += (red > 0 ? qRed(p) > red : (p & 0xFFFFFF) != 0) ? 1 : 0;
        }
    return lit;
}

MatchOutcome cardMatch(const QString& name1, const QString& name2, std::array<int, 3> digits = {3, 6, 10})
{
    MatchOutcome m;
    // The name and the shown text are the same, as they are when no cheat replaces the name.
    m.sides[CharsetSide::One].name = m.sides[CharsetSide::One].shown = name1;
    m.sides[CharsetSide::Two].name = m.sides[CharsetSide::Two].shown = name2;
    m.sides[CharsetSide::One].source = QStringLiteral("Grimm");
    m.sides[CharsetSide::Two].source = QStringLiteral("Wonderland");
    // The default {3, 6, 10} draws the digits 3, 6 and 0.
    m.digitPictures = digits;
    return m;
}

// The menu as a right-click on one of the window's controls opens it.
QMenu* openContextMenu(FrmTX5& w, const char* controlName)
{
    auto* control = w.findChild<QWidget*>(QLatin1String(controlName));
    // A Mouse-reason event at (2, 2) inside the control, as a right-click delivers.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &event);
    // The menu is looked up by object name among the window's children, whichever control opened
    // it.
    return w.findChild<QMenu*>(QStringLiteral("MnuMain"));
}

} // namespace

class TstMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Settings and saved files go to test folders, never the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void initialState();
    void makeLists_data();
    void makeLists();
    void makeListsErrorKeepsTable();
    void rebuildEmptiesTableKeepsHistory();
    void throughSelector();
    void selectAllBeforeQueuedOk();

    void digitsAndPercent_data();
    void digitsAndPercent();
    void bestAndWorst();
    void statusChoice_data();
    void statusChoice();
    void equalNamesRedraw();
    void cheatDigits_data();
    void cheatDigits();
    void cheatNames();
    void cheatTextEqualToEveryName();
    void detailsFromOwnCopy();
    void countsPast16Bits();
    void pictures();
    void sourceLayout_data();
    void sourceLayout();
    void bioOnDoubleClick();
    void bioOnDoubleClickSelectsInSelector();
    void closingClosesSelector();

    void cardLayout();
    void cardFallbackPicture();
    void cardElidesLongNames();
    void cardCutsNamesOfMarks();
    void cardFileName_data();
    void cardFileName();
    void cardFileNameOffered();
    void cardMenuBeforeAndAfterMatch();
    void cardSaveAndCopy();
    void cardSaveFailureNamesFile();
    void saveDialogsStartWhereUserCanWrite_data();
    void saveDialogsStartWhereUserCanWrite();

    void cheatConsoleThroughWindow();
    void keysReachFocusedControl();
    void keysThatTypeNothing_data();
    void keysThatTypeNothing();
    void dumpCaptionIsDrawn();
    void closingHint_data();
    void closingHint();
    void closingSettlesTheEditor_data();
    void closingSettlesTheEditor();
    void databankMadeInTheEditorDrawsMatches();
    void historyFile();
    void historyFileCancelled();
    void historyFileFailures_data();
    void historyFileFailures();
    void dumpAndSharedDialog();
    void clearKeepsTable();
    void historyLineMessage();
};

void TstMainWindow::initialState()
{
    Rig rig;
    FrmTX5& w = *rig.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Tandemix5.2 - The Next Iteration"));
    QCOMPARE(w.size(), QSize(820, 385));
    QCOMPARE(rig.text(QStringLiteral("LblChar1")), QStringLiteral("Tandemix5.2: The Next  Iteration!"));
    QCOMPARE(rig.text(QStringLiteral("LblChar2a")), QStringLiteral("Press the Select Charsets button!"));
    QCOMPARE(w.status(), QStringLiteral("Welcome to Tandemix 5.   All systems go!"));
    QCOMPARE(rig.text(QStringLiteral("LblStatus2")), w.status());
    QCOMPARE(rig.text(QStringLiteral("LblHistoryStat")), QStringLiteral("History!! -- Currently empty"));
    QCOMPARE(rig.text(QStringLiteral("LblPercent")), QStringLiteral("   %"));
    for (const char* name : {"Generate", "CmdBatch", "CmdShowStat", "CmdDatabank", "ChkWrite"})
        QVERIFY2(!rig.enabled(QLatin1String(name)), name);
    QVERIFY(rig.enabled(QStringLiteral("CmdSelectChars")));
    QVERIFY(rig.control(QStringLiteral("CmdCheatEnable"))->isHidden());
    QVERIFY(rig.control(QStringLiteral("CmdDump"))->isHidden());
    QCOMPARE(rig.control(QStringLiteral("Generate"))->geometry(), QRect(224, 256, 233, 49));
    QCOMPARE(rig.control(QStringLiteral("LstHistory"))->geometry(), QRect(456, 328, 361, 56));
    // Picture buttons carry their words for screen readers and tooltips.
    QCOMPARE(rig.control(QStringLiteral("Generate"))->accessibleName(), QStringLiteral("Generate!!"));
    // A picture button has its icon, while the accessible name carries the words the picture
    // shows.
    QVERIFY(!rig.control<QAbstractButton>(QStringLiteral("Generate"))->icon().isNull());
    QCOMPARE(w.engine().session().bestMatchText(), MatchSession::notEnoughMatchesText());
    // The worst percent starts at 100, so the first match always becomes the worst.
    QCOMPARE(w.engine().session().worstPercent(), 100.0f);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(w.shownDigit(k), 11);
}

void TstMainWindow::makeLists_data()
{
    QTest::addColumn<QStringList>("names1");
    QTest::addColumn<QStringList>("names2");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("status");
    // Fewer than three names in all is checked before an empty side. Two names spread over both
    // sides still read "Too few".
    const QString tooFew = QStringLiteral("ERROR>> Too few characters!!  Try again!");
    QTest::newRow("both empty") << QStringList{} << QStringList{} << false << tooFew;
    QTest::newRow("one and one") << QStringList{QStringLiteral("A")} << QStringList{QStringLiteral("B")} << false
                                 << tooFew;
    QTest::newRow("two and none") << QStringList{QStringLiteral("A"), QStringLiteral("B")} << QStringList{} << false
                                  << tooFew;
    QTest::newRow("set 1 empty") << QStringList{}
                                 << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")} << false
                                 << "ERROR>> Charset1 is empty!  Try again.";
    QTest::newRow("set 2 empty") << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}
                                 << QStringList{} << false << "ERROR>> Charset2 is empty!  Try again!";
    // Three names with at least one on each side is the smallest case that is ready.
    QTest::newRow("two and one") << QStringList{QStringLiteral("A"), QStringLiteral("B")}
                                 << QStringList{QStringLiteral("C")} << true << "Ready to go!  Press 'GENERATE' now!";
    // With one name everywhere, every pair would match a name with itself, so the lists are
    // refused. A repeated name is fine while set 2 offers another.
    QTest::newRow("one name everywhere") << QStringList{QStringLiteral("A"), QStringLiteral("A")}
                                         << QStringList{QStringLiteral("A")} << false
                                         << CharsetCheck::statusText(CharsetCheck::Outcome::NoTwoNames);
    QTest::newRow("same name set 1, other set 2")
        << QStringList{QStringLiteral("A"), QStringLiteral("A")} << QStringList{QStringLiteral("B")} << true
        << "Ready to go!  Press 'GENERATE' now!";
}

void TstMainWindow::makeLists()
{
    QFETCH(QStringList, names1);
    QFETCH(QStringList, names2);
    QFETCH(bool, ready);
    QFETCH(QString, status);
    Rig rig;
    const Charset c1 = Charset::fromLines(names1), c2 = Charset::fromLines(names2);
    rig.window->MakeLists(c1, c2);
    QCOMPARE(rig.window->status(), status);
    QCOMPARE(rig.text(QStringLiteral("LblStatus2")), status);
    // The "ERROR>> " prefix appears exactly when the lists are not ready.
    QVERIFY(status.startsWith(QLatin1String("ERROR>> ")) != ready);
    // The count labels show both sizes even when the lists are refused.
    QCOMPARE(rig.text(QStringLiteral("LblChar1")), QStringLiteral("Number of Set 1 characters: %1").arg(names1.size()));
    QCOMPARE(rig.text(QStringLiteral("LblChar2a")),
             QStringLiteral("Number of Set 2 characters: %1").arg(names2.size()));
    // The engine keeps charset 1 as given, even when the lists are refused.
    QCOMPARE(rig.window->engine().set1Count(), names1.size());
    for (const char* name : {"Generate", "CmdBatch", "CmdShowStat"})
        QVERIFY2(rig.enabled(QLatin1String(name)) == ready, name);
    // The statistics table is rebuilt only for lists that are ready. Otherwise it stays empty
    // here, as the rig has made no match.
    QCOMPARE(rig.window->engine().statTable().set1Count(), ready ? names1.size() : 0);
    QCOMPARE(rig.window->engine().statTable().set2Count(), ready ? names2.size() : 0);
    if (ready) {
        // The table has set-1 names down column 0 from row 1, and set-2 names across row 0 from
        // column 1. With two set-1 names, row 2 holds the last one.
        QCOMPARE(rig.window->engine().statTable().cellText(names1.size(), 0, StatTable::Layer::Percent), names1.last());
        QCOMPARE(rig.window->engine().statTable().cellText(0, 1, StatTable::Layer::Count), names2.first());
    }
}

void TstMainWindow::makeListsErrorKeepsTable()
{
    Rig rig;
    rig.standardCharsets();
    rig.match(matchDraws(5, 5, 5, 0, 2, 1, 2));
    // Refusing the lists empties the engine's charset 1 but leaves the table from the earlier
    // match alone.
    rig.window->MakeLists(charsetOf({}), charsetOf({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}));
    QCOMPARE(rig.window->engine().set1Count(), 0);
    const StatTable t = rig.window->engine().statTable();
    QCOMPARE(t.set1Count(), 2);
    // Picks 0 and 1 from the match land in the 1-based cell (1, 2), which counted one match.
    QCOMPARE(t.pair(1, 2)->count, 1);
    // Nothing can be drawn from an empty charset, even if someone calls the routine anyway.
    rig.window->Generate_Click();
    QCOMPARE(rig.window->engine().session().matchCount(), 1);
}

void TstMainWindow::rebuildEmptiesTableKeepsHistory()
{
    Rig rig;
    rig.standardCharsets();
    rig.match(matchDraws(5, 5, 5, 0, 2, 1, 2));
    // Preparing charsets a second time with valid lists rebuilds the table empty, while the match
    // count and history stay.
    rig.standardCharsets();
    QVERIFY(!rig.window->engine().statTable().pair(1, 2));
    QCOMPARE(rig.window->engine().session().matchCount(), 1);
    QCOMPARE(rig.window->engine().history().lines().size(), 1);
}

void TstMainWindow::throughSelector()
{
    Rig rig;
    FrmTX5& w = *rig.window;
    rig.control<QAbstractButton>(QStringLiteral("CmdSelectChars"))->click();
    QCOMPARE(w.status(), QStringLiteral("Select Charsets..."));
    frmSelektor* sel = w.existingSelector();
    QVERIFY(sel && sel->isVisible());
    rig.prompter.answer(QStringLiteral(TANDEMIX_FIXTURES "/match/small.db"));
    sel->CmdLoadDb_Click();
    QVERIFY(rig.enabled(QStringLiteral("CmdDatabank")));
    auto* set1 = sel->findChild<QListView*>(QStringLiteral("LstSet1"));
    auto* set2 = sel->findChild<QListView*>(QStringLiteral("LstSet2"));
    QVERIFY(set1 && set2);
    // Set 0 holds Ann-Marie O'Neil and Bob, and set 1 holds Cruella and Dracula, as the names
    // checked below show.
    set1->selectionModel()->select(set1->model()->index(0, 0), QItemSelectionModel::Select);
    set2->selectionModel()->select(set2->model()->index(1, 0), QItemSelectionModel::Select);
    sel->CmdClose_Click();
    QVERIFY(!sel->isVisible());
    QCOMPARE(w.status(), QStringLiteral("Ready to go!  Press 'GENERATE' now!"));
    QCOMPARE(w.engine().charset(CharsetSide::One).names(),
             (QStringList{QStringLiteral("Ann-Marie O'Neil"), QStringLiteral("Bob")}));
    QCOMPARE(w.engine().charset(CharsetSide::Two).names(),
             (QStringList{QStringLiteral("Cruella"), QStringLiteral("Dracula")}));

    // Decided: the window keeps its own copy. Changing the sets in the selector without OK
    // leaves the drawn name with its own details.
    set1->selectionModel()->clearSelection();
    set1->selectionModel()->select(set1->model()->index(1, 0), QItemSelectionModel::Select);
    // Set 1 in list one makes the selector's charset start with Cruella, but without OK the window
    // still draws from Ann-Marie O'Neil and Bob.
    QCOMPARE(sel->charset(CharsetSide::One).names().first(), QStringLiteral("Cruella"));
    // Pick 1 of 2 from the window's own copy is Bob, with Bob's source and gender.
    rig.match(matchDraws(1, 2, 3, 1, 2, 0, 2));
    QCOMPARE(rig.text(QStringLiteral("LblChar1")), QStringLiteral("Bob"));
    QCOMPARE(rig.text(QStringLiteral("LblSrc1")), QStringLiteral("Source Bob"));
    QCOMPARE(rig.text(QStringLiteral("LblGender1")), QStringLiteral("MALE"));
    QCOMPARE(rig.text(QStringLiteral("LblSrc2")), QStringLiteral("Source Cruella"));
}

void TstMainWindow::selectAllBeforeQueuedOk()
{
    Rig rig;
    frmSelektor* sel = selectorWithSmallDatabank(rig);
    selectSet(sel, CharsetSide::One, 0);
    selectSet(sel, CharsetSide::Two, 1);
    QCOMPARE(sel->charset(CharsetSide::One).size(), 2);
    // A click on OK! that is already waiting when Select ALL runs.
    auto* ok = sel->findChild<QPushButton*>(QStringLiteral("CmdClose"));
    const QPointF at = QRectF(ok->rect()).center();
    // The press carries LeftButton among its held buttons and the release none, as a real click
    // reports. Posted, both wait in the queue behind the Select ALL click.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            ok, new QMouseEvent(type, at, ok->mapToGlobal(at), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    // Select ALL runs synchronously, before the queued click reaches OK!.
    sel->findChild<QPushButton*>(QStringLiteral("CmdAll1"))->click();
    // QTRY spins the event loop, delivering the queued press and release.
    QTRY_VERIFY(!sel->isVisible());
    // The main window took the charset the selector shows: all four names.
    QCOMPARE(sel->charset(CharsetSide::One).size(), 4);
    QCOMPARE(rig.window->engine().charset(CharsetSide::One).names(), sel->charset(CharsetSide::One).names());
    QCOMPARE(rig.text(QStringLiteral("LblChar1")), QStringLiteral("Number of Set 1 characters: 4"));
}

void TstMainWindow::digitsAndPercent_data()
{
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<QList<int>>("pictures");
    QTest::addColumn<QString>("tail");
    // A drawn 0 (10) in front is dropped from the text: 10, 7, 3 reads 7.3%, and 4, 10, 10 reads
    // 40%, not 40.0%.
    QTest::newRow("0 7 3") << QList<int>{10, 7, 3} << QList<int>{10, 7, 3} << " = 7.3%";
    QTest::newRow("4 0 0") << QList<int>{4, 10, 10} << QList<int>{4, 10, 10} << " = 40%";
    QTest::newRow("0 0 0") << QList<int>{10, 10, 10} << QList<int>{10, 10, 10} << " = 0%";
    QTest::newRow("0 0 5") << QList<int>{10, 10, 5} << QList<int>{10, 10, 5} << " = 0.5%";
    QTest::newRow("9 9 9") << QList<int>{9, 9, 9} << QList<int>{9, 9, 9} << " = 99.9%";
}

void TstMainWindow::digitsAndPercent()
{
    QFETCH(QList<int>, digits);
    QFETCH(QList<int>, pictures);
    QFETCH(QString, tail);
    Rig rig;
    rig.standardCharsets();
    // Picks 1 of 2 and 0 of 2 from the standard charsets give Bob × Cruella.
    rig.match(matchDraws(digits[0], digits[1], digits[2], 1, 2, 0, 2));
    FrmTX5& w = *rig.window;
    for (int k = 0; k < 3; ++k)
        QCOMPARE(w.shownDigit(k), pictures[k]);
    QCOMPARE(w.engine().history().lines(), QStringList{QStringLiteral("Bob × Cruella") + tail});
    QCOMPARE(rig.text(QStringLiteral("LblChar1")), QStringLiteral("Bob"));
    QCOMPARE(rig.text(QStringLiteral("LblChar1a")), QStringLiteral("Bob"));
    QCOMPARE(rig.text(QStringLiteral("LblChar2a")), QStringLiteral("Cruella"));
    QCOMPARE(rig.text(QStringLiteral("LblHistoryStat")), QStringLiteral("History!! -- Item Count: 1"));
    QVERIFY(rig.enabled(QStringLiteral("ChkWrite")));
    QCOMPARE(rig.text(QStringLiteral("LblGender1")), QStringLiteral("MALE"));
    QCOMPARE(rig.text(QStringLiteral("LblGender2")), QStringLiteral("FEMALE"));
    QCOMPARE(rig.text(QStringLiteral("LblSrc2")), QStringLiteral("Source Cruella"));
    QCOMPARE(w.engine().pick(CharsetSide::One), 1);
    QCOMPARE(w.engine().pick(CharsetSide::Two), 0);
    // Six draws: three digits, two picks and the status choice.
    QCOMPARE(rig.random.drawn(), 6);
    auto* view = rig.control<QTableView>(QStringLiteral("LstHistory"));
    // The list shows new lines a moment later, together.
    QTRY_COMPARE(view->model()->rowCount(), 1);
    QCOMPARE(view->model()->index(0, 0).data().toString(), w.engine().history().lines().first());
}

void TstMainWindow::bestAndWorst()
{
    Rig rig;
    rig.standardCharsets();
    // A first match at 0% with status 1: the best text still says there are not enough matches,
    // and the status shows that text.
    rig.match(matchDraws(10, 10, 10, 0, 2, 0, 2, 1));
    QCOMPARE(rig.window->engine().session().worstMatchText(), QStringLiteral("Worst Match So Far: Ann × Cruella = 0%"));
    QCOMPARE(rig.window->engine().session().bestMatchText(), MatchSession::notEnoughMatchesText());
    QCOMPARE(rig.window->status(), MatchSession::notEnoughMatchesText());
    // Digits 4, 2, 10 read 42%. Bob × Dracula becomes the best, and status 1 shows it.
    rig.match(matchDraws(4, 2, 10, 1, 2, 1, 2, 1));
    QCOMPARE(rig.window->status(), QStringLiteral("Best Match So Far: Bob × Dracula = 42%"));
    rig.match(matchDraws(4, 2, 10, 0, 2, 1, 2, 1)); // equal: the earlier best stays
    QCOMPARE(rig.window->engine().session().bestMatchText(), QStringLiteral("Best Match So Far: Bob × Dracula = 42%"));
}

void TstMainWindow::statusChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("status");
    QTest::newRow("hint") << 0 << MatchSession::statisticsHint();
    QTest::newRow("best") << 1 << "Best Match So Far: Ann × Dracula = 12.3%";
    QTest::newRow("worst") << 2 << "Worst Match So Far: Ann × Dracula = 12.3%";
}

void TstMainWindow::statusChoice()
{
    QFETCH(int, choice);
    QFETCH(QString, status);
    Rig rig;
    rig.standardCharsets();
    // One match is both best and worst, so the best and worst rows show the same pair.
    rig.match(matchDraws(1, 2, 3, 0, 2, 1, 2, choice));
    QCOMPARE(rig.window->status(), status);
    QCOMPARE(rig.text(QStringLiteral("LblStatus2")), status);
}

void TstMainWindow::equalNamesRedraw()
{
    Rig rig;
    rig.window->MakeLists(charsetOf({QStringLiteral("Ann|||F"), QStringLiteral("Bob|||M")}),
                          charsetOf({QStringLiteral("Ann|||F"), QStringLiteral("Cy|||M")}));
    // The first script pairs Ann with Ann (index 0 on both sides), which is drawn again from
    // scratch with the second script. Twelve draws in all, and only the second match is recorded.
    rig.match(matchDraws(9, 9, 9, 0, 2, 0, 2, 1) + matchDraws(1, 2, 3, 1, 2, 0, 2, 2));
    FrmTX5& w = *rig.window;
    QCOMPARE(rig.random.drawn(), 12);
    QCOMPARE(w.engine().history().lines(), QStringList{QStringLiteral("Bob × Ann = 12.3%")});
    QCOMPARE(w.engine().session().matchCount(), 1);
    QCOMPARE(w.engine().statTable().matchedPairs(), 1);
    // The rejected Ann × Ann pair left no cell in the table.
    QVERIFY(!w.engine().statTable().pair(1, 1));
    QCOMPARE(w.engine().session().bestMatchText(), QStringLiteral("Best Match So Far: Bob × Ann = 12.3%"));
    QCOMPARE(w.status(), QStringLiteral("Worst Match So Far: Bob × Ann = 12.3%"));
    // The last digit picture is the second draw's 3, not the first's 9.
    QCOMPARE(w.shownDigit(2), 3);
}

void TstMainWindow::cheatDigits_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QList<int>>("pictures");
    QTest::newRow("flag 0 reads 0 0 1") << QList<int>{0} << QList<int>{10, 10, 1};
    QTest::newRow("flag 1 reads 9 9 9") << QList<int>{1} << QList<int>{9, 9, 9};
    QTest::newRow("flag 1 wins") << QList<int>{0, 1} << QList<int>{9, 9, 9};
    QTest::newRow("flags 6 and 7 show nothing") << QList<int>{6, 7} << QList<int>{5, 6, 7};
}

void TstMainWindow::cheatDigits()
{
    QFETCH(QList<int>, flags);
    QFETCH(QList<int>, pictures);
    Rig rig;
    rig.standardCharsets();
    // The integers from the data rows are cast to CheatFlag as they stand. Several flags can be
    // set before one match.
    for (int f : flags)
        rig.window->setCheatFlag(static_cast<CheatFlag>(f));
    // Digits 5, 6, 7 read 56.7%. Rows with flags 0 or 1 show other pictures, while the history,
    // table and status below keep the drawn 56.7%.
    rig.match(matchDraws(5, 6, 7, 0, 2, 0, 2, 2));
    for (int k = 0; k < 3; ++k)
        QCOMPARE(rig.window->shownDigit(k), pictures[k]);
    // What is recorded is what was drawn.
    QCOMPARE(rig.window->engine().history().lines().constLast(), QStringLiteral("Ann × Cruella = 56.7%"));
    QCOMPARE(rig.window->engine().statTable().pair(1, 1)->percent, 56.7);
    QCOMPARE(rig.window->status(), QStringLiteral("Worst Match So Far: Ann × Cruella = 56.7%"));
}

void TstMainWindow::cheatNames()
{
    Rig rig;
    rig.standardCharsets();
    rig.window->setCheatFlag(CheatFlag::NameQuillfeather);
    rig.window->setCheatFlag(CheatFlag::NameTidewhistle);
    // Picks 1 of 2 on both sides give Bob × Dracula. With both name flags set, Bob's labels show
    // Tidewhistle's text.
    rig.match(matchDraws(1, 1, 1, 1, 2, 1, 2));
    QCOMPARE(rig.text(QStringLiteral("LblChar1")), QStringLiteral(" Tidewhistle!"));
    QCOMPARE(rig.text(QStringLiteral("LblChar1a")), QStringLiteral(" Tidewhistle!"));
    // The history and the source keep the drawn character's real details.
    QCOMPARE(rig.window->engine().history().lines().constLast(), QStringLiteral("Bob × Dracula = 11.1%"));
    QCOMPARE(rig.text(QStringLiteral("LblSrc1")), QStringLiteral("Source Bob"));
}

void TstMainWindow::cheatTextEqualToEveryName()
{
    // The shown cheat text equals every Charset 2 name: the match still finishes.
    Rig rig;
    rig.window->MakeLists(charsetOf({QStringLiteral("Ann|||F"), QStringLiteral("Bob|||M")}),
                          charsetOf({QStringLiteral(" Lanternfox!|||M")}));
    rig.window->setCheatFlag(CheatFlag::NameLanternfox);
    // Six draws, as for any match: the cheat text equal to the only set-2 name starts no redraw,
    // unlike the equal names in equalNamesRedraw.
    rig.match(matchDraws(1, 2, 3, 0, 2, 0, 1));
    QCOMPARE(rig.window->engine().session().matchCount(), 1);
    QCOMPARE(rig.random.drawn(), 6);
    QCOMPARE(rig.text(QStringLiteral("LblChar1")), rig.text(QStringLiteral("LblChar2")));
    QCOMPARE(rig.window->engine().history().lines().constLast(), QStringLiteral("Ann ×  Lanternfox! = 12.3%"));
}

void TstMainWindow::detailsFromOwnCopy()
{
    // Changing the selector's lists after OK must not pair a name with other details.
    Rig rig;
    Charset c1 = charsetOf({QStringLiteral("Ann|bio|Source Ann|F"), QStringLiteral("Bob|bio|Source Bob|M")});
    const Charset c2 = charsetOf({QStringLiteral("Cy|bio|Source Cy|M"), QStringLiteral("Di|bio|Source Di|F")});
    rig.window->MakeLists(c1, c2);
    // Reassigning c1 after MakeLists must not reach the window, which keeps its own copy.
    c1 = charsetOf({QStringLiteral("Zed|bio|Source Zed|M")});
    rig.match(matchDraws(1, 2, 3, 0, 2, 1, 2));
    QCOMPARE(rig.text(QStringLiteral("LblChar1")), QStringLiteral("Ann"));
    QCOMPARE(rig.text(QStringLiteral("LblSrc1")), QStringLiteral("Source Ann"));
    QCOMPARE(rig.text(QStringLiteral("LblGender1")), QStringLiteral("FEMALE"));
}

void TstMainWindow::countsPast16Bits()
{
    Rig rig;
    rig.window->MakeLists(charsetOf({QStringLiteral("Ann|||F")}),
                          charsetOf({QStringLiteral("Bob|||M"), QStringLiteral("Cy|||M")}));
    // The scripted source repeats its last value: every match is the same pair.
    rig.random.push(0.1);
    // 32769 is one past the largest signed 16-bit value, 32767. Counts and the label must go past
    // it.
    const int n = 32769;
    for (int i = 0; i < n; ++i)
        rig.window->Generate_Click();
    QCOMPARE(rig.window->engine().session().matchCount(), n);
    // Every match picks the only set-1 name and the same set-2 name, so cell (1, 1) counts all of
    // them.
    QCOMPARE(rig.window->engine().statTable().pair(1, 1)->count, n);
    QCOMPARE(rig.text(QStringLiteral("LblHistoryStat")), QStringLiteral("History!! -- Item Count: 32769"));
    // The view takes a moment to show all 32769 lines, so the row count is awaited.
    QTRY_COMPARE(rig.control<QTableView>(QStringLiteral("LstHistory"))->model()->rowCount(), n);
}

void TstMainWindow::pictures()
{
    Rig rig;
    const QString dir = rig.images.path();
    writeJpeg(dir + QStringLiteral("/noimage.jpg"), Qt::gray);
    writeJpeg(dir + QStringLiteral("/ann.JPG"), Qt::red); // letter case does not matter
    writeJpeg(dir + QStringLiteral("/CRUELLA.jpg"), Qt::green);
    QFile corrupt(dir + QStringLiteral("/DRACULA.jpg"));
    QVERIFY(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("this is not a picture at all");
    corrupt.close();
    // The charsets are prepared after the pictures are written into the folder.
    rig.standardCharsets();

    rig.match(matchDraws(1, 2, 3, 0, 2, 0, 2));
    // ann.JPG is found for Ann, and CRUELLA.jpg for Cruella. Letter case differs both ways.
    QCOMPARE(rig.window->characterPicture(CharsetSide::One), dir + QStringLiteral("/ann.JPG"));
    QCOMPARE(rig.window->characterPicture(CharsetSide::Two), dir + QStringLiteral("/CRUELLA.jpg"));
    const QImage before = rig.control<QLabel>(QStringLiteral("imgChar11"))->pixmap().toImage();
    QVERIFY(!before.isNull());

    // Bob has no picture: the fallback. Dracula's is corrupt: Cruella's stays.
    rig.match(matchDraws(1, 2, 3, 1, 2, 1, 2));
    QCOMPARE(rig.window->characterPicture(CharsetSide::One), dir + QStringLiteral("/noimage.jpg"));
    // Dracula's file does not decode, so the window keeps Cruella's path and picture instead of
    // showing the fallback.
    QCOMPARE(rig.window->characterPicture(CharsetSide::Two), dir + QStringLiteral("/CRUELLA.jpg"));
    QCOMPARE(rig.control<QLabel>(QStringLiteral("imgChar11"))->pixmap().toImage(), before);
    QCOMPARE(rig.window->engine().session().matchCount(), 2);
}

void TstMainWindow::sourceLayout_data()
{
    // Words too wide to share a line of either label: one line per word.
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("cut");
    // Twelve wide letters, too wide for two to share a line in either source label.
    const QString word = QStringLiteral("Mmmmmmmmmmmm");
    QTest::newRow("empty") << QString() << 1 << false;
    QTest::newRow("one line") << word << 1 << false;
    QTest::newRow("two lines") << QStringList(2, word).join(u' ') << 2 << false;
    QTest::newRow("three lines") << QStringList(3, word).join(u' ') << 3 << false;
    // Three lines fill the frame around the details: a fourth is cut off, with "…".
    QTest::newRow("four lines cut to three") << QStringList(4, word).join(u' ') << 3 << true;
    QTest::newRow("many lines cut to three") << QStringList(40, word).join(u' ') << 3 << true;
}

void TstMainWindow::sourceLayout()
{
    QFETCH(QString, source);
    QFETCH(int, lines);
    QFETCH(bool, cut);
    Rig rig;
    auto* src1 = rig.control<QLabel>(QStringLiteral("LblSrc1"));
    auto* src2 = rig.control<QLabel>(QStringLiteral("LblSrc2"));
    // A first match with a one-line text, then the text under test.
    rig.window->MakeLists(
        charsetOf({QStringLiteral("Ann|bio|x|F"), QStringLiteral("Bob|bio|") + source + QStringLiteral("|M")}),
        charsetOf({QStringLiteral("Cy|bio|x|M"), QStringLiteral("Di|bio|") + source + QStringLiteral("|F")}));
    // The first match's one-line text "x" gives the height of one line to compare with.
    rig.match(matchDraws(1, 2, 3, 0, 2, 0, 2));
    const int lineHeight = src1->height();
    // Picks 1 of 2 on both sides bring up Bob and Di, the characters carrying the text under test.
    rig.match(matchDraws(1, 2, 3, 1, 2, 1, 2));
    for (QLabel* src : {src1, src2}) {
        if (cut) {
            // The words that fit, then "…"; the tooltip and a screen reader have them all.
            QVERIFY2(src->text().endsWith(u'\u2026'), qPrintable(src->text()));
            QVERIFY(source.startsWith(src->text().chopped(1)));
            QVERIFY(src->toolTip().contains(source));
            QCOMPARE(QAccessible::queryAccessibleInterface(src)->text(QAccessible::Name), source);
        } else {
            QCOMPARE(src->text(), source);
            QVERIFY(src->toolTip().isEmpty());
        }
        // The label grows by whole lines, within 2 px.
        QVERIFY(qAbs(src->height() - lines * lineHeight) <= 2);
        // However many lines it has, the label stays centred on y = 114, within a pixel.
        QVERIFY(qAbs(src->y() + src->height() / 2 - 114) <= 1);
    }
    // Position and width are fixed, so long text grows downwards and never sideways.
    QCOMPARE(src1->x(), 117);
    QCOMPARE(src1->width(), 164);
    QCOMPARE(src2->x(), 600);
    QCOMPARE(src2->width(), 193);
}

void TstMainWindow::bioOnDoubleClick()
{
    Rig rig;
    FrmTX5& w = *rig.window;
    auto* name1 = rig.control<QLabel>(QStringLiteral("LblChar1"));
    auto* name2 = rig.control<QLabel>(QStringLiteral("LblChar2"));
    // Before any charsets: nothing, and no selector is made for it.
    QTest::mouseDClick(name1, Qt::LeftButton);
    // No selector exists yet, and the double-click must not make one.
    QVERIFY(!w.existingSelector());

    rig.standardCharsets();
    // Before any match, the name label belongs to charset 2's first character, Cruella.
    QTest::mouseDClick(name2, Qt::LeftButton); // before the first match: the first name
    QVERIFY(w.existingSelector() && w.existingSelector()->bioWindow());
    QCOMPARE(w.existingSelector()->bioWindow()->windowTitle(), QStringLiteral("All about Cruella"));
    // Deleting the bio lets the next check see the window that the next double-click opens.
    delete w.existingSelector()->bioWindow();

    // The shown name becomes cheat text, while the bio still belongs to the drawn Bob.
    w.setCheatFlag(CheatFlag::NameBrackenmoor); // the bio is the drawn character's, not the cheat text's
    rig.match(matchDraws(1, 2, 3, 1, 2, 1, 2));
    QTest::mouseDClick(name1, Qt::LeftButton);
    QCOMPARE(w.existingSelector()->bioWindow()->windowTitle(), QStringLiteral("All about Bob"));
    delete w.existingSelector()->bioWindow();

    // Rebuilt smaller: index 1 no longer fits Charset 2, so nothing opens.
    w.MakeLists(charsetOf({QStringLiteral("Ann|||F"), QStringLiteral("Bob|||M")}),
                charsetOf({QStringLiteral("Cy|||M")}));
    QTest::mouseDClick(name2, Qt::LeftButton);
    // The last match picked index 1 on side 2, which the new one-name charset 2 does not have, so
    // no bio opens.
    QVERIFY(!w.existingSelector()->bioWindow());
    // Charset 1 still has Bob at index 1, so his bio still opens.
    QTest::mouseDClick(name1, Qt::LeftButton);
    QCOMPARE(w.existingSelector()->bioWindow()->windowTitle(), QStringLiteral("All about Bob"));
}

void TstMainWindow::bioOnDoubleClickSelectsInSelector()
{
    Rig rig;
    frmSelektor* sel = selectorWithSmallDatabank(rig);
    selectSet(sel, CharsetSide::One, 0);
    selectSet(sel, CharsetSide::Two, 1);
    sel->CmdClose_Click();
    // Picks 1 of 2 and 0 of 2 give Bob × Cruella.
    rig.match(matchDraws(1, 2, 3, 1, 2, 0, 2));
    QListView* names1 = sel->nameList(CharsetSide::One);

    QTest::mouseDClick(rig.control(QStringLiteral("LblChar1")), Qt::LeftButton);
    // The selector's list now shows the drawn character, as its own double-click would.
    QCOMPARE(names1->currentIndex().row(), 1);
    QVERIFY(names1->selectionModel()->isSelected(names1->currentIndex()));
    // LstBoxie, CharNum and UseSet2 take the values the selector's own double-click on Bob would
    // set.
    QCOMPARE(sel->LstBoxie, names1);
    QCOMPARE(sel->CharNum, 1);
    QCOMPARE(sel->UseSet2, 0);
    QCOMPARE(sel->bioWindow()->windowTitle(), QStringLiteral("All about Bob"));
    delete sel->bioWindow();

    QTest::mouseDClick(rig.control(QStringLiteral("LblChar2")), Qt::LeftButton);
    QCOMPARE(sel->nameList(CharsetSide::Two)->currentIndex().row(), 0);
    QCOMPARE(sel->UseSet2, 1);
    QCOMPARE(sel->bioWindow()->windowTitle(), QStringLiteral("All about Cruella"));
    delete sel->bioWindow();

    // The selector's list emptied since the match: it holds no row 1, and the bio is still
    // the drawn character's, from the window's own copy.
    sel->findChild<QPushButton*>(QStringLiteral("CmdNone1"))->click();
    QTest::mouseDClick(rig.control(QStringLiteral("LblChar1")), Qt::LeftButton);
    QVERIFY(!names1->selectionModel()->hasSelection());
    // With no row to select, CharNum is -1, while the bio still comes from the window's own copy.
    QCOMPARE(sel->CharNum, -1);
    QCOMPARE(sel->bioWindow()->windowTitle(), QStringLiteral("All about Bob"));
    QVERIFY(
        sel->bioWindow()->findChild<QLabel*>(QStringLiteral("LblBio"))->text().contains(QStringLiteral("A builder.")));
}

void TstMainWindow::closingClosesSelector()
{
    Rig rig;
    rig.window->show();
    rig.control<QAbstractButton>(QStringLiteral("CmdSelectChars"))->click();
    QPointer<frmSelektor> sel = rig.window->existingSelector();
    // OK! only hides the selector, so it is still there for the bio double-click and must go when
    // the program closes.
    sel->CmdClose_Click(); // hidden but loaded
    rig.standardCharsets();
    rig.match(matchDraws(1, 2, 3, 0, 2, 0, 2));
    QTest::mouseDClick(rig.control(QStringLiteral("LblChar1")), Qt::LeftButton);
    QPointer<QWidget> bio = sel->bioWindow();
    QVERIFY(bio);
    // 0.5 is the closing draw, and it shows no hint. Without it, the draw would come from whatever
    // the scripted source repeats.
    rig.random.push(0.5); // no closing hint
    QVERIFY(rig.window->close());
    // Closing the main window deletes the selector at once, so the QPointer is already null.
    QVERIFY(!sel);
    // The bio goes a moment later, so QTRY spins the event loop until it is gone.
    QTRY_VERIFY(!bio);
}

void TstMainWindow::cheatConsoleThroughWindow()
{
    Rig rig;
    FrmTX5& w = *rig.window;
    rig.standardCharsets();
    // Without the LblStatus click, the console is not waiting and the passcode changes nothing.
    typeKeys(w, QStringLiteral("quietLotus")); // no click first: ignored
    QCOMPARE(w.status(), QStringLiteral("Ready to go!  Press 'GENERATE' now!"));

    QTest::mouseClick(rig.control(QStringLiteral("LblStatus")), Qt::LeftButton);
    QVERIFY(!rig.control(QStringLiteral("CmdCheatEnable"))->isHidden());
    typeKeys(w, QStringLiteral("quietLotuz"));
    // Backspace removes the wrong last letter, and "s" completes the passcode.
    QTest::keyClick(&w, Qt::Key_Backspace);
    typeKeys(w, QStringLiteral("s"));
    // The status shows one asterisk per typed character: ten for the ten-letter passcode.
    QCOMPARE(rig.text(QStringLiteral("LblStatus2")),
             QStringLiteral("Preparing to enter Cheat mode.  Enter Cheat Passcode \n>>**********"));
    rig.control<QAbstractButton>(QStringLiteral("CmdCheatEnable"))->click();
    QCOMPARE(w.status(), QStringLiteral("\n  ACCESS GRANTED.\n .......CHEATER!"));
    QCOMPARE(rig.text(QStringLiteral("LblStatus3")), QStringLiteral("Status/CheatCenter"));

    enterCode(rig, QStringLiteral("LowTides"));
    enterCode(rig, QStringLiteral("GoldenThread"));
    // Each code answers with its own status. GoldenThread's is shown here, after LowTides was
    // entered.
    QCOMPARE(w.status(), QStringLiteral("GOLDENTHREAD! All matches at 99.9%"));
    QCOMPARE(rig.text(QStringLiteral("LblStatus2")), w.status());
    rig.match(matchDraws(1, 2, 3, 0, 2, 0, 2));
    // The pictures read 9 9 9, while the history below keeps the drawn 12.3%.
    QCOMPARE(QList<int>({w.shownDigit(0), w.shownDigit(1), w.shownDigit(2)}), QList<int>({9, 9, 9}));
    QCOMPARE(w.engine().history().lines().constLast(), QStringLiteral("Ann × Cruella = 12.3%"));

    enterCode(rig, QStringLiteral("FlyAwayz"));
    QVERIFY(!rig.control(QStringLiteral("CmdDump"))->isHidden());
    // The dump button lies below the designed area; the window makes room for it.
    QVERIFY(w.height() >= rig.control(QStringLiteral("CmdDump"))->geometry().bottom());

    enterCode(rig, QStringLiteral("StopTrick"));
    QCOMPARE(w.status(), QStringLiteral("   STOPTRICK!       Cheat mode       disabled !"));
    QVERIFY(rig.control(QStringLiteral("CmdCheatEnable"))->isHidden());
    QVERIFY(rig.control(QStringLiteral("CmdDump"))->isHidden());
    // Turning cheat mode off returns the window to its designed height of 385, taking the room
    // made for the dump button back.
    QCOMPARE(w.height(), 385);
    QCOMPARE(rig.text(QStringLiteral("LblStatus3")), QStringLiteral("Status"));
    QVERIFY(!w.engine().cheatFlags().test(CheatFlag::DigitsHigh));
    // With cheat mode off and no click, typing no longer reaches the console, and the status
    // stays.
    typeKeys(w, QStringLiteral("abc"));
    QCOMPARE(w.status(), QStringLiteral("   STOPTRICK!       Cheat mode       disabled !"));
}

void TstMainWindow::keysReachFocusedControl()
{
    Rig rig;
    FrmTX5& w = *rig.window;
    rig.standardCharsets();
    rig.match(matchDraws(1, 2, 3, 0, 2, 0, 2));
    rig.match(matchDraws(4, 5, 6, 1, 2, 1, 2));
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* list = rig.control<QAbstractItemView>(QStringLiteral("LstHistory"));
    QTRY_COMPARE(list->model()->rowCount(), 2);
    list->setFocus(Qt::TabFocusReason);
    // Focusing the list by Tab makes row 0 current.
    QCOMPARE(list->currentIndex().row(), 0);
    QTest::mouseClick(rig.control(QStringLiteral("LblStatus")), Qt::LeftButton);
    // While the console waits, typed characters are its own: "b" does not take the list to
    // the line that starts with B.
    QTest::keyClicks(list, QStringLiteral("b c"));
    QCOMPARE(w.cheatConsole().cheatInput(), QStringLiteral("b c"));
    // The typed "b" would otherwise take the list to Bob's line, row 1.
    QCOMPARE(list->currentIndex().row(), 0);
    // Keys that type nothing still reach the list.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    QCOMPARE(w.cheatConsole().cheatInput(), QStringLiteral("b c"));
}

void TstMainWindow::keysThatTypeNothing_data()
{
    // A key and the text the keyboard gives with it.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    // Each key carries the text a keyboard gives with it, or none. The console must skip control
    // characters and keys without text.
    QTest::newRow("Delete") << int(Qt::Key_Delete) << QStringLiteral("\x7f");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QStringLiteral("\x1b");
    QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("\r");
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << QStringLiteral("\x01");
    QTest::newRow("Left") << int(Qt::Key_Left) << QString();
    QTest::newRow("Down") << int(Qt::Key_Down) << QString();
    QTest::newRow("Home") << int(Qt::Key_Home) << QString();
    QTest::newRow("End") << int(Qt::Key_End) << QString();
    QTest::newRow("F5") << int(Qt::Key_F5) << QString();
    QTest::newRow("Insert") << int(Qt::Key_Insert) << QString();
}

void TstMainWindow::keysThatTypeNothing()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    Rig rig;
    FrmTX5& w = *rig.window;
    QTest::mouseClick(rig.control(QStringLiteral("LblStatus")), Qt::LeftButton);
    // Seven letters of the passcode, so a stray character from the key would spoil it.
    typeKeys(w, QStringLiteral("quietLo"));
    const QString before = w.status();
    // sendKeyEvent lets the test set the key's text explicitly, as a real keyboard delivers it.
    QTest::sendKeyEvent(QTest::Click, &w, Qt::Key(key), text, Qt::NoModifier);
    QCOMPARE(w.status(), before);
    QCOMPARE(w.cheatConsole().cheatInput(), QStringLiteral("quietLo"));
    typeKeys(w, QStringLiteral("tus"));
    rig.control<QAbstractButton>(QStringLiteral("CmdCheatEnable"))->click();
    // "quietLo" and "tus" still make the whole passcode, so nothing slipped in between.
    QCOMPARE(w.status(), QStringLiteral("\n  ACCESS GRANTED.\n .......CHEATER!"));
}

void TstMainWindow::dumpCaptionIsDrawn()
{
    Rig rig;
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    QTest::mouseClick(rig.control(QStringLiteral("LblStatus")), Qt::LeftButton);
    typeKeys(*rig.window, QStringLiteral("quietLotus"));
    rig.control<QAbstractButton>(QStringLiteral("CmdCheatEnable"))->click();
    enterCode(rig, QStringLiteral("FlyAwayz"));
    auto* dump = rig.control<QAbstractButton>(QStringLiteral("CmdDump"));
    QVERIFY(dump->isVisible());
    // The caption shows in its colour on the black window, not black on black.
    const QColor caption = dump->palette().color(QPalette::ButtonText);
    // Magenta on the black window.
    QCOMPARE(caption, QColor(255, 0, 255));
    const QImage drawn = dump->grab().toImage();
    int captionPixels = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            // Antialiased text: strongly red and blue, little green.
            if (c.red() > 128 && c.blue() > 128 && c.green() < 100)
                ++captionPixels;
        }
    QVERIFY2(captionPixels > 20, qPrintable(QString::number(captionPixels)));
    // And it is whole: the wrapped caption fits inside the button.
    const auto* label = dump->findChild<QLabel*>(QStringLiteral("CmdDumpCaption"));
    QCOMPARE(label->text(), QStringLiteral("Dump statTable to File"));
    // The rectangle the wrapped caption needs, laid out inside the label the way it is drawn.
    const QRect needed =
        label->fontMetrics().boundingRect(label->rect(), Qt::AlignCenter | Qt::TextWordWrap, label->text());
    // The label must lie inside the button, and the wrapped text inside the label.
    QVERIFY2(dump->rect().contains(label->geometry()) && label->rect().contains(needed),
             qPrintable(QStringLiteral("%1x%2").arg(needed.width()).arg(needed.height())));
}

void TstMainWindow::closingHint_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("passcode"); // the setting; empty for none
    QTest::addColumn<bool>("shown");
    // Going by the row names, 0 and 0.000001 both draw 1, and 1/87000 (about 0.0000115) draws 2.
    // Only a draw of 1 shows the hint.
    QTest::newRow("draw of 1") << 0.0 << QString() << true;
    QTest::newRow("draw of 1, passcode from settings") << 0.000001 << "calmRiver" << true;
    QTest::newRow("draw of 2") << 1.0 / 87000 << QString() << false;
}

void TstMainWindow::closingHint()
{
    QFETCH(double, r);
    QFETCH(QString, passcode);
    QFETCH(bool, shown);
    // With the standard paths' test mode set in initTestCase, these settings stay out of the
    // user's own.
    QSettings settings(QStringLiteral("tandemix"), QStringLiteral("tandemix"));
    settings.setValue(QStringLiteral("cheat/passcode"), passcode);
    settings.sync();
    Rig rig;
    rig.random.push(r);
    QVERIFY(rig.window->close());
    // The setting is removed straight after the close, so no later test starts with it.
    settings.remove(QStringLiteral("cheat/passcode"));
    const auto messages = rig.prompter.messages();
    QCOMPARE(messages.size(), shown ? 1 : 0);
    if (shown) {
        QCOMPARE(messages.first().title, QStringLiteral("Tandemix"));
        // An empty setting leaves the default passcode in force, and the hint names it.
        const QString inForce = passcode.isEmpty() ? QStringLiteral("quietLotus") : passcode;
        QCOMPARE(messages.first().text, CheatConsole::closingHintText(inForce));
    }
}

void TstMainWindow::closingSettlesTheEditor_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save") << "Save" << true << true;
    QTest::newRow("Discard") << "Discard" << true << false;
    QTest::newRow("Cancel: the program stays") << "Cancel" << false << false;
}

// Closing the program while a databank has unsaved edits asks about them first; Cancel keeps
// the program, the editor and its changes.
void TstMainWindow::closingSettlesTheEditor()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    Rig rig(Rig::Show::Yes);
    const QString path = rig.work.filePath(QStringLiteral("bank.db"));
    QVERIFY(QFile::copy(QStringLiteral(TANDEMIX_FIXTURES "/match/small.db"), path));
    // The copy is made writable for the owner, as a copied fixture may carry read-only
    // permissions.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray before = TestFiles::readAll(path);
    rig.control<QAbstractButton>(QStringLiteral("CmdSelectChars"))->click();
    frmSelektor* sel = rig.window->existingSelector();
    rig.prompter.answer(path);
    sel->CmdLoadDb_Click();
    sel->EditDatabank_Click();
    QPointer<FrmDatabankEditor> editor = sel->editorWindow();
    QVERIFY(editor);
    // Removing a set leaves the editor's document modified, which is what makes closing ask.
    QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("CmdRemoveSet")), Qt::LeftButton);
    QVERIFY(editor->document().isModified());

    // 1.0 draws no closing hint, so the only question asked is the editor's.
    rig.random.push(1.0); // no closing hint
    rig.prompter.answer(answer);
    // Cancel makes close() return false. Save and Discard let it close.
    QCOMPARE(rig.window->close(), closed);
    QCOMPARE(rig.prompter.asked().constLast().text, QStringLiteral("Save the changes to bank.db before closing?"));
    QCOMPARE(rig.window->isVisible(), !closed);
    QCOMPARE(editor.isNull(), closed);
    if (!closed)
        QVERIFY(editor->isVisible() && editor->document().isModified());
    // The file changes only when the answer was Save.
    QCOMPARE(TestFiles::readAll(path) != before, saved);
}

// A databank of three sets made from nothing in the editor, with a portrait dropped on each
// character: saved, it is exactly the lines the format asks for, the selector has it loaded,
// and the next match draws from it, with the portraits dropped after the first match shown.
void TstMainWindow::databankMadeInTheEditorDrawsMatches()
{
    Rig rig(Rig::Show::Yes, nullptr, Rig::Pictures::Installed); // images/ beside the databank looked in
    rig.click(QStringLiteral("CmdSelectChars"));
    frmSelektor* sel = rig.window->existingSelector();
    sel->NewDatabank_Click();
    QPointer<FrmDatabankEditor> editor = sel->editorWindow();
    QVERIFY(editor);
    const auto click = [&editor](const char* name) {
        QTest::mouseClick(editor->findChild<QWidget*>(QLatin1String(name)), Qt::LeftButton);
    };
    const struct {
        QString set, name;
        const char* gender;
    } people[] = {{QStringLiteral("Sea"), QStringLiteral("Ann"), "OptFemale"},
                  {QStringLiteral("Land"), QStringLiteral("Bob"), "OptMale"},
                  {QStringLiteral("Air"), QStringLiteral("Cy"), "OptFemale"}};
    // For each person, the set's name is queued and the set added, then the character's name is
    // queued and the character added, then the gender option clicked. Each answer is queued before
    // the click that asks for it.
    for (const auto& p : people) {
        rig.prompter.answer(p.set);
        click("CmdAddSet");
        rig.prompter.answer(p.name);
        click("CmdAddCharacter");
        click(p.gender);
    }
    const QString path = rig.work.filePath(QStringLiteral("bank.db"));
    // The answer has no extension, and ".db" is added to it, as the path compared below shows.
    rig.prompter.answer(rig.work.filePath(QStringLiteral("bank")));
    click("CmdSave");
    // Lines end in CR LF, and bio and source stay empty between the bars.
    QCOMPARE(readAll(path), QByteArray("[Sea]\r\nAnn|||F\r\n[Land]\r\nBob|||M\r\n[Air]\r\nCy|||F\r\n"));

    rig.click(QStringLiteral("CmdAll1"));
    rig.click(QStringLiteral("CmdAll2"));
    rig.click(QStringLiteral("CmdClose"));
    // A first match, before there are portraits: the stand-in, after the folders were looked at.
    rig.match(matchDraws(1, 2, 3, 0, 3, 2, 3));
    QCOMPARE(QFileInfo(rig.window->characterPicture(CharsetSide::One)).fileName(), QStringLiteral("noimage.jpg"));

    QImage photo(QSize(300, 200), QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QString photoPath = rig.work.filePath(QStringLiteral("photo.png"));
    QVERIFY(photo.save(photoPath));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(photoPath)});
    auto* picture = editor->findChild<QWidget*>(QStringLiteral("PicCharacter"));
    for (int set = 0; set < 3; ++set) {
        // Each set has a single character, at index 0.
        editor->choose(set, 0);
        QDragEnterEvent enter(picture->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(picture, &enter);
        // The drop is delivered only after the drag enter has been accepted.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(picture->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(picture, &drop);
    }
    QVERIFY(rig.prompter.messages().isEmpty());
    // The drops leave no unsaved edits, and the portraits land in images/ as the listing below
    // shows.
    QVERIFY(!editor->isWindowModified());

    rig.match(matchDraws(1, 2, 3, 0, 3, 2, 3));
    const QString first = rig.text(QStringLiteral("LblChar1")), second = rig.text(QStringLiteral("LblChar2"));
    QCOMPARE(QStringList({first, second}), QStringList({QStringLiteral("Ann"), QStringLiteral("Cy")}));
    const QDir images(rig.work.filePath(QStringLiteral("images")));
    // Each portrait is written under the upper-cased name, with an @2x twin beside it.
    QCOMPARE(images.entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("ANN.jpg"), QStringLiteral("ANN@2x.jpg"), QStringLiteral("BOB.jpg"),
                          QStringLiteral("BOB@2x.jpg"), QStringLiteral("CY.jpg"), QStringLiteral("CY@2x.jpg")}));
    QCOMPARE(QFileInfo(rig.window->characterPicture(CharsetSide::One)).canonicalFilePath(),
             QFileInfo(images.filePath(QStringLiteral("ANN.jpg"))).canonicalFilePath());
    QCOMPARE(QFileInfo(rig.window->characterPicture(CharsetSide::Two)).fileName(), QStringLiteral("CY.jpg"));
}

void TstMainWindow::historyFile()
{
    Rig rig;
    rig.standardCharsets();
    rig.match(matchDraws(1, 2, 3, 0, 2, 0, 2));
    // Digits 4, 10, 10 read 40%, and 10, 10, 5 read 0.5%.
    rig.match(matchDraws(4, 10, 10, 1, 2, 1, 2));
    rig.match(matchDraws(10, 10, 5, 0, 2, 1, 2));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history"));
    // No extension in the answer: the dialog's default suffix "out" is added to it.
    rig.prompter.answer(path);
    auto* chk = rig.control<QAbstractButton>(QStringLiteral("ChkWrite"));
    chk->click();
    const auto asked = rig.prompter.asked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, QStringLiteral("Save CharTable"));
    QCOMPARE(asked.first().request.initialName, QStringLiteral("tandemix5.out"));
    QCOMPARE(asked.first().request.defaultSuffix, QStringLiteral("out"));
    QVERIFY(asked.first().request.filter.isEmpty());
    // Three lines in match order, each ending in CR LF, then one empty line.
    QCOMPARE(readAll(path + QStringLiteral(".out")),
             QByteArray("Ann \xd7 Cruella = 12.3%\r\nBob \xd7 Dracula = 40%\r\nAnn \xd7 Dracula = 0.5%\r\n\r\n"));
    QVERIFY(!chk->isChecked());
    QCOMPARE(rig.text(QStringLiteral("LblPercent")), QStringLiteral("Done"));
    checkPercentFits(rig.control<QLabel>(QStringLiteral("LblPercent")));
    // A width of 10 is where the progress bar ends.
    QCOMPARE(rig.control(QStringLiteral("ShpProgBar"))->width(), 10);
    QVERIFY(rig.prompter.messages().isEmpty());
}

void TstMainWindow::historyFileCancelled()
{
    Rig rig;
    rig.standardCharsets();
    rig.match(matchDraws(1, 2, 3, 0, 2, 0, 2));
    rig.prompter.cancel();
    auto* chk = rig.control<QAbstractButton>(QStringLiteral("ChkWrite"));
    chk->click();
    // A cancelled dialog leaves the check box cleared and still ends in "Done", having asked once.
    QVERIFY(!chk->isChecked());
    QCOMPARE(rig.text(QStringLiteral("LblPercent")), QStringLiteral("Done"));
    QCOMPARE(rig.control(QStringLiteral("ShpProgBar"))->width(), 10);
    QCOMPARE(rig.prompter.asked().size(), 1);
}

void TstMainWindow::historyFileFailures_data()
{
    QTest::addColumn<bool>("sizeLimit");
    QTest::newRow("folder missing") << false;
    QTest::newRow("fails part-way") << true;
}

void TstMainWindow::historyFileFailures()
{
    QFETCH(bool, sizeLimit);
    Rig rig;
    rig.standardCharsets();
    // After these six values, the source keeps repeating the last one, so 2000 clicks make 2000
    // identical lines.
    for (double r : matchDraws(1, 2, 3, 0, 2, 0, 2))
        rig.random.push(r);
    // About 22 bytes a line makes some 44000 bytes, far past the 4096 limit below.
    for (int i = 0; i < 2000; ++i)
        rig.window->Generate_Click();
    QTemporaryDir dir;
    const QString path =
        sizeLimit ? dir.filePath(QStringLiteral("history.out")) : dir.filePath(QStringLiteral("missing/history.out"));
    if (sizeLimit) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old contents must survive the failed write whole.
        old.write("old contents\r\n");
    }
    rig.prompter.answer(path);
    {
        // Lets the writer start, then stops it well before the history is out.
        std::optional<TestFiles::FileSizeLimit> limit;
        if (sizeLimit)
            limit.emplace(4096);
        rig.control<QAbstractButton>(QStringLiteral("ChkWrite"))->click();
    }
    QCOMPARE(rig.text(QStringLiteral("LblPercent")), QStringLiteral("Failed"));
    checkPercentFits(rig.control<QLabel>(QStringLiteral("LblPercent")));
    QVERIFY(!rig.control<QAbstractButton>(QStringLiteral("ChkWrite"))->isChecked());
    const auto messages = rig.prompter.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Tandemix"));
    // The message names the file that failed.
    QVERIFY2(messages.first().text.contains(path), qPrintable(messages.first().text));
    if (sizeLimit)
        QCOMPARE(readAll(path), QByteArray("old contents\r\n"));
    else
        QVERIFY(!QFile::exists(path));
}

void TstMainWindow::dumpAndSharedDialog()
{
    Rig rig;
    rig.window->MakeLists(charsetOf({QStringLiteral("A|||F"), QStringLiteral("B|||M")}),
                          charsetOf({QStringLiteral("X|||M")}));
    // Digits 5, 10, 10 read 50%, and 7, 10, 10 read 70%. Both match A × X.
    rig.match(matchDraws(5, 10, 10, 0, 2, 0, 1));
    rig.match(matchDraws(7, 10, 10, 0, 2, 0, 1));
    QTemporaryDir dir;
    const QString history = dir.filePath(QStringLiteral("first.txt"));
    rig.prompter.answer(history);
    // This first save sets the path that the dump's dialog will start from.
    rig.control<QAbstractButton>(QStringLiteral("ChkWrite"))->click();

    QTest::mouseClick(rig.control(QStringLiteral("LblStatus")), Qt::LeftButton);
    typeKeys(*rig.window, QStringLiteral("quietLotus"));
    rig.control<QAbstractButton>(QStringLiteral("CmdCheatEnable"))->click();
    enterCode(rig, QStringLiteral("FlyAwayz"));
    // FlyAwayz answers with its own status and shows the dump button.
    QCOMPARE(rig.window->status(), QStringLiteral("DEBUG.             Nothin' Special"));
    rig.prompter.clearAsked();
    const QString dump = dir.filePath(QStringLiteral("table"));
    rig.prompter.answer(dump);
    rig.control<QAbstractButton>(QStringLiteral("CmdDump"))->click();
    // The dump's dialog starts at the path chosen for the history file, so both saves share one
    // dialog state.
    QCOMPARE(rig.prompter.asked().first().request.initialName, history);
    // Layer 0 counts the two A × X matches, and layer 1 holds their mean, (50 + 70) / 2 = 60.
    // Set-1 names run across the header row and set-2 names down the rows.
    QCOMPARE(readAll(dump + QStringLiteral(".out")),
             QByteArray("\r\nLayer 0\r\n,A,B,\r\nX,2,,\r\n\r\nLayer 1\r\n,A,B,\r\nX,60,,\r\n\r\n"));
    // Cancelling writes nothing and asks nothing more.
    rig.prompter.cancel();
    rig.control<QAbstractButton>(QStringLiteral("CmdDump"))->click();
    QVERIFY(rig.prompter.messages().isEmpty());
}

void TstMainWindow::clearKeepsTable()
{
    Rig rig;
    rig.standardCharsets();
    rig.match(matchDraws(4, 2, 10, 0, 2, 0, 2));
    rig.control<QAbstractButton>(QStringLiteral("CmdClear"))->click();
    FrmTX5& w = *rig.window;
    QVERIFY(w.engine().history().lines().isEmpty());
    QCOMPARE(rig.control<QTableView>(QStringLiteral("LstHistory"))->model()->rowCount(), 0);
    QCOMPARE(rig.text(QStringLiteral("LblHistoryStat")), QStringLiteral("History!! -- Currently Empty"));
    QCOMPARE(w.engine().session().matchCount(), 0);
    QVERIFY(!rig.enabled(QStringLiteral("ChkWrite")));
    // Clearing the history keeps the table, and cell (1, 1) still counts the match.
    QCOMPARE(w.engine().statTable().pair(1, 1)->count, 1);
    // After a clear a match at 0 is the new worst, and the best text stays empty.
    rig.match(matchDraws(10, 10, 10, 1, 2, 1, 2, 1));
    // Status 1, the best, shows nothing: after a clear the best text stays empty, unlike at start,
    // where it says there are not enough matches.
    QCOMPARE(w.status(), QString());
    QCOMPARE(w.engine().session().worstMatchText(), QStringLiteral("Worst Match So Far: Bob × Dracula = 0%"));
    QCOMPARE(rig.text(QStringLiteral("LblHistoryStat")), QStringLiteral("History!! -- Item Count: 1"));
}

void TstMainWindow::historyLineMessage()
{
    Rig rig;
    rig.standardCharsets();
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    auto* view = rig.control<QTableView>(QStringLiteral("LstHistory"));
    // A double-click on the empty list, before any match.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    rig.match(matchDraws(1, 2, 3, 0, 2, 0, 2));
    rig.match(matchDraws(4, 5, 6, 1, 2, 1, 2));
    QTRY_COMPARE(view->model()->rowCount(), 2);
    const QRect second = view->visualRect(view->model()->index(1, 0));
    // A single click selects row 1 before the double-click opens it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, second.center());
    const auto messages = rig.prompter.messages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0].text, QString()); // nothing selected yet
    QCOMPARE(messages[1].title, QStringLiteral("Tandemix"));
    // Picks 1 and 1 with digits 4, 5, 6 give Bob × Dracula = 45.6%.
    QCOMPARE(messages[1].text, QStringLiteral("Bob × Dracula = 45.6%"));
}

void TstMainWindow::cardLayout()
{
    Rig rig;
    writeJpeg(rig.images.filePath(QStringLiteral("GRETEL.jpg")), Qt::yellow);
    writeJpeg(rig.images.filePath(QStringLiteral("alice.JPG")), Qt::blue);
    // The card looks its pictures up through the rig's picture store, where GRETEL.jpg and
    // alice.JPG are found whatever their letter case.
    MatchCard card(&rig.pictures);
    const QImage image = card.render(cardMatch(QStringLiteral("Gretel"), QStringLiteral("Alice"), {3, 6, 10}));
    QCOMPARE(image.size(), QSize(1200, 630));
    // Each portrait on its own side, stretched over its box.
    for (const QPoint& at : {MatchCard::portraitRect(CharsetSide::One).center(),
                             MatchCard::portraitRect(CharsetSide::One).topLeft() + QPoint(4, 4)})
        QVERIFY(closeTo(image.pixel(at), Qt::yellow));
    for (const QPoint& at : {MatchCard::portraitRect(CharsetSide::Two).center(),
                             MatchCard::portraitRect(CharsetSide::Two).bottomRight() - QPoint(4, 4)})
        QVERIFY(closeTo(image.pixel(at), Qt::blue));
    // The digits 3, 6, 0 as the window's digit pictures show them, pixel for pixel (the
    // decimal point aside, drawn over the middle digit's corner).
    const int ids[3] = {3, 6, 10};
    for (int k = 0; k < 3; ++k) {
        const QRect place = MatchCard::digitRect(k);
        const QImage expected = MatchCard::digitImage(ids[k]);
        // Each digit is compared without its last 16 pixels on the right and bottom, where the
        // decimal point may overlap.
        const QImage drawn = image.copy(place.adjusted(0, 0, -16, -16));
        QCOMPARE(drawn, expected.copy(0, 0, place.width() - 16, place.height() - 16));
    }
    // A 1 lights fewer segments than an 8, so the pictures really differ by digit.
    const QImage one = card.render(cardMatch(QStringLiteral("Gretel"), QStringLiteral("Alice"), {1, 1, 1}));
    const QImage eight = card.render(cardMatch(QStringLiteral("Gretel"), QStringLiteral("Alice"), {8, 8, 8}));
    // The red threshold counts only lit segments. Eight digits beat ones by more than 1000 such
    // pixels.
    QVERIFY(litPixels(eight, MatchCard::digitRect(0), 160) > litPixels(one, MatchCard::digitRect(0), 160) + 1000);
    // Names in the charset colours.
    bool red = false, green = false;
    // Any pixel along the middle row of the name's place that is close to red is enough.
    for (int x = MatchCard::nameRect(CharsetSide::One).left(); x <= MatchCard::nameRect(CharsetSide::One).right(); ++x)
        red = red || closeTo(image.pixel(x, MatchCard::nameRect(CharsetSide::One).center().y()), Qt::red);
    for (int x = MatchCard::nameRect(CharsetSide::Two).left(); x <= MatchCard::nameRect(CharsetSide::Two).right(); ++x)
        green = green || closeTo(image.pixel(x, MatchCard::nameRect(CharsetSide::Two).center().y()), Qt::green);
    QVERIFY(red && green);
}

void TstMainWindow::cardFallbackPicture()
{
    Rig rig;
    writeJpeg(rig.images.filePath(QStringLiteral("noimage.jpg")), Qt::magenta);
    writeJpeg(rig.images.filePath(QStringLiteral("ALICE.jpg")), Qt::blue);
    QFile corrupt(rig.images.filePath(QStringLiteral("GRETEL.jpg")));
    QVERIFY(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("not a jpeg");
    corrupt.close();
    MatchCard card(&rig.pictures);
    // No picture, and a picture that does not decode: both show the fallback.
    for (const QString& name : {QStringLiteral("Nobody Pictured"), QStringLiteral("Gretel")}) {
        const QImage image = card.render(cardMatch(name, QStringLiteral("Alice")));
        QVERIFY(closeTo(image.pixel(MatchCard::portraitRect(CharsetSide::One).center()), Qt::magenta));
        QVERIFY(closeTo(image.pixel(MatchCard::portraitRect(CharsetSide::Two).center()), Qt::blue));
    }
    // Without even the fallback the card is still drawn, the box left dark.
    QFile::remove(rig.images.filePath(QStringLiteral("noimage.jpg")));
    rig.pictures.setImageFolders({rig.images.path()});
    const QImage image = card.render(cardMatch(QStringLiteral("Nobody Pictured"), QStringLiteral("Alice")));
    QCOMPARE(image.size(), QSize(1200, 630));
    // The box stays black in every colour channel, and the alpha is masked off.
    QCOMPARE(image.pixel(MatchCard::portraitRect(CharsetSide::One).center()) & 0xFFFFFF, 0u);
}

void TstMainWindow::cardElidesLongNames()
{
    Rig rig;
    // 500 characters of repeated words.
    const QString longName = QStringLiteral("Bartholomew ").repeated(42).left(500);
    const QString longSource = QStringLiteral("Collected Tales ").repeated(40);
    // Georgian has no glyphs in Liberation Sans: the fallback face draws it.
    const QString georgian = QStringLiteral("\u10E5\u10D4\u10D7\u10D4\u10D5\u10D0\u10DC\u10D8");
    MatchOutcome m = cardMatch(longName, georgian);
    m.sides[CharsetSide::One].source = longSource;
    const MatchCard::Texts texts = MatchCard::texts(m);
    QVERIFY(texts.names[CharsetSide::One].endsWith(u'\u2026'));
    // The elided name stays under 100 characters.
    QVERIFY(texts.names[CharsetSide::One].size() < 100);
    QVERIFY(texts.sources[CharsetSide::One].endsWith(u'\u2026'));
    // A short name is left whole, whatever its script.
    QCOMPARE(texts.names[CharsetSide::Two], georgian);
    const QImage image = MatchCard(&rig.pictures).render(m);
    // Nothing spills out of the name's place: the gap between the two columns stays black,
    // and the long name reaches close to its right edge.
    const QRect name = MatchCard::nameRect(CharsetSide::One);
    // The gap leaves 14 px of margin inside each column's edge.
    const QRect gap(name.right() + 14, name.top(), MatchCard::nameRect(CharsetSide::Two).left() - name.right() - 28,
                    name.height());
    QCOMPARE(litPixels(image, gap), 0);
    // The last 40 pixels of the name's place are lit, so the elided name fills nearly the whole
    // width.
    QVERIFY(litPixels(image, QRect(name.right() - 40, name.top(), 40, name.height())) > 0);
    QVERIFY(litPixels(image, MatchCard::nameRect(CharsetSide::Two)) > 200);
}

// A Name or Source of 32,000 combining marks stacks them all on one letter: the card lays out
// only its start, as the texts it reports, and draws just that.
void TstMainWindow::cardCutsNamesOfMarks()
{
    Rig rig;
    // One letter followed by 32000 combining acute accents.
    const QString marks = QStringLiteral("a") + QString(32000, QChar(0x0301));
    MatchOutcome m = cardMatch(marks, QStringLiteral("Alice"));
    m.sides[CharsetSide::One].source = QString(32000, QChar(0x0308));
    const MatchCard::Texts texts = MatchCard::texts(m);
    for (const auto& [shown, whole] : {std::pair{texts.names[CharsetSide::One], marks},
                                       std::pair{texts.sources[CharsetSide::One], m.sides[CharsetSide::One].source}}) {
        QVERIFY(shown.endsWith(u'\u2026'));
        // The cut text stays under 1000 characters.
        QVERIFY2(shown.size() < 1000, qPrintable(QString::number(shown.size())));
        QVERIFY(whole.startsWith(shown.chopped(1)));
    }
    MatchCard card(&rig.pictures);
    const QImage image = card.render(m);
    QVERIFY(litPixels(image, MatchCard::nameRect(CharsetSide::One)) > 0);
    MatchOutcome cut = m;
    cut.sides[CharsetSide::One].shown = texts.names[CharsetSide::One];
    cut.sides[CharsetSide::One].source = texts.sources[CharsetSide::One];
    // Drawing the cut texts gives exactly the same image, so the full texts were never laid out
    // beyond their start.
    QCOMPARE(card.render(cut), image);
}

void TstMainWindow::cardFileName_data()
{
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "Gretel"
                           << "Alice"
                           << "Gretel x Alice.png";
    // Slashes, colons and question marks become underscores.
    QTest::newRow("slashes and colons") << "AC/DC: Live"
                                        << "Who?"
                                        << "AC_DC_ Live x Who_.png";
    QTest::newRow("blanks around") << "  Pip "
                                   << "\tEstella"
                                   << "Pip x Estella.png";
    // A leading dot becomes an underscore, so the file is not hidden.
    QTest::newRow("hidden") << ".hack"
                            << "Ann"
                            << "_hack x Ann.png";
    // An empty name becomes "Unnamed".
    QTest::newRow("empty") << ""
                           << "Ann"
                           << "Unnamed x Ann.png";
    // Names are cut to 60 characters before " x " is joined.
    QTest::newRow("long") << QString(500, u'a') << "Ann" << QString(60, u'a') + QStringLiteral(" x Ann.png");
    // What the name shows is what the file is called: invisible format characters and
    // controls go.
    QTest::newRow("right-to-left override") << QStringLiteral("\u202EBob evil.exe\u202C") << "Ann"
                                            << "Bob evil.exe x Ann.png";
    QTest::newRow("invisible inside") << QStringLiteral("Pi\u200Bp\u00AD\u2066") << QStringLiteral("Es\ttel\u0085la")
                                      << "Pip x Estella.png";
    QTest::newRow("astral tag") << QStringLiteral("Zo\u00EB\U000E0001\U000E0065") << "Ann"
                                << QStringLiteral("Zo\u00EB x Ann.png");
    QTest::newRow("only invisible") << QStringLiteral("\u200E\u200B\u2060\uFEFF") << QStringLiteral("\u202E\u0001")
                                    << "Unnamed x Unnamed.png";
    QTest::newRow("blank once invisible gone") << QStringLiteral("\u200B \u200B") << "Ann"
                                               << "Unnamed x Ann.png";
    // A leading dash becomes an underscore. Only the dash that starts the whole file name is
    // replaced, as cardFileNameOffered shows for a second name.
    QTest::newRow("leading dash") << "-rf"
                                  << "Ann"
                                  << "_rf x Ann.png";
    // Once the invisible mark is dropped, the first dash starts the name and becomes an
    // underscore, while the second stays.
    QTest::newRow("dash behind a mark") << QStringLiteral("\u200E--help") << "Ann"
                                        << "_-help x Ann.png";
    QTest::newRow("dot behind blanks") << QStringLiteral(" \u2067.profile") << "Ann"
                                       << "_profile x Ann.png";
}

void TstMainWindow::cardFileName()
{
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QFETCH(QString, file);
    QCOMPARE(MatchCard::fileNameFor(name1, name2), file);
}

// The save dialog opened from the menu offers the cleaned name of the match on screen.
void TstMainWindow::cardFileNameOffered()
{
    Rig rig;
    rig.window->MakeLists(
        charsetOf({QStringLiteral("\u202EBob evil.exe\u202C|bio|Nowhere|M"), QStringLiteral("Zed|bio|Here|M")}),
        charsetOf({QStringLiteral("-Ann|bio|There|F"), QStringLiteral("Cy|bio|Where|F")}));
    // Picks 0 of 2 on both sides bring up the two names under test.
    rig.match(matchDraws(3, 6, 10, 0, 2, 0, 2));
    QCOMPARE(rig.window->engine().session().matchCount(), 1);
    rig.prompter.cancel();
    rig.window->findChild<QAction*>(QStringLiteral("MnuSaveMatchCard"))->trigger();
    const auto& asked = rig.prompter.asked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].kind, ScriptedPrompter::Kind::Save);
    // The first name loses its invisible controls, and the second name's dash stays, because it
    // does not start the file name.
    QCOMPARE(asked[0].request.initialName, QStringLiteral("Bob evil.exe x -Ann.png"));
}

void TstMainWindow::cardMenuBeforeAndAfterMatch()
{
    Rig rig;
    rig.standardCharsets();
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    // Right-clicking the status before any match.
    QMenu* menu = openContextMenu(*rig.window, "LblStatus");
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    const auto actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QStringLiteral("Save Match Card..."));
    QCOMPARE(actions[1]->text(), QStringLiteral("Copy Match Card"));
    // Both entries are disabled while there is no card to save or copy.
    QVERIFY(!actions[0]->isEnabled() && !actions[1]->isEnabled());
    menu->hide();
    QVERIFY(rig.window->cardMenu().card().isNull());

    rig.match(matchDraws(3, 6, 10, 0, 2, 1, 2));
    // A right-click on the history list or a button opens the same menu.
    for (const char* where : {"LstHistory", "Generate"}) {
        menu = openContextMenu(*rig.window, where);
        QTRY_VERIFY(menu->isVisible());
        // The same two actions, now enabled for the card of the match.
        QVERIFY(actions[0]->isEnabled() && actions[1]->isEnabled());
        menu->hide();
    }
    // The Menu key: the window system sends the focused control a keyboard context menu event.
    auto* focused = rig.control(QStringLiteral("Generate"));
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(1, 1), focused->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(focused, &key);
    QTRY_VERIFY(menu->isVisible());
    // The menu opens inside the window's frame, near the focused control, not at some far point.
    QVERIFY(rig.window->frameGeometry().contains(menu->pos()));
    menu->hide();
    // Clearing the history keeps the match on screen, and so its card.
    rig.control<QAbstractButton>(QStringLiteral("CmdClear"))->click();
    // The card stays available after Clear History.
    QVERIFY(actions[0]->isEnabled());
}

void TstMainWindow::saveDialogsStartWhereUserCanWrite_data()
{
    QTest::addColumn<bool>("sample");
    QTest::newRow("a databank in a folder of the user's") << false;
    QTest::newRow("the program's own sample") << true;
}

// The first save of a session proposes the usual name in the databank's folder, unless that
// is the program's own data, which is no place for a user's files: then in Documents.
void TstMainWindow::saveDialogsStartWhereUserCanWrite()
{
    QFETCH(bool, sample);
    Rig rig;
    // The program's own sample databank. Its folder is no place for the user's saves.
    QString path = DataPaths::samplesFolder() + QStringLiteral("/classics.db");
    QString expected = DataPaths::saveFolder(QString());
    if (!sample) {
        path = rig.work.filePath(QStringLiteral("mine.db"));
        TestFiles::writeBytes(path, "[Mine]\r\nAnn|a|s|F\r\nBob|b|s|M\r\n");
        expected = rig.work.path();
    }
    // Both expectations differ from the sample folder, so the row cannot pass by offering it.
    QVERIFY(expected != DataPaths::samplesFolder());
    rig.loadAndSelectAll(path);
    const qsizetype n1 = rig.window->existingSelector()->charset(CharsetSide::One).size();
    const qsizetype n2 = rig.window->existingSelector()->charset(CharsetSide::Two).size();
    // Picks 0 and 1 within the sizes read from the selector, so the script fits whatever the
    // loaded databank holds.
    rig.match(matchDraws(3, 6, 10, 0, n1, 1, n2));
    rig.prompter.clearAsked();
    // The history's dialog is cancelled.
    rig.prompter.cancel();
    rig.control<QAbstractButton>(QStringLiteral("ChkWrite"))->click();
    // The card's dialog is cancelled too.
    rig.prompter.cancel();
    rig.window->findChild<QAction*>(QStringLiteral("MnuSaveMatchCard"))->trigger();
    const auto& asked = rig.prompter.asked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0].request.initialName, QStringLiteral("tandemix5.out"));
    // Both dialogs start in the same folder.
    for (const auto& question : asked)
        QCOMPARE(question.request.directory, expected);
}

void TstMainWindow::cardSaveAndCopy()
{
    Rig rig;
    rig.standardCharsets();
    // Picks 0 and 1 give Ann × Dracula, which names the file offered.
    rig.match(matchDraws(3, 6, 10, 0, 2, 1, 2));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("card.png"));
    rig.prompter.answer(path);
    rig.window->findChild<QAction*>(QStringLiteral("MnuSaveMatchCard"))->trigger();
    const auto& asked = rig.prompter.asked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].kind, ScriptedPrompter::Kind::Save);
    QCOMPARE(asked[0].request.initialName, QStringLiteral("Ann x Dracula.png"));
    QCOMPARE(asked[0].request.defaultSuffix, QStringLiteral("png"));
    // The file is a PNG of the card, nothing else beside it.
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.startsWith("\x89PNG\r\n\x1A\n"));
    QImage saved;
    // The bytes decode as a PNG at the card's 1200×630 size.
    QVERIFY(saved.loadFromData(bytes, "PNG"));
    QCOMPARE(saved.size(), QSize(1200, 630));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), rig.window->cardMenu().card());
    // No second file, hidden or not, is left beside the card.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("card.png")});

    // The clipboard is emptied first, so the image compared below must come from the Copy action.
    QGuiApplication::clipboard()->clear();
    rig.window->findChild<QAction*>(QStringLiteral("MnuCopyMatchCard"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             rig.window->cardMenu().card());

    // A cancelled dialog writes nothing and says nothing.
    rig.prompter.cancel();
    rig.window->cardMenu().SaveMatchCard_Click();
    QCOMPARE(rig.prompter.messages().size(), 0);
}

void TstMainWindow::cardSaveFailureNamesFile()
{
    Rig rig;
    rig.standardCharsets();
    rig.match(matchDraws(3, 6, 10, 0, 2, 1, 2));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("card.png"));
    // An old file that the failed save must leave as it is.
    TestFiles::writeBytes(path, "the old card");
    {
        // A disk that fills up part-way: the old file stays whole, and the box says so.
        TestFiles::FileSizeLimit limit(1000);
        QVERIFY(limit.active());
        rig.prompter.answer(path);
        rig.window->cardMenu().SaveMatchCard_Click();
    }
    QCOMPARE(readAll(path), QByteArray("the old card"));
    const auto messages = rig.prompter.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, Prompter::Icon::Warning);
    QVERIFY(messages[0].text.contains(path));
    // A folder is refused before anything is written.
    const QString folder = out.filePath(QStringLiteral("folder.png"));
    QVERIFY(QDir().mkpath(folder));
    // A folder named like a PNG file.
    rig.prompter.answer(folder);
    rig.window->cardMenu().SaveMatchCard_Click();
    // A second warning names the folder, and the folder is still a folder.
    QCOMPARE(rig.prompter.messages().size(), 2);
    QVERIFY(rig.prompter.messages()[1].text.contains(folder));
    QVERIFY(QFileInfo(folder).isDir());
}

// Returns a new, unparented test object. The caller owns it.
QObject* makeTstMainWindow()
{
    return new TstMainWindow;
}

#include "MainWindowTests.moc"
