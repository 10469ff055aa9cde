// Everyone can use the windows: every action from the keyboard, and what a screen reader
// hears, read through the accessibility interfaces as an assistive tool reads them.
#include "MainWindowRig.h"
#include "ScriptedRandomSource.h"
#include "app/FrmTX5.h"
#include "databank/FrmBioBank.h"
#include "databank/frmSelektor.h"
#include "match/CheatConsole.h"
#include "match/MatchEngine.h"
#include "match/MatchSession.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace
{

QList<double> draws(int d1, int d2, int d3)
{
    return ScriptedRandomSource::matchDraws(d1, d2, d3, 0, 2, 0, 2);
}

// The window shown and active, so its shortcuts and Tab work as on a desktop.
void activate(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void queue(ScriptedRandomSource& random, const QList<double>& values)
{
    for (double v : values)
        random.push(v);
}

void writePicture(const QString& path)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::gray);
    QVERIFY(img.save(path, "JPG"));
}

// Keys go where the user's keys go: to the focused control, or the window when none has focus.
QWidget* keyTarget(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

void typeKeys(QWidget* window, const QString& text)
{
    QTest::keyClicks(keyTarget(window), text);
}

QAccessibleInterface* accessible(QObject* o)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return iface;
}

QString spoken(QObject* o)
{
    return accessible(o)->text(QAccessible::Name);
}

// Every accessibility event, as a screen reader would be told.
struct Announcement {
    QObject* object;
    QAccessible::Event type;
};
QList<Announcement> g_announced;
int timesAnnounced(QObject* o, QAccessible::Event type)
{
    return int(std::count_if(g_announced.cbegin(), g_announced.cend(),
                             [&](const Announcement& a) { return a.object == o && a.type == type; }));
}
void recordAnnouncement(QAccessibleEvent* event)
{
    g_announced.append({event->object(), event->type()});
}
bool announced(QObject* o, QAccessible::Event type)
{
    return std::any_of(g_announced.cbegin(), g_announced.cend(),
                       [&](const Announcement& a) { return a.object == o && a.type == type; });
}

// The controls a user meets: everything named, shown and not a piece of a bigger control.
QList<QWidget*> controlsOf(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !w->isVisibleTo(window))
            continue;
        // Outlines, shadows and the focus mark are drawn only: a reader never meets them.
        if (!QAccessible::queryAccessibleInterface(w)->isValid())
            continue;
        // The digits inside their one number.
        if (w->parentWidget() && w->parentWidget()->objectName() == QLatin1String("digits"))
            continue;
        out << w;
    }
    return out;
}

// What a screen reader walks: the window's accessible tree, into its panels and groups,
// not into lists and texts (their lines are theirs).
void walk(QAccessibleInterface* iface, QList<QAccessibleInterface*>& out)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child)
            continue;
        out << child;
        const QAccessible::Role role = child->role();
        if (role == QAccessible::Client || role == QAccessible::Grouping || role == QAccessible::Border)
            walk(child, out);
    }
}

// The controls a user acts on: two of them must never sound the same.
bool actsOn(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::EditableText:
    case QAccessible::Grouping:
    case QAccessible::ComboBox:
        return true;
    default:
        return false;
    }
}

} // namespace

class TstAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(recordAnnouncement);
        QAccessible::setActive(true);
    }
    void init() { g_announced.clear(); }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void generateKeysBesideConsole_data();
    void generateKeysBesideConsole();
    void tabOrderAndFocusMark();
    void keysPressWhatTheMouseClicks_data();
    void keysPressWhatTheMouseClicks();
    void escapeClosesLikeTheCloseBox();
    void enterOnANameOpensItsBio();

    void everyControlHasANameAndRole();
    void eachThingIsReadOnce_data();
    void eachThingIsReadOnce();
    void listLinesAreFocusedOnlyWithTheList();
    void picturesReadAsWhatTheyShow_data();
    void picturesReadAsWhatTheyShow();
    void historyReadsItsLines();
    void statusMessagesAreSaid();
    void changesAreAnnounced();
};

