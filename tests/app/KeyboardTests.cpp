// The keyboard as the user meets it in every window: real key presses sent where the
// keyboard's focus is, and what the windows do and draw in answer.
#include "MainWindowRig.h"
#include "ScriptedRandomSource.h"
#include "WhenModalOpens.h"
#include "app/FrmTX5.h"
#include "batch/FrmBatch.h"
#include "browser/frmTX5Databank.h"
#include "databank/FrmBioBank.h"
#include "databank/FrmDatabankEditor.h"
#include "databank/frmSelektor.h"
#include "match/CheatConsole.h"
#include "match/MatchEngine.h"
#include "match/MatchSession.h"
#include "stats/FrmStatistics.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace
{

// Every window these tests open sits on this databank of four characters. The tests below show
// them in this order: Ann-Marie O'Neil, Bob, Cruella, Dracula.
const QString kSmallDb = QStringLiteral(TANDEMIX_FIXTURES "/match/small.db");

// Shown and active, as a window manager leaves the window the user is in.
void activate(QWidget* w)
{
    // The window is shown first, because a hidden widget cannot become the active window.
    w->show();
    QApplication::setActiveWindow(w);
    // The focus comparisons made with QApplication::focusWidget below rely on this window being
    // the active one. The wait must succeed before any key is sent.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// The main window after a databank load (every set on both sides) and one match, Ann-Marie
// O'Neil × Cruella at 12.3%, with the other windows opened on it as its buttons open them,
// but without blocking.
struct Session {
    // The rig owns the main window, the scripted random source (rig.random) and the scripted
    // prompter (rig.prompter). Tests reach all three through the session.
    MainWindowRig rig;

    Session()
    {
        // Loading selects every set on both sides, so each charset holds all four characters.
        rig.loadAndSelectAll(kSmallDb);
        // Picks 0 of 4 and 2 of 4 give Ann-Marie O'Neil × Cruella. The digit draws 1, 2, 3 give
        // 12.3%.
        rig.match(ScriptedRandomSource::matchDraws(1, 2, 3, 0, 4, 2, 4));
    }
    FrmTX5& main() { return *rig.window; }
    // This dereferences without a check. It relies on the selector that the load in the
    // constructor created and left in place.
    frmSelektor& selector() { return *rig.window->existingSelector(); }

    // "main", "selector", "batch", "statistics", "browser" or "editor"; owned by the main
    // window (the editor by the selector).
    QWidget* open(const QString& which)
    {
        // Any name not listed below, "main" included, falls through to the main window itself.
        FrmTX5& w = main();
        if (which == QLatin1String("selector"))
            return &selector();
        // Parented to the main window, the batch window is deleted with it when the session ends.
        if (which == QLatin1String("batch"))
            return new FrmBatch(w, &w);
        // The two lambdas read the engine again on each call, so the statistics window sees tables
        // as they are at that moment. They capture the main window by reference, which stays valid
        // because the window outlives its child.
        if (which == QLatin1String("statistics"))
            return new FrmStatistics(
                w.services(), [&w] { return w.engine().statTable(); }, [&w] { return w.engine().drawTally(); }, &w);
        // The browser is built over the list of the databank that the selector has loaded, not
        // over a copy made here.
        if (which == QLatin1String("browser"))
            return new frmTX5Databank(selector().databank().LstStor(), w.services(), &w);
        if (which == QLatin1String("editor")) {
            // The editor is created by the selector's own Edit handler, so it belongs to the
            // selector, as the comment above says.
            selector().EditDatabank_Click();
            return selector().editorWindow();
        }
        return &w;
    }
};

// A missing control name stops the whole run with qFatal, naming the control and the window's
// title. A misspelled name in a data row therefore fails loudly instead of dereferencing null.
template <typename T = QWidget> T* control(QWidget* window, const QString& name)
{
    T* c = window->findChild<T*>(name);
    if (!c)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window->windowTitle()));
    return c;
}