void TstAccess::generateKeysBesideConsole_data()
{
    // The rule: F5 and Ctrl+G are GENERATE's in every console state and type nothing; every
    // other key goes on to the console as before (printable characters and Backspace in its
    // input states), and Escape in the main window closes nothing.
    QTest::addColumn<QString>("console"); // idle, passcode (after typing "quietLo") or cheat
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("input"); // the console's input afterwards
    QTest::addColumn<bool>("generated");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("idle F5") << "idle" << int(Qt::Key_F5) << none << QString() << QString() << true;
    QTest::newRow("idle Ctrl+G") << "idle" << int(Qt::Key_G) << ctrl << "\x07" << QString() << true;
    QTest::newRow("idle g") << "idle" << int(Qt::Key_G) << none << "g" << QString() << false;
    QTest::newRow("passcode F5") << "passcode" << int(Qt::Key_F5) << none << QString() << "quietLo" << true;
    QTest::newRow("passcode Ctrl+G") << "passcode" << int(Qt::Key_G) << ctrl << "\x07"
                                     << "quietLo" << true;
    QTest::newRow("passcode g") << "passcode" << int(Qt::Key_G) << none << "g"
                                << "quietLog" << false;
    QTest::newRow("passcode G") << "passcode" << int(Qt::Key_G) << int(Qt::ShiftModifier) << "G"
                                << "quietLoG" << false;
    QTest::newRow("passcode Escape") << "passcode" << int(Qt::Key_Escape) << none << "\x1b"
                                     << "quietLo" << false;
    QTest::newRow("passcode Backspace") << "passcode" << int(Qt::Key_Backspace) << none << "\b"
                                        << "quietL" << false;
    QTest::newRow("cheat Ctrl+G") << "cheat" << int(Qt::Key_G) << ctrl << "\x07"
                                  << "Low" << true;
    QTest::newRow("cheat F5") << "cheat" << int(Qt::Key_F5) << none << QString() << "Low" << true;
    QTest::newRow("cheat g") << "cheat" << int(Qt::Key_G) << none << "g"
                             << "Lowg" << false;
}

void TstAccess::generateKeysBesideConsole()
{
    QFETCH(QString, console);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, input);
    QFETCH(bool, generated);

    MainWindowRig rig;
    FrmTX5& w = *rig.window;
    rig.standardCharsets();
    activate(&w);
    if (console == QLatin1String("cheat")) {
        rig.click(QStringLiteral("LblStatus"));
        typeKeys(&w, CheatConsole::defaultPasscode());
        rig.click(QStringLiteral("CmdCheatEnable"));
        rig.click(QStringLiteral("LblStatus"));
        typeKeys(&w, QStringLiteral("Low"));
    } else if (console == QLatin1String("passcode")) {
        rig.click(QStringLiteral("LblStatus"));
        typeKeys(&w, QStringLiteral("quietLo"));
    }
    queue(rig.random, draws(3, 6, 10));
    QTest::sendKeyEvent(QTest::Click, keyTarget(&w), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(w.cheatConsole().cheatInput(), input);
    QCOMPARE(w.engine().session().matchCount(), generated ? 1 : 0);
    QVERIFY(w.isVisible());
    // The tooltip says which keys do it.
    QCOMPARE(rig.control(QStringLiteral("Generate"))->toolTip(), QStringLiteral("Generate!! (F5, Ctrl+G)"));
}

void TstAccess::tabOrderAndFocusMark()
{
    MainWindowRig rig;
    FrmTX5& w = *rig.window;
    rig.standardCharsets();
    rig.match(draws(1, 2, 3));
    rig.match(draws(4, 5, 6));
    // Lines in the history: Tab must leave the list, not walk its lines.
    QTRY_COMPARE(rig.control<QAbstractItemView>(QStringLiteral("LstHistory"))->model()->rowCount(), 2);
    rig.click(QStringLiteral("LblStatus")); // shows CmdCheatEnable
    activate(&w);
    QWidget* mark = w.findChild<QWidget*>(QStringLiteral("focusMark"));
    QVERIFY(mark);
    // The window opens with the mark around the control that has the focus.
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->geometry(), rig.control(QStringLiteral("CmdSelectChars"))->geometry().adjusted(-2, -2, 2, 2));

    const QStringList expected{
        QStringLiteral("CmdSelectChars"), QStringLiteral("CmdDatabank"), QStringLiteral("CmdBatch"),
        QStringLiteral("CmdShowStat"),    QStringLiteral("CmdAbout"),    QStringLiteral("Generate"),
        QStringLiteral("CmdClear"),       QStringLiteral("ChkWrite"),    QStringLiteral("imgChar10"),
        QStringLiteral("imgChar11"),      QStringLiteral("digits"),      QStringLiteral("LblStatus"),
        QStringLiteral("CmdCheatEnable"), QStringLiteral("LstHistory")};
    rig.control(QStringLiteral("CmdSelectChars"))->setFocus(Qt::OtherFocusReason);
    // CmdDatabank is disabled until a databank is loaded: Tab passes it by.
    QStringList enabled = expected;
    enabled.removeOne(QStringLiteral("CmdDatabank"));
    QStringList forward{QApplication::focusWidget()->objectName()};
    while (forward.size() < enabled.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, enabled);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), enabled.constFirst());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("LstHistory"));

    // Shift+Tab walks back the same way, and the mark follows, drawn around the control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QWidget* focused = QApplication::focusWidget();
    QCOMPARE(focused->objectName(), QStringLiteral("CmdCheatEnable"));
    QVERIFY(mark->isVisible());
    const QRect around = mark->geometry();
    QVERIFY(around.contains(focused->geometry()) && around != focused->geometry());
    const QImage shot = w.grab().toImage();
    const QImage without = [&] {
        mark->hide();
        return w.grab().toImage();
    }();
    QVERIFY(shot != without);
}

void TstAccess::keysPressWhatTheMouseClicks_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    QTest::newRow("Space on GENERATE") << "Generate" << int(Qt::Key_Space) << "match";
    QTest::newRow("Enter on GENERATE") << "Generate" << int(Qt::Key_Return) << "match";
    QTest::newRow("Enter on Clear History") << "CmdClear" << int(Qt::Key_Enter) << "cleared";
    QTest::newRow("Space on Clear History") << "CmdClear" << int(Qt::Key_Space) << "cleared";
    QTest::newRow("Enter on a portrait") << "imgChar11" << int(Qt::Key_Return) << "bio";
    QTest::newRow("Enter on the status display") << "LblStatus" << int(Qt::Key_Return) << "console";
    QTest::newRow("Enter on the history") << "LstHistory" << int(Qt::Key_Return) << "line";
    // Tab into the list puts the cursor on a line without selecting it: Enter means that line.
    QTest::newRow("Enter on the history's cursor line") << "LstHistory" << int(Qt::Key_Return) << "cursor line";
}