// White pixels on the outline the focus mark draws two pixels around control, in a picture
// of the whole window as the user sees it.
int markPixels(QWidget* window, QWidget* control)
{
    // The grab renders the window off screen. Converting to RGB32 lets pixel() be compared
    // directly with qRgb(255, 255, 255).
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The control's rectangle is mapped into window coordinates and widened by 2 px on every side.
    // A 100×30 control at (10, 20) gives a ring from (8, 18) to (111, 51).
    const QRect ring = QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-2, -2, 2, 2);
    int n = 0;
    // Ring points outside the grab are skipped, for instance when a control touches the window's
    // edge.
    const auto count = [&](int x, int y) {
        if (shot.rect().contains(x, y) && shot.pixel(x, y) == qRgb(255, 255, 255))
            ++n;
    };
    // The top and bottom rows run the full width, corners included.
    for (int x = ring.left(); x <= ring.right(); ++x) {
        count(x, ring.top());
        count(x, ring.bottom());
    }
    // The sides start one row below the top and stop one row above the bottom, so each corner is
    // counted once. The 104×34 ring above has 2·104 + 2·32 = 272 pixels.
    for (int y = ring.top() + 1; y < ring.bottom(); ++y) {
        count(ring.left(), y);
        count(ring.right(), y);
    }
    return n;
}

} // namespace

class TstKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterElsewherePressesNoButton_data();
    void enterElsewherePressesNoButton();
    void tabIntoAListSelectsWhatEnterOpens_data();
    void tabIntoAListSelectsWhatEnterOpens();
    void typingIsTheConsolesWhileItWaits_data();
    void typingIsTheConsolesWhileItWaits();
    void focusIsAlwaysMarked_data();
    void focusIsAlwaysMarked();
    void keysOnTheCardMenuAreTheMenus();
    void optionGroupIsOneTabStop_data();
    void optionGroupIsOneTabStop();
};

void TstKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // A label that shows the press, and its text afterwards (none: the press alone).
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    // Key_Return is the main keyboard's key. Key_Enter is the keypad's, and rows using it check
    // that both keys press the focused button.
    const int enter = Qt::Key_Return;
    const int keypad = Qt::Key_Enter;
    QTest::newRow("main: Write history to file...") << "main"
                                                    << "ChkWrite" << enter << QString() << QString();
    // The draws pushed in the test start a second match, so the history count goes from 1 to 2.
    QTest::newRow("main: GENERATE, keypad") << "main"
                                            << "Generate" << keypad << "LblHistoryStat"
                                            << "History!! -- Item Count: 2";
    QTest::newRow("main: Clear History") << "main"
                                         << "CmdClear" << enter << "LblHistoryStat"
                                         << "History!! -- Currently Empty";
    // Select None empties charset 1, so its count label drops to 0.
    QTest::newRow("selector: Select None") << "selector"
                                           << "CmdNone1" << enter << "LblCount0"
                                           << "Total Characters: 0";
    QTest::newRow("selector: OK!, keypad") << "selector"
                                           << "CmdClose" << keypad << QString() << QString();
    QTest::newRow("batch: GO!!") << "batch"
                                 << "CmdGenerate" << enter << "LblCount"
                                 << "1 matches generated!";
    QTest::newRow("batch: GO!!, keypad") << "batch"
                                         << "CmdGenerate" << keypad << "LblCount"
                                         << "1 matches generated!";
    QTest::newRow("statistics: Write to file...") << "statistics"
                                                  << "ChkWrite" << enter << QString() << QString();
    // The browser starts on entry #1. One step right reaches Bob, entry #2.
    QTest::newRow("browser: 1 >") << "browser"
                                  << "CmdMoveR1" << enter << "LblCharName"
                                  << "Entry #2: Bob";
    // With four entries, a jump of ten stops at the last one, Dracula, entry #4.
    QTest::newRow("browser: 10>, keypad") << "browser"
                                          << "CmdMoveR10" << keypad << "LblCharName"
                                          << "Entry #4: Dracula";
    QTest::newRow("browser: Search") << "browser"
                                     << "CmdSearch" << enter << QString() << QString();
    QTest::newRow("editor: Remove Set") << "editor"
                                        << "CmdRemoveSet" << enter << QString() << QString();
    QTest::newRow("editor: Add Set..., keypad") << "editor"
                                                << "CmdAddSet" << keypad << QString() << QString();
}

void TstKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, label);
    QFETCH(QString, text);
    Session s;
    QWidget* w = s.open(window);
    activate(w);
    auto* b = control<QAbstractButton>(w, button);
    // TabFocusReason gives the button the focus as Tab would, with the focus mark that comes with
    // it.
    b->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), b);
    // These draws are queued for any match the press starts: Bob (1 of 4) × Dracula (3 of 4) at
    // 45.6%. Rows whose button starts no match leave them unused.
    for (double r : ScriptedRandomSource::matchDraws(4, 5, 6, 1, 4, 3, 4))
        s.rig.random.push(r);
    // The spy is made after the focus moves, so it counts only the key's press.
    QSignalSpy pressed(b, &QAbstractButton::clicked);

    // Keypad rows also carry KeypadModifier, as a real keypad Enter does.
    QTest::keyClick(b, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(pressed.size(), 1);
    // An empty label column means the row checks only that the button was clicked once.
    if (!label.isEmpty())
        QCOMPARE(control<QLabel>(w, label)->text(), text);
}

void TstKeyboard::enterElsewherePressesNoButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    // Each row puts the focus on a control that is not a button: a scroll bar, combo box, text box
    // or list.
    QTest::newRow("batch: the bar") << "batch"
                                    << "HScrNum";
    QTest::newRow("statistics: the names") << "statistics"
                                           << "CmbTesting";
    QTest::newRow("statistics: the report") << "statistics"
                                            << "TxtStats";
    QTest::newRow("browser: the results") << "browser"
                                          << "LstResults";
    QTest::newRow("browser: the bio") << "browser"
                                      << "TxtBio";
    QTest::newRow("editor: the sets") << "editor"
                                      << "LstSets";
    QTest::newRow("editor: the findings") << "editor"
                                          << "LstFindings";
}

void TstKeyboard::enterElsewherePressesNoButton()
{
    // No button is a default that Enter on another control would press.
    QFETCH(QString, window);
    QFETCH(QString, focus);
    Session s;
    QWidget* w = s.open(window);
    activate(w);
    // A QSignalSpy is a QObject and cannot be copied, so the spies are held through shared_ptr to
    // fit in a QList.
    QList<std::shared_ptr<QSignalSpy>> spies;
    // Every button in the window is watched, so a default button pressed by Enter anywhere would
    // show up.
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        spies << std::make_shared<QSignalSpy>(b, &QAbstractButton::clicked);
    QWidget* c = control(w, focus);
    c->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), c);
    QTest::keyClick(c, Qt::Key_Return);
    for (const auto& spy : spies)
        QVERIFY(spy->isEmpty());
    // A dialog's default Enter handling would also close or accept the window. Staying visible
    // rules that out.
    QVERIFY(w->isVisible());
}

void TstKeyboard::tabIntoAListSelectsWhatEnterOpens_data()
{
    // Tab (or Shift+Tab) from the control beside the list; the line selected as the list
    // takes the focus; Enter then opens that line's bio or history message.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("downs"); // Down keys before Enter
    QTest::addColumn<QString>("opens");

    // Row 0 of LstChars1 is Ann-Marie O'Neil. One Down reaches Bob.
    QTest::newRow("selector: charset 1") << "selector"
                                         << "OptBoth0" << false << "LstChars1" << 0 << "All about Ann-Marie O'Neil";
    QTest::newRow("selector: charset 1, a line down") << "selector"
                                                      << "OptBoth0" << false << "LstChars1" << 1 << "All about Bob";
    // Shift+Tab from OK! enters charset 2's list backwards. Three Downs from row 0 reach row 3,
    // Dracula.
    QTest::newRow("selector: charset 2, Shift+Tab") << "selector"
                                                    << "CmdClose" << true << "LstChars2" << 3 << "All about Dracula";
    // On the main window, Enter on a history line shows that line in a message box through the
    // scripted prompter.
    QTest::newRow("main: history") << "main"
                                   << "LblStatus" << false << "LstHistory" << 0
                                   << "Ann-Marie O'Neil \u00d7 Cruella = 12.3%";
}