void TstAccess::keysPressWhatTheMouseClicks()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, effect);
    MainWindowRig rig;
    FrmTX5& w = *rig.window;
    rig.standardCharsets();
    rig.match(draws(1, 2, 3));
    activate(&w);
    QWidget* target = rig.control(control);
    // New lines reach the history a moment after the match.
    if (control == QLatin1String("LstHistory"))
        QTRY_COMPARE(rig.control<QAbstractItemView>(control)->model()->rowCount(), 1);
    target->setFocus(Qt::TabFocusReason);
    if (effect == QLatin1String("line"))
        QTest::keyClick(target, Qt::Key_Down);
    queue(rig.random, draws(4, 5, 6));
    QTest::keyClick(target, Qt::Key(key));

    if (effect == QLatin1String("match"))
        QCOMPARE(w.engine().session().matchCount(), 2);
    if (effect == QLatin1String("cleared"))
        QCOMPARE(w.engine().history().size(), 0);
    if (effect == QLatin1String("bio")) {
        QVERIFY(w.existingSelector() && w.existingSelector()->bioWindow());
        QCOMPARE(w.existingSelector()->bioWindow()->windowTitle(), QStringLiteral("All about Cruella"));
    }
    if (effect == QLatin1String("console"))
        QVERIFY(w.cheatConsole().passcodeMode());
    if (effect.endsWith(QLatin1String("line"))) {
        QCOMPARE(rig.prompter.messages().size(), 1);
        QCOMPARE(rig.prompter.messages().constFirst().text, QStringLiteral("Ann × Cruella = 12.3%"));
    }
}

void TstAccess::escapeClosesLikeTheCloseBox()
{
    MainWindowRig rig;
    FrmTX5& w = *rig.window;
    rig.standardCharsets();
    rig.match(draws(1, 2, 3));
    activate(&w);
    QTest::mouseDClick(rig.control(QStringLiteral("LblChar1")), Qt::LeftButton);
    frmSelektor* sel = w.existingSelector();
    QPointer<FrmBioBank> bio = sel->bioWindow();
    QVERIFY(bio);
    activate(bio);
    QTest::keyClick(bio, Qt::Key_Escape);
    QTRY_VERIFY(!bio); // the bio's close box destroys it

    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("CmdSelectChars")), Qt::LeftButton);
    activate(sel);
    QSignalSpy closedByBox(sel, &frmSelektor::closedByCloseBox);
    QSignalSpy chosen(sel, &frmSelektor::charsetsChosen);
    sel->setList(CharsetSide::One)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The selector's close box hides it and hands nothing over.
    QVERIFY(!sel->isVisible());
    QCOMPARE(closedByBox.size(), 1);
    QCOMPARE(chosen.size(), 0);
    QCOMPARE(w.existingSelector(), sel);
}

void TstAccess::enterOnANameOpensItsBio()
{
    MainWindowRig rig;
    rig.loadAndSelectAll(QStringLiteral(TANDEMIX_FIXTURES "/match/small.db"));
    frmSelektor* sel = rig.window->existingSelector();
    activate(sel);
    QListView* names = sel->nameList(CharsetSide::Two);
    names->setFocus(Qt::TabFocusReason);
    // The usual list keys move through the names; Enter opens the bio of the current one.
    QTest::keyClick(names, Qt::Key_End);
    const QModelIndex last = names->model()->index(names->model()->rowCount() - 1, 0);
    QCOMPARE(names->currentIndex(), last);
    QTest::keyClick(names, Qt::Key_Return);
    QVERIFY(sel->bioWindow());
    QCOMPARE(sel->bioWindow()->windowTitle(), QStringLiteral("All about ") + last.data().toString());
    QCOMPARE(sel->UseSet2, 1);
}

void TstAccess::everyControlHasANameAndRole()
{
    MainWindowRig rig;
    rig.loadAndSelectAll(QStringLiteral(TANDEMIX_FIXTURES "/match/small.db"));
    rig.match(draws(1, 2, 3));
    FrmTX5& w = *rig.window;
    frmSelektor* sel = w.existingSelector();
    sel->showBio(QStringLiteral("Ann"), QStringLiteral("Ann|A bio.|Somewhere|F"));
    for (QWidget* window :
         {static_cast<QWidget*>(&w), static_cast<QWidget*>(sel), static_cast<QWidget*>(sel->bioWindow())}) {
        const QList<QWidget*> controls = controlsOf(window);
        QVERIFY(!controls.isEmpty());
        for (QWidget* c : controls) {
            QAccessibleInterface* iface = accessible(c);
            const QString what = window->objectName() + u'/' + c->objectName();
            QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(what + QStringLiteral(" has no name")));
            // A bare widget's role says nothing of what it is.
            QVERIFY2(iface->role() != QAccessible::Client,
                     qPrintable(what + QStringLiteral(" has no role of its own")));
        }
    }
    // The picture buttons say their words.
    for (const char* name : {"CmdSelectChars", "CmdDatabank", "CmdBatch", "CmdShowStat", "CmdAbout", "Generate",
                             "CmdClear", "CmdCheatEnable"})
        QCOMPARE(accessible(rig.control(QString::fromLatin1(name)))->role(), QAccessible::Button);
    QCOMPARE(spoken(rig.control(QStringLiteral("Generate"))), QStringLiteral("Generate!!"));
    QCOMPARE(spoken(rig.control(QStringLiteral("CmdSelectChars"))), QStringLiteral("Select Charsets"));
    QCOMPARE(spoken(rig.control(QStringLiteral("CmdCheatEnable"))), QStringLiteral("Enable Cheatcode!"));
    QCOMPARE(spoken(sel->nameList(CharsetSide::Two)), QStringLiteral("Charset 2 characters"));
    QCOMPARE(accessible(sel->nameList(CharsetSide::Two))->role(), QAccessible::List);
}

void TstAccess::eachThingIsReadOnce_data()
{
    // Walking each window as a screen reader does: the window reads as a window (or a
    // dialog), every control it meets has a name, no two controls one acts on sound alike,
    // and shadows, outlines, lines and marks are not met at all.
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("notRead");
    QTest::addColumn<QStringList>("named"); // objectName=spoken name
    const int window = QAccessible::Window;
    const int dialog = QAccessible::Dialog;
    QTest::newRow("main") << "main" << window
                          << QStringList{QStringLiteral("LblChar1a"), QStringLiteral("LblChar2a"),
                                         QStringLiteral("LblStatus2"), QStringLiteral("decoration"),
                                         QStringLiteral("focusMark")}
                          << QStringList{QStringLiteral("Label10=Victim 1"), QStringLiteral("Label11=Victim 2")};
    QTest::newRow("selector") << "selector" << window << QStringList{}
                              << QStringList{QStringLiteral("CmdAll1=Charset 1 Select ALL"),
                                             QStringLiteral("CmdAll2=Charset 2 Select ALL")};
    QTest::newRow("bio") << "bio" << window << QStringList{} << QStringList{QStringLiteral("FraFrame=All about Ann")};
    QTest::newRow("splash") << "splash" << window << QStringList{}
                            << QStringList{QStringLiteral("lblVersion=Version 5.2, Build 0")};
    QTest::newRow("browser") << "browser" << dialog
                             << QStringList{QStringLiteral("Shape2"),    QStringLiteral("Shape10"),
                                            QStringLiteral("Shape11"),   QStringLiteral("Line1"),
                                            QStringLiteral("Line50"),    QStringLiteral("Line51"),
                                            QStringLiteral("ShpMarker"), QStringLiteral("focusMark")}
                             << QStringList{QStringLiteral("Label2=Random entry")};
    QTest::newRow("batch") << "batch" << dialog << QStringList{QStringLiteral("LinTick0"), QStringLiteral("LinTick1"),
                                                               QStringLiteral("LinTick2"), QStringLiteral("LinTick3"),
                                                               QStringLiteral("LinTick4"), QStringLiteral("LinTick5")}
                           << QStringList{QStringLiteral("CmdGenerate=GO!!")};
    QTest::newRow("about") << "about" << dialog
                           << QStringList{QStringLiteral("Shape1"), QStringLiteral("Shape2"), QStringLiteral("Shape3")}
                           << QStringList{};
    QTest::newRow("statistics") << "statistics" << dialog << QStringList{QStringLiteral("ShpProgFrame")}
                                << QStringList{QStringLiteral("ShpProgBar=CSV export progress")};
    QTest::newRow("editor") << "editor" << window << QStringList{}
                            << QStringList{QStringLiteral("CmdSetUp=Move set up"),
                                           QStringLiteral("CmdCharacterUp=Move character up"),
                                           QStringLiteral("TxtName=Name"),
                                           QStringLiteral("PicCharacter=No character chosen")};
}