void TstKeyboard::tabIntoAListSelectsWhatEnterOpens()
{
    QFETCH(QString, window);
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, list);
    QFETCH(int, downs);
    QFETCH(QString, opens);
    Session s;
    QWidget* w = s.open(window);
    activate(w);
    auto* view = control<QAbstractItemView>(w, list);
    // The history view fills a moment after the match, so the row count is awaited.
    QTRY_VERIFY(view->model()->rowCount() > 0); // history lines come a moment after the match
    QWidget* start = control(w, from);
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);

    QCOMPARE(QApplication::focusWidget(), view);
    const QModelIndex current = view->currentIndex();
    // Entering by Tab makes row 0 both current and selected. Without the selection, Enter would
    // open nothing.
    QCOMPARE(current.row(), 0);
    QVERIFY(view->selectionModel()->isSelected(current));
    for (int k = 0; k < downs; ++k)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);

    // The selector opens a bio window named after the character. The main window answers with a
    // message instead.
    if (window == QLatin1String("selector")) {
        QVERIFY(s.selector().bioWindow());
        QCOMPARE(s.selector().bioWindow()->windowTitle(), opens);
    } else {
        QCOMPARE(s.rig.prompter.messages().size(), 1);
        QCOMPARE(s.rig.prompter.messages().constFirst().text, opens);
    }
}

void TstKeyboard::typingIsTheConsolesWhileItWaits_data()
{
    // "a b" typed with the focus on a button: the console's input while it waits for the
    // passcode or a cheat code, the button's keys while it is idle.
    QTest::addColumn<QString>("console"); // idle, passcode or cheat
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("pressed");

    // While the console waits, the space in "a b" is typed into it and does not press the focused
    // button.
    QTest::newRow("passcode: Select Charsets") << "passcode"
                                               << "CmdSelectChars"
                                               << "a b" << false;
    QTest::newRow("passcode: GENERATE") << "passcode"
                                        << "Generate"
                                        << "a b" << false;
    QTest::newRow("passcode: Write history to file...") << "passcode"
                                                        << "ChkWrite"
                                                        << "a b" << false;
    QTest::newRow("cheat code: Clear History") << "cheat"
                                               << "CmdClear"
                                               << "a b" << false;
    // Idle, the space clicks the focused Select Charsets button, and nothing is typed into the
    // console.
    QTest::newRow("idle: Select Charsets") << "idle"
                                           << "CmdSelectChars" << QString() << true;
}

void TstKeyboard::typingIsTheConsolesWhileItWaits()
{
    QFETCH(QString, console);
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(bool, pressed);
    Session s;
    FrmTX5& w = s.main();
    // The session's load left the selector showing. Hiding it lets its visibility afterwards tell
    // whether Select Charsets was pressed.
    s.selector().hide();
    activate(&w);
    // A click on LblStatus sets the console waiting for the passcode.
    if (console != QLatin1String("idle"))
        s.rig.click(QStringLiteral("LblStatus"));
    if (console == QLatin1String("cheat")) {
        // The default passcode and CmdCheatEnable turn cheat mode on. The second LblStatus click
        // sets the console waiting for a cheat code.
        QTest::keyClicks(QApplication::focusWidget(), CheatConsole::defaultPasscode());
        s.rig.click(QStringLiteral("CmdCheatEnable"));
        QVERIFY(w.cheatConsole().cheatMode());
        s.rig.click(QStringLiteral("LblStatus"));
    }
    auto* b = control<QAbstractButton>(&w, button);
    b->setFocus(Qt::TabFocusReason);
    QSignalSpy presses(b, &QAbstractButton::clicked);

    QTest::keyClicks(b, QStringLiteral("a b"));
    QCOMPARE(w.cheatConsole().cheatInput(), input);
    QCOMPARE(presses.size(), pressed ? 1 : 0);
    QCOMPARE(s.selector().isVisible(), pressed);
    // Still one match and one history line: no typed key started a match, not even with GENERATE
    // focused.
    QCOMPARE(w.engine().session().matchCount(), 1);
    QCOMPARE(w.engine().history().size(), 1);
}