void TstAccess::eachThingIsReadOnce()
{
    QFETCH(QString, window);
    QFETCH(int, role);
    QFETCH(QStringList, notRead);
    QFETCH(QStringList, named);
    MainWindowRig rig;
    rig.loadAndSelectAll(QStringLiteral(TANDEMIX_FIXTURES "/match/small.db"));
    rig.match(draws(1, 2, 3));
    QWidget* w = rig.showWindow(window);

    QAccessibleInterface* top = accessible(w);
    QCOMPARE(int(top->role()), role);
    QList<QAccessibleInterface*> met;
    walk(top, met);
    QVERIFY(!met.isEmpty());
    QStringList actedOn;
    for (QAccessibleInterface* a : std::as_const(met)) {
        const QString what = a->object() ? a->object()->objectName() : QStringLiteral("?");
        QVERIFY2(!notRead.contains(what), qPrintable(what + QStringLiteral(" is read")));
        // A "frame" is an outline to a reader: nothing to read.
        QVERIFY2(a->role() != QAccessible::Border, qPrintable(what + QStringLiteral(" reads as a frame")));
        if (a->state().invisible || a->role() == QAccessible::Client)
            continue;
        const QString name = a->text(QAccessible::Name).trimmed();
        QVERIFY2(!name.isEmpty(), qPrintable(what + QStringLiteral(" has no name")));
        if (actsOn(a->role())) {
            QVERIFY2(!actedOn.contains(name),
                     qPrintable(what + QStringLiteral(" sounds like another control: ") + name));
            actedOn << name;
        }
    }
    for (const QString& pair : named) {
        const QString objectName = pair.section(u'=', 0, 0);
        QWidget* control = w->findChild<QWidget*>(objectName);
        QVERIFY2(control, qPrintable(objectName));
        QCOMPARE(spoken(control), pair.section(u'=', 1));
    }
    // Left out of the reading, not out of the window.
    for (const QString& objectName : notRead)
        QVERIFY2(w->findChild<QWidget*>(objectName),
                 qPrintable(objectName + QStringLiteral(" is gone from the window")));
}

void TstAccess::listLinesAreFocusedOnlyWithTheList()
{
    MainWindowRig rig;
    FrmTX5& w = *rig.window;
    rig.standardCharsets();
    rig.match(draws(1, 2, 3));
    rig.match(draws(4, 5, 6));
    auto* list = rig.control<QAbstractItemView>(QStringLiteral("LstHistory"));
    QTRY_COMPARE(list->model()->rowCount(), 2);
    activate(&w);
    QAccessibleTableInterface* table = accessible(list)->tableInterface();
    QVERIFY(table);
    const auto focusedRows = [table] {
        QList<int> rows;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->cellAt(r, 0)->state().focused)
                rows << r;
        return rows;
    };

    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    const int row = list->currentIndex().row();
    QCOMPARE(focusedRows(), QList<int>{row});

    // The focus moves on: no line of the list is focused any more.
    rig.control(QStringLiteral("CmdClear"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusedRows(), QList<int>{});
    // Back in the list, the keyboard is on the same line, and so is the reader.
    list->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(list->currentIndex().row(), row);
    QCOMPARE(focusedRows(), QList<int>{row});
}