void TstKeyboard::focusIsAlwaysMarked_data()
{
    // Whenever a window is active and one of its controls has the focus, the mark shows,
    // however the focus got there. The control expected to have it, or none to take
    // whichever the window gave it.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focus");

    // The main window gives its first focus to Select Charsets.
    QTest::newRow("main at start") << "main"
                                   << "opened"
                                   << "CmdSelectChars";
    QTest::newRow("main after the selector's OK") << "main"
                                                  << "selector OK"
                                                  << "CmdSelectChars";
    QTest::newRow("main after the browser closes") << "main"
                                                   << "browser closed"
                                                   << "CmdSelectChars";
    // An empty focus column leaves the choice to the window. The check then covers whichever
    // control it focused.
    QTest::newRow("selector") << "selector"
                              << "opened" << QString();
    QTest::newRow("batch") << "batch"
                           << "opened"
                           << "CmdGenerate";
    QTest::newRow("batch: the bar") << "batch"
                                    << "Shift+Tab"
                                    << "HScrNum";
    QTest::newRow("statistics") << "statistics"
                                << "opened" << QString();
    QTest::newRow("browser") << "browser"
                             << "opened" << QString();
    QTest::newRow("editor") << "editor"
                            << "opened" << QString();
}

void TstKeyboard::focusIsAlwaysMarked()
{
    QFETCH(QString, window);
    QFETCH(QString, how);
    QFETCH(QString, focus);
    Session s;
    QWidget* w = s.open(window);
    activate(w);
    if (how == QLatin1String("selector OK")) {
        // The main window's focus starts on Select Charsets, so Return here opens the selector.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Select Charsets
        activate(&s.selector());
        QWidget* ok = control(&s.selector(), QStringLiteral("CmdClose"));
        ok->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ok, Qt::Key_Return);
        // OK! hides the selector rather than deleting it. The main window is then made active
        // again and must restore its focus with the mark.
        QVERIFY(!s.selector().isVisible());
        activate(w);
    } else if (how == QLatin1String("browser closed")) {
        bool opened = false;
        // The helper is handed the browser when it opens modally. The test only records that it
        // did, and the click returns once the browser is gone.
        whenModalOpens<frmTX5Databank>(*w, [&opened](frmTX5Databank&) { opened = true; });
        s.rig.click(QStringLiteral("CmdDatabank"));
        QVERIFY(opened);
        activate(w);
    } else if (how == QLatin1String("Shift+Tab")) {
        // Shift+Tab from the batch window's first focus, GENERATE, moves back to its scroll bar.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    }

    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && focused->window() == w);
    if (!focus.isEmpty())
        QCOMPARE(focused->objectName(), focus);
    // Counting with and without the focus isolates the mark from white pixels the window draws
    // around the control anyway.
    const int marked = markPixels(w, focused);
    focused->clearFocus();
    const int unmarked = markPixels(w, focused);
    // A dotted line: every other pixel of the outline.
    const int outline = 2 * (focused->width() + focused->height());
    QVERIFY2(marked - unmarked >= outline / 4,
             qPrintable(QStringLiteral("%1 white pixels around, %2 without focus").arg(marked).arg(unmarked)));
}

void TstKeyboard::keysOnTheCardMenuAreTheMenus()
{
    Session s;
    FrmTX5& w = s.main();
    activate(&w);
    // The console now waits for the passcode, and "quiet" is its first half.
    s.rig.click(QStringLiteral("LblStatus"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("quiet"));
    // The Menu key opens the card's menu over the window.
    QWidget* focus = QApplication::focusWidget();
    // A Keyboard-reason event at the focused control's top-left, as the window system sends for
    // the Menu key.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), focus->mapToGlobal(QPoint()));
    QApplication::sendEvent(focus, &menuKey);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("MnuMain"));
    // The number of dialogs asked so far, so the menu's choice can be told apart from earlier
    // ones.
    const qsizetype asked = s.rig.prompter.asked().size();

    // Keys go through the window system, as the keyboard's do: to the open menu.
    for (char c : {'x', ' ', 'y'})
        QTest::keyClick(w.windowHandle(), c);
    QCOMPARE(w.cheatConsole().cheatInput(), QStringLiteral("quiet"));
    QVERIFY(menu->isVisible());
    // Down highlights the menu's first entry, Save Match Card..., and Return triggers it, closing
    // the menu.
    QTest::keyClick(w.windowHandle(), Qt::Key_Down);
    QTest::keyClick(w.windowHandle(), Qt::Key_Return);
    QVERIFY(!menu->isVisible());
    QCOMPARE(s.rig.prompter.asked().size(), asked + 1);
    QCOMPARE(s.rig.prompter.asked().constLast().request.title, QStringLiteral("Save Match Card"));
    QCOMPARE(w.cheatConsole().cheatInput(), QStringLiteral("quiet"));

    // With the menu closed, typing is the console's again.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Lotus"));
    // "quiet" typed before the menu and "Lotus" after it together make the default passcode. The
    // menu swallowed the keys between them.
    QCOMPARE(w.cheatConsole().cheatInput(), CheatConsole::defaultPasscode());
}

void TstKeyboard::optionGroupIsOneTabStop_data()
{
    // Tab from the control before a group lands on its checked button; an arrow moves to the
    // next one and checks it (the window acts on the change); Tab then leaves the group, and
    // Shift+Tab comes back to the button now checked.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    // Up moves from Both to Female. The window filters charset 1 at once, and its count falls to
    // the two characters left.
    QTest::newRow("selector: charset 1's gender") << "selector"
                                                  << "CmdNone1"
                                                  << "OptBoth0" << int(Qt::Key_Up) << "OptFemale0"
                                                  << "LblCount0"
                                                  << "Total Characters: 2";
    QTest::newRow("selector: charset 2's gender") << "selector"
                                                  << "CmdNone2"
                                                  << "OptBoth1" << int(Qt::Key_Up) << "OptFemale1"
                                                  << "LblCount1"
                                                  << "Total Characters: 2";
    // Statistics has no count label to check, so only the checked state of the buttons is
    // compared.
    QTest::newRow("statistics: organize by") << "statistics"
                                             << "CmbTesting"
                                             << "OptSet1" << int(Qt::Key_Down) << "OptSet2" << QString() << QString();
}

void TstKeyboard::optionGroupIsOneTabStop()
{
    QFETCH(QString, window);
    QFETCH(QString, before);
    QFETCH(QString, checked);
    QFETCH(int, arrow);
    QFETCH(QString, next);
    QFETCH(QString, label);
    QFETCH(QString, text);
    Session s;
    QWidget* w = s.open(window);
    activate(w);
    QWidget* start = control(w, before);
    start->setFocus(Qt::TabFocusReason);

    // Tab lands on the group's checked button, not the first one in the group.
    QTest::keyClick(start, Qt::Key_Tab);
    auto* first = control<QAbstractButton>(w, checked);
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(first->isChecked());

    // An arrow moves the focus and the check together, so the first button loses its check.
    QTest::keyClick(first, Qt::Key(arrow));
    auto* second = control<QAbstractButton>(w, next);
    QCOMPARE(QApplication::focusWidget(), second);
    QVERIFY(second->isChecked());
    QVERIFY(!first->isChecked());
    if (!label.isEmpty())
        QCOMPARE(control<QLabel>(w, label)->text(), text);

    QTest::keyClick(second, Qt::Key_Tab);
    QWidget* after = QApplication::focusWidget();
    // A second Tab leaves the group's parent, so the whole group was a single tab stop.
    QVERIFY(after->parentWidget() != second->parentWidget());
    QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
    // Shift+Tab comes back to the button now checked, not to the one checked first.
    QCOMPARE(QApplication::focusWidget(), second);
}

// Returns a new, unparented test object. The caller owns it.
QObject* makeTstKeyboard()
{
    return new TstKeyboard;
}

#include "KeyboardTests.moc"