void TstAccess::picturesReadAsWhatTheyShow_data()
{
    QTest::addColumn<QString>("cheat"); // a code typed before the match, or none
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("said"); // the match as said aloud, before the status
    QTest::newRow("36.0") << QString() << QList<int>{3, 6, 10} << "36.0 percent"
                          << "Bob and Cruella: 36.0 percent.";
    QTest::newRow("99.9") << QString() << QList<int>{9, 9, 9} << "99.9 percent"
                          << "Bob and Cruella: 99.9 percent.";
    QTest::newRow("0.0") << QString() << QList<int>{10, 10, 10} << "0.0 percent"
                         << "Bob and Cruella: 0.0 percent.";
    // As shown: a cheat's forced digits and names are what the user sees and hears.
    QTest::newRow("forced 0 0 1") << "LowTides" << QList<int>{3, 6, 10} << "0.1 percent"
                                  << "Bob and Cruella: 0.1 percent.";
    QTest::newRow("forced 9 9 9") << "GoldenThread" << QList<int>{3, 6, 10} << "99.9 percent"
                                  << "Bob and Cruella: 99.9 percent.";
    QTest::newRow("name shown instead") << "Velvetine" << QList<int>{3, 6, 10} << "36.0 percent"
                                        << "Quillfeather! and Cruella: 36.0 percent.";
}

void TstAccess::picturesReadAsWhatTheyShow()
{
    QFETCH(QString, cheat);
    QFETCH(QList<int>, digits);
    QFETCH(QString, percent);
    QFETCH(QString, said);
    MainWindowRig rig;
    rig.standardCharsets();
    writePicture(rig.images.filePath(QStringLiteral("noimage.jpg")));
    writePicture(rig.images.filePath(QStringLiteral("CRUELLA.jpg")));
    QWidget* number = rig.control(QStringLiteral("digits"));
    QCOMPARE(spoken(number), QStringLiteral("no match yet"));
    QCOMPARE(accessible(number)->role(), QAccessible::StaticText);
    // One number, not three pictures.
    QCOMPARE(accessible(number)->childCount(), 0);
    if (!cheat.isEmpty()) {
        rig.enterCheatCode(CheatConsole::defaultPasscode());
        rig.enterCheatCode(cheat);
    }
    rig.match(ScriptedRandomSource::matchDraws(digits[0], digits[1], digits[2], 1, 2, 0, 2));
    QCOMPARE(spoken(number), percent);
    // Bob has no picture of his own: the stand-in does not pass for him.
    QCOMPARE(spoken(rig.control(QStringLiteral("imgChar10"))), QStringLiteral("No picture of Bob"));
    QCOMPARE(spoken(rig.control(QStringLiteral("imgChar11"))), QStringLiteral("Picture of Cruella"));
    QCOMPARE(accessible(rig.control(QStringLiteral("imgChar10")))->role(), QAccessible::Graphic);
    QCOMPARE(spoken(rig.control(QStringLiteral("LblStatus"))), rig.window->status());
    // The whole match is said at once, wherever the focus is, then the status message.
    QCOMPARE(spoken(rig.control(QStringLiteral("announcer"))), said + u' ' + rig.window->status());
}

void TstAccess::historyReadsItsLines()
{
    MainWindowRig rig;
    rig.standardCharsets();
    rig.match(draws(1, 2, 3));
    rig.match(ScriptedRandomSource::matchDraws(4, 5, 6, 1, 2, 1, 2));
    QAccessibleInterface* history = accessible(rig.control(QStringLiteral("LstHistory")));
    QCOMPARE(history->text(QAccessible::Name), QStringLiteral("History"));
    QAccessibleTableInterface* table = history->tableInterface();
    QVERIFY(table);
    QTRY_COMPARE(table->rowCount(), 2); // new lines reach the list a moment after the match
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Ann × Cruella = 12.3%"));
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Bob × Dracula = 45.6%"));
}

void TstAccess::statusMessagesAreSaid()
{
    MainWindowRig rig(MainWindowRig::Show::Yes);
    FrmTX5& w = *rig.window;
    QWidget* announcer = rig.control(QStringLiteral("announcer"));
    QCOMPARE(accessible(announcer)->role(), QAccessible::Notification);
    // Nothing to say yet; and it never takes the focus or draws a thing.
    QVERIFY(!announcer->isVisible());
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QVERIFY(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));

    rig.standardCharsets();
    QVERIFY(announcer->isVisible());
    QCOMPARE(spoken(announcer), QStringLiteral("Ready to go!  Press 'GENERATE' now!"));
    w.MakeLists(charsetOf({QStringLiteral("Ann|bio|Source Ann|F")}), charsetOf({}));
    QCOMPARE(spoken(announcer), QStringLiteral("ERROR>> Too few characters!!  Try again!"));
    rig.standardCharsets();

    // The console's own messages are said; the echo of each typed key is not, as the
    // screen reader says the key itself.
    rig.click(QStringLiteral("LblStatus"));
    QCOMPARE(spoken(announcer), w.status());
    const QString prompt = w.status();
    QTest::keyClicks(&w, QStringLiteral("quiet"));
    QVERIFY(w.status() != prompt);
    QCOMPARE(spoken(announcer), prompt);
    QTest::keyClicks(&w, QStringLiteral("Lotus"));
    rig.click(QStringLiteral("CmdCheatEnable"));
    QCOMPARE(spoken(announcer), w.status());
    QVERIFY(w.status().contains(QLatin1String("ACCESS GRANTED.")));

    // A batch run says its last match once, at its end, not every match on the way.
    MatchRunner& runner = w;
    runner.batchStarted();
    queue(rig.random, draws(1, 2, 3));
    runner.generateOne();
    QVERIFY(!spoken(announcer).contains(QLatin1String("percent")));
    queue(rig.random, ScriptedRandomSource::matchDraws(4, 5, 6, 1, 2, 1, 2));
    runner.generateOne();
    runner.batchEnded();
    QVERIFY2(spoken(announcer).startsWith(QLatin1String("Bob and Dracula: 45.6 percent. ")),
             qPrintable(spoken(announcer)));
}

void TstAccess::changesAreAnnounced()
{
    // Events reach a handler only while a platform bridge is active (xcb with AT-SPI); the
    // offscreen platform has none. Under the accessibility bus (tst_access_bus) the bridge
    // comes up a moment after the program starts.
    if (qEnvironmentVariableIsSet("TANDEMIX_ACCESSIBILITY_BUS"))
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    if (!QAccessible::isActive())
        QSKIP("no accessibility bridge on this platform: tst_access_bus runs this under xcb and AT-SPI");
    MainWindowRig rig;
    rig.standardCharsets();
    writePicture(rig.images.filePath(QStringLiteral("noimage.jpg")));
    QWidget* number = rig.control(QStringLiteral("digits"));
    QWidget* status = rig.control(QStringLiteral("LblStatus"));
    g_announced.clear();
    rig.match(draws(3, 6, 10));
    // Each change told once: a second telling is read twice.
    QCOMPARE(timesAnnounced(number, QAccessible::NameChanged), 1);
    QCOMPARE(timesAnnounced(rig.control(QStringLiteral("imgChar10")), QAccessible::NameChanged), 1);
    QVERIFY(announced(status, QAccessible::NameChanged));
    // The shadows repeat the names and the status, and are not read.
    for (const char* shadow : {"LblChar1a", "LblChar2a", "LblStatus2"})
        QVERIFY2(!announced(rig.control(QString::fromLatin1(shadow)), QAccessible::NameChanged), shadow);

    // The same percentage again says nothing new about the digits.
    g_announced.clear();
    rig.match(ScriptedRandomSource::matchDraws(3, 6, 10, 1, 2, 1, 2));
    QVERIFY(!announced(number, QAccessible::NameChanged));

    g_announced.clear();
    rig.click(QStringLiteral("LblStatus"));
    QVERIFY(announced(status, QAccessible::NameChanged));
}

QObject* makeTstAccess()
{
    return new TstAccess;
}

#include "AccessTests.moc"
