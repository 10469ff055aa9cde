/*
 * Qt Test suite for the application shell, run in-process except for the last test, which starts
 * the built executable. It covers window titles as the window system reports them, the prompter's
 * dialogs, the splash countdown and its hand-over to the main window, the about box's credits,
 * dropping a databank, the desktop-entry packaging, command-line parsing, and running without a
 * display. The splash tests drive its timer by emitting the timeout signal through the tick helper
 * instead of waiting a second per step. They hold the splash in a QPointer so they can wait for
 * its deferred deletion. Windows that prompt or draw random numbers get ScriptedPrompter and
 * ScriptedRandomSource through a Services value.
 */
#include "ScriptedPrompter.h"
#include "ScriptedRandomSource.h"
#include "app/AppIcon.h"
#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/FrmAbout.h"
#include "app/FrmTX5.h"
#include "app/Program.h"
#include "app/frmSplash.h"
#include "batch/FrmBatch.h"
#include "browser/frmTX5Databank.h"
#include "databank/FrmBioBank.h"
#include "databank/frmSelektor.h"
#include "platform/AppInfo.h"
#include "platform/PictureStore.h"
#include "platform/QtPrompter.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "stats/FrmStatistics.h"

#include "TestFiles.h"
#include "WindowSystemTitle.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace
{

// The first sentence of the about text; tests look for it to tell whether the credit box still
// shows the opening text or has been replaced by a contributor entry.
const QString kAboutOpening = QStringLiteral(
    "Well, it had to happen sometime.  I now have people to thank for their contributions to the Tandemix 5 project.");

// One tick of the splash's timer, as the event loop would deliver it.
void tick(frmSplash* splash)
{
    // Found by object name, so renaming the form's Timer1 breaks every splash test.
    auto* timer = splash->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    // Emitting timeout through the meta-object calls the connected slots at once, so one countdown
    // step costs no real second. A failing QVERIFY here only returns from this helper, not from
    // the calling test.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

QString countDown(frmSplash* splash)
{
    // The label holds the seconds left as text, "5" right after the splash is shown.
    return splash->findChild<QLabel*>(QStringLiteral("LblCountDown"))->text();
}

} // namespace

// Each private slot is one test; a slot named X_data adds rows, and QTest runs X once per row with
// QFETCH reading that row's columns.
class TstApp : public QObject
{
    Q_OBJECT

private slots:
    // The set-up main() does, so windows meet what they meet in the program.
    void initTestCase() { setUpApplication(); }

    void windowTitles_data();
    void windowTitles();
    void dialogTitlesAndFilters_data();
    void dialogTitlesAndFilters();

    void splashStartsCounting();
    void countdownHandsOverOnce();
    void clickOrKeySkips_data();
    void clickOrKeySkips();
    void clickWithoutSkip_data();
    void clickWithoutSkip();
    void unloadClosesSplashWithoutHandOver();
    void programHandsOverToMainWindow();
    void iconLoadsWithoutSvgSupport();
    void databankDroppedOnMainWindowOpens();
    void desktopFileIsTheInstalledEntry();

    void aboutStartsWithText();
    void creditChosenByName_data();
    void creditChosenByName();
    void creditChosenFromList();

    void commandLine_data();
    void commandLine();
    void withoutDisplay_data();
    void withoutDisplay();
};

// The expected titles are compared exactly, so the trailing blank in the selector's title is part
// of what must be shown.
void TstApp::windowTitles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("main") << "FrmTX5"
                          << "Tandemix5.2 - The Next Iteration";
    QTest::newRow("selector") << "frmSelektor"
                              << "Tandemix Character Selector V2.1 ";
    QTest::newRow("bio") << "FrmBioBank"
                         << "All about Ali Baba";
    QTest::newRow("browser") << "frmTX5Databank"
                             << "Databank!";
    QTest::newRow("batch") << "FrmBatch"
                           << "Batch Generation";
    QTest::newRow("statistics") << "FrmStatistics"
                                << "Session Statistics!";
    QTest::newRow("about") << "FrmAbout"
                           << "About tX5";
}

void TstApp::windowTitles()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    // The same Services value is handed to every window built here; its third member, the picture
    // store, is left null.
    ScriptedPrompter prompter;
    ScriptedRandomSource random;
    const Services services{&prompter, &random, nullptr};
    // The main window is built for every row because the selector row takes its window from it and
    // the batch window is constructed on it.
    FrmTX5 main(services);
    // made owns the windows built outside the main window; shown points at whichever window the
    // row is about.
    std::unique_ptr<QWidget> made;
    QWidget* shown = nullptr;
    if (window == QLatin1String("FrmTX5"))
        shown = &main;
    else if (window == QLatin1String("frmSelektor"))
        shown = main.selector();
    else if (window == QLatin1String("FrmBioBank"))
        made =
            std::make_unique<FrmBioBank>(QStringLiteral("Ali Baba"), QStringLiteral("Ali Baba|Forty thieves.|Tales|M"));
    else if (window == QLatin1String("frmTX5Databank"))
        made = std::make_unique<frmTX5Databank>(StoredLines::fromStringList({QStringLiteral("[Set]")}), services);
    else if (window == QLatin1String("FrmBatch"))
        made = std::make_unique<FrmBatch>(main);
    else if (window == QLatin1String("FrmStatistics"))
        made = std::make_unique<FrmStatistics>(services, [] { return StatTable(); });
    else if (window == QLatin1String("FrmAbout"))
        made = std::make_unique<FrmAbout>();
    if (made)
        shown = made.get();
    // Fails for a row whose window name matches none of the branches above.
    QVERIFY(shown);
    shown->show();
    // The title is read only once the window is exposed, because it is taken from the window
    // system rather than from the widget.
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(WindowSystemTitle::of(shown), title);
}

// A filter is "description | pattern", and the file dialog's type list is expected to show only
// the part before the bar. For example "(*.db) Database file | *.db" shows as "(*.db) Database
// file".
void TstApp::dialogTitlesAndFilters_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("shownFilter"); // the first line of the file type list
    QTest::newRow("open databank") << "open"
                                   << "Open Character Databank"
                                   << "(*.db) Database file | *.db"
                                   << "(*.db) Database file";
    // With an empty filter no type list is read, so seenFilter must stay empty.
    QTest::newRow("save history") << "save"
                                  << "Save CharTable" << QString() << QString();
    QTest::newRow("save CSV") << "save"
                              << "Save CharTable"
                              << "Comma Seperated Value (*.csv) | *.csv"
                              << "Comma Seperated Value (*.csv)";
    QTest::newRow("message") << "message"
                             << "Tandemix" << QString() << QString();
    QTest::newRow("search") << "input"
                            << "Searching..." << QString() << QString();
    // Closed without a choice, a question gives its last button: Cancel.
    QTest::newRow("question") << "choice"
                              << "Databank Editor" << QString() << QString();
}

// Each row opens one real QtPrompter dialog, reads its title and first file type, and cancels it.
void TstApp::dialogTitlesAndFilters()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, shownFilter);
    QtPrompter prompter;
    // The placeholder survives if no modal dialog ever appears, so the title compare then fails
    // showing "<no dialog>".
    QString seenTitle = QStringLiteral("<no dialog>");
    QString seenFilter;
    // Reads the dialog as it is shown, then closes it as a cancel.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seenTitle = WindowSystemTitle::of(dialog);
        // fileTypeCombo is the object name of the type list in Qt's own file dialog; it is read
        // only when the row gives a filter.
        if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")); types && filter.size())
            seenFilter = types->itemText(0);
        // Rejecting is a cancel: open, save and input must then return nothing, and the choice
        // must return index 2.
        dialog->reject();
    });
    Prompter::FileRequest request;
    request.title = title;
    request.filter = filter;
    // Each kind calls the matching prompter method; message returns nothing, so only its title is
    // checked.
    if (kind == QLatin1String("open"))
        QVERIFY(!prompter.openFile(request));
    else if (kind == QLatin1String("save"))
        QVERIFY(!prompter.saveFile(request));
    else if (kind == QLatin1String("message"))
        prompter.message(title, QStringLiteral("A line."), Prompter::Icon::None);
    else if (kind == QLatin1String("choice"))
        QCOMPARE(prompter.choose(title, QStringLiteral("Save?"),
                                 {QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")},
                                 Prompter::Icon::Question),
                 2);
    else
        QVERIFY(!prompter.input(title, QStringLiteral("What?"), QString()));
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenFilter, shownFilter);
}

void TstApp::splashStartsCounting()
{
    QPointer<frmSplash> splash = new frmSplash;
    splash->show();
    // The splash is checked with no window title, a version label, and a countdown that starts at
    // 5.
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 5.2, Build 0"));
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblProductName"))->text(), QStringLiteral("Tandemix"));
    QCOMPARE(countDown(splash), QStringLiteral("5"));
    QVERIFY(splash->windowTitle().isEmpty());
    auto* timer = splash->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer && timer->isActive());
    // One tick per 1000 ms, so the five steps from 5 down to 0 take five seconds in the running
    // program.
    QCOMPARE(timer->interval(), 1000);
    // Nothing closed the splash here, so it is deleted directly.
    delete splash;
}

void TstApp::countdownHandsOverOnce()
{
    QPointer<frmSplash> splash = new frmSplash;
    QSignalSpy finished(splash.data(), &frmSplash::finished);
    splash->show();
    // Ticks one to four lower the label from 5 to 1; the splash stays visible and finished is not
    // emitted.
    for (const char* expected : {"4", "3", "2", "1"}) {
        tick(splash);
        QCOMPARE(countDown(splash), QLatin1String(expected));
        QVERIFY(splash->isVisible());
        QCOMPARE(finished.count(), 0);
    }
    // The fifth tick reaches zero: finished is emitted exactly once, the splash hides and its
    // timer stops.
    tick(splash);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!splash->isVisible());
    QVERIFY(!splash->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());

    // Nothing that still reaches the closed window hands over a second time.
    tick(splash);
    // A key press and a direct skip() on the closed splash are each checked for not emitting
    // finished again.
    QTest::keyClick(splash.data(), Qt::Key_A);
    splash->skip();
    QCOMPARE(finished.count(), 1);

    // Closing means unloading: the window is gone once the event loop has run.
    QTRY_VERIFY(splash.isNull());
}

// A key of 0 means the row clicks the named control. Each control listed here, and each key below
// including Shift on its own, must skip the countdown.
void TstApp::clickOrKeySkips_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key"); // 0: click the control instead

    for (const char* name :
         {"frmSplash", "Frame1", "Image1", "Label1", "lblCompanyProduct", "LblLoad", "lblProductName", "lblWarning"})
        QTest::newRow(name) << QString::fromLatin1(name) << 0;
    QTest::newRow("key A") << QString() << int(Qt::Key_A);
    QTest::newRow("key Space") << QString() << int(Qt::Key_Space);
    QTest::newRow("key Escape") << QString() << int(Qt::Key_Escape);
    QTest::newRow("key F5") << QString() << int(Qt::Key_F5);
    QTest::newRow("key Shift") << QString() << int(Qt::Key_Shift);
}

void TstApp::clickOrKeySkips()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QPointer<frmSplash> splash = new frmSplash;
    QSignalSpy finished(splash.data(), &frmSplash::finished);
    splash->show();
    // Skipping is tested part-way through, with the label at 4.
    tick(splash); // part-way through the countdown

    if (key != 0) {
        QTest::keyClick(splash.data(), Qt::Key(key));
    } else {
        // The "frmSplash" row clicks the form itself; any other row looks the control up by object
        // name.
        QWidget* target = control == QLatin1String("frmSplash") ? splash.data() : splash->findChild<QWidget*>(control);
        QVERIFY2(target, qPrintable(control));
        // The form itself is clicked on its margin, outside the frame.
        const QPoint at = target == splash.data() ? QPoint(3, 3) : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }
    QCOMPARE(finished.count(), 1);
    QVERIFY(!splash->isVisible());

    // The rest of the countdown cannot hand over again.
    for (int i = 0; i < 5; ++i)
        tick(splash);
    QCOMPARE(finished.count(), 1);
    QTRY_VERIFY(splash.isNull());
}

// Clicks on these labels must not skip the countdown.
void TstApp::clickWithoutSkip_data()
{
    QTest::addColumn<QString>("control");
    for (const char* name : {"LblCountDown", "lblVersion", "Label2", "lblCompany"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstApp::clickWithoutSkip()
{
    QFETCH(QString, control);
    QPointer<frmSplash> splash = new frmSplash;
    QSignalSpy finished(splash.data(), &frmSplash::finished);
    splash->show();
    auto* target = splash->findChild<QWidget*>(control);
    QVERIFY(target);
    // Both a single and a double click are sent, so neither kind of mouse event may skip.
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::mouseDClick(target, Qt::LeftButton);
    QCOMPARE(finished.count(), 0);
    QVERIFY(splash->isVisible());
    // The countdown carries on as before.
    tick(splash);
    // One tick after the clicks gives "4", so the clicks neither reset nor stopped the countdown.
    QCOMPARE(countDown(splash), QStringLiteral("4"));
    delete splash;
}

void TstApp::unloadClosesSplashWithoutHandOver()
{
    QPointer<frmSplash> splash = new frmSplash;
    QSignalSpy finished(splash.data(), &frmSplash::finished);
    splash->show();
    // unloadIfLoaded closes the splash without emitting finished, and calling it again on the
    // closed splash must be harmless.
    splash->unloadIfLoaded();
    QVERIFY(!splash->isVisible());
    splash->unloadIfLoaded(); // already closed: nothing happens
    // Closed from outside: no hand-over, and the timer is dead.
    tick(splash);
    QCOMPARE(finished.count(), 0);
    QTRY_VERIFY(splash.isNull());
}

void TstApp::programHandsOverToMainWindow()
{
    ScriptedPrompter prompter;
    ScriptedRandomSource random;
    PictureStore pictures;
    QTemporaryDir images;
    // Pictures are looked up only in an empty temporary folder.
    pictures.setImageFolders({images.path()});
    // The second argument is the databank list from the command line; here it holds one small
    // fixture.
    Program program(Services{&prompter, &random, &pictures}, {QStringLiteral(TANDEMIX_FIXTURES "/match/small.db")});
    program.start();
    QPointer<frmSplash> splash = program.splash();
    QVERIFY(splash && splash->isVisible());
    // The main window does not exist until the splash hands over.
    QVERIFY(!program.mainWindow());

    // Skipping hands over at once: the main window exists and is visible without running the event
    // loop.
    splash->skip();
    FrmTX5* main = program.mainWindow();
    QVERIFY(main && main->isVisible());
    QTRY_VERIFY(splash.isNull());
    // The command line's databank is loaded in the selector, and the browser can open it.
    QVERIFY(main->existingSelector() && main->existingSelector()->isVisible());
    // CmdDatabank is the main window's button that opens the browser; it is checked as enabled
    // once the databank is loaded.
    QVERIFY(main->findChild<QWidget*>(QStringLiteral("CmdDatabank"))->isEnabled());
    main->close();
}

void TstApp::aboutStartsWithText()
{
    FrmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About tX5"));
    QVERIFY(about.isModal());
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("About Tandemix 5"));

    auto* combo = about.findChild<QComboBox*>(QStringLiteral("CmbCredit"));
    QVERIFY(combo);
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    // The credit list holds exactly these five names in this order, with "Others" last at index 4,
    // and nothing is chosen at the start.
    QCOMPARE(entries, QStringList({QStringLiteral("Brackenmoor"), QStringLiteral("Quillfeather"),
                                   QStringLiteral("QZ7R"), QStringLiteral("Tidewhistle"), QStringLiteral("Others")}));
    QVERIFY(combo->currentText().isEmpty());

    auto* text = about.findChild<QPlainTextEdit*>(QStringLiteral("TxtCredit"));
    QVERIFY(text && text->isReadOnly());
    QVERIFY(text->toPlainText().startsWith(kAboutOpening));
    // Over 1000 characters, so the box holds the whole about text and not just its first sentence.
    QVERIFY(text->toPlainText().size() > 1000);

    // Below the credits and the seed, the copyright and the licence, whole on the window.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* licence = about.findChild<QLabel*>(QStringLiteral("LblLicence"));
    QVERIFY(licence && licence->isVisible());
    QCOMPARE(licence->text(), QStringLiteral("Copyright (C) 2026 The Tandemix developers. Tandemix is free software "
                                             "under the GNU GPL version 3 or later, and comes with NO WARRANTY."));
    // Three layout checks: the licence lies inside the window; its wrapped height fits the height
    // it was given, so no line is cut off; and it overlaps neither the credit box nor the seed
    // label.
    QVERIFY(about.rect().contains(licence->geometry()));
    QVERIFY(licence->heightForWidth(licence->width()) <= licence->height());
    for (const QWidget* other : {static_cast<QWidget*>(text), about.findChild<QWidget*>(QStringLiteral("LblSeed"))})
        QVERIFY(!licence->geometry().intersects(other->geometry()));
}

// Names are matched exactly: a different letter case or a trailing blank gives "NO ENTRY.", and an
// empty shown column accepts any contributor text other than that.
void TstApp::creditChosenByName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // empty: a contributor sentence of its own

    QTest::newRow("QZ7R") << "QZ7R"
                          << "Wrote the source code for this and previous versions.  The lead programmer.  In other "
                             "words... ME!!";
    QTest::newRow("Others") << "Others"
                            << "Will be filled in later.";
    QTest::newRow("Brackenmoor") << "Brackenmoor" << QString();
    QTest::newRow("Quillfeather") << "Quillfeather" << QString();
    QTest::newRow("Tidewhistle") << "Tidewhistle" << QString();
    QTest::newRow("unknown name") << "Nobody"
                                  << "NO ENTRY.";
    QTest::newRow("letter case counts") << "others"
                                        << "NO ENTRY.";
    QTest::newRow("trailing blank") << "QZ7R "
                                    << "NO ENTRY.";
}

void TstApp::creditChosenByName()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FrmAbout about;
    about.show();
    auto* combo = about.findChild<QComboBox*>(QStringLiteral("CmbCredit"));
    auto* text = about.findChild<QPlainTextEdit*>(QStringLiteral("TxtCredit"));

    // Typing into the combo's line edit and pressing Return is how a name is entered by hand.
    QTest::keyClicks(combo->lineEdit(), typed);
    QCOMPARE(combo->currentText(), typed);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);

    const QString now = text->toPlainText();
    if (shown.isEmpty()) {
        QVERIFY(!now.isEmpty());
        QVERIFY(now != QStringLiteral("NO ENTRY."));
    } else {
        QCOMPARE(now, shown);
    }
    // Whatever the name, the opening about text is replaced, not kept or added to.
    QVERIFY(!now.contains(kAboutOpening));
    // A typed name is looked up, never added to the list.
    QCOMPARE(combo->count(), 5);
    // Return in the combo must not close the window.
    QVERIFY(about.isVisible());
}

void TstApp::creditChosenFromList()
{
    auto* about = new FrmAbout;
    about->show();
    auto* combo = about->findChild<QComboBox*>(QStringLiteral("CmbCredit"));
    auto* text = about->findChild<QPlainTextEdit*>(QStringLiteral("TxtCredit"));

    QStringList seen;
    for (int i = 0; i < combo->count(); ++i) {
        combo->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, so the signal a user's pick would send is
        // emitted by hand.
        emit combo->activated(i); // what a pick in the drop-down list sends
        QVERIFY(!text->toPlainText().contains(kAboutOpening));
        seen << text->toPlainText();
    }
    // Index 4 is "Others", whose entry is the same as when it is typed.
    QCOMPARE(seen.at(4), QStringLiteral("Will be filled in later."));
    seen.removeDuplicates();
    // Five different texts after removing duplicates means each of the five entries shows its own
    // text.
    QCOMPARE(seen.size(), 5);
    delete about;

    // A fresh window starts with the about text again.
    FrmAbout again;
    // The chosen credit is not carried over: a new window shows the opening text again.
    QVERIFY(again.findChild<QPlainTextEdit*>(QStringLiteral("TxtCredit"))->toPlainText().startsWith(kAboutOpening));
}

void TstApp::iconLoadsWithoutSvgSupport()
{
    // Every window takes this icon; it must not depend on the optional SVG plugin.
    const QIcon icon = appIcon();
    QVERIFY(!icon.isNull());
    // The icon offers six sizes, and a 32 by 32 pixmap must come out of it.
    QCOMPARE(icon.availableSizes().size(), 6);
    QVERIFY(!icon.pixmap(32, 32).isNull());
}

// A databank dropped on the main window opens the selector with it loaded.
void TstApp::databankDroppedOnMainWindowOpens()
{
    ScriptedPrompter prompter;
    ScriptedRandomSource random;
    FrmTX5 main(Services{&prompter, &random, nullptr});
    main.show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral(TANDEMIX_SAMPLES "/classics.db"))});
    const QPoint at(main.width() / 2, main.height() / 2);
    // The drag-enter event must be accepted before the drop; that acceptance is checked first.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&main, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&main, &drop);
    QVERIFY(main.selector()->isVisible());
    // The drop loads without asking anything and without any message.
    QVERIFY(prompter.asked().isEmpty());
    QVERIFY(prompter.messages().isEmpty());
    // More than ten stored lines shows the sample databank was really read into the selector.
    QVERIFY(main.selector()->databank().LstStor().size() > 10);
}

// Wayland finds the window's menu entry, and with it the icon and name, by this name alone.
void TstApp::desktopFileIsTheInstalledEntry()
{
    // The test's own name, version and icon are saved so they can be restored after
    // setUpApplication replaces them.
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    const QIcon icon = QApplication::windowIcon();
    setUpApplication();
    const QString id = QGuiApplication::desktopFileName();
    // The rest of the tests run under the test's own name, which keeps them off installed data.
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QString());
    QCOMPARE(id, QStringLiteral("io.github.tandemix.tandemix"));
    // The same id must name the packaged .desktop file and appear in the metainfo file both as its
    // id and as its launchable desktop entry.
    QVERIFY(QFile::exists(QStringLiteral(TANDEMIX_PACKAGING "/") + id + QStringLiteral(".desktop")));
    QFile metainfo(QStringLiteral(TANDEMIX_PACKAGING "/") + id + QStringLiteral(".metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QByteArray xml = metainfo.readAll();
    QVERIFY(xml.contains("<id>" + id.toUtf8() + "</id>"));
    QVERIFY(xml.contains("<launchable type=\"desktop-id\">" + id.toUtf8() + ".desktop</launchable>"));
}

// The action is stored as an int because the enum is not a registered test-data type. Rows cover
// --help winning wherever it stands, one-dash spellings of the program's own options, "--" turning
// everything after it into files, and Qt options with their values.
void TstApp::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("files");
    using A = CommandLine::Action;
    QTest::newRow("nothing") << QStringList{} << int(A::Windows) << QStringList{};
    QTest::newRow("check") << QStringList{QStringLiteral("--check"), QStringLiteral("a.db"), QStringLiteral("b.db")}
                           << int(A::Check) << QStringList{QStringLiteral("a.db"), QStringLiteral("b.db")};
    QTest::newRow("files first") << QStringList{QStringLiteral("a.db"), QStringLiteral("--check")} << int(A::Check)
                                 << QStringList{QStringLiteral("a.db")};
    QTest::newRow("check without files") << QStringList{QStringLiteral("--check")} << int(A::Error) << QStringList{};
    QTest::newRow("help wins") << QStringList{QStringLiteral("--check"), QStringLiteral("a.db"),
                                              QStringLiteral("--help")}
                               << int(A::Help) << QStringList{};
    QTest::newRow("short help") << QStringList{QStringLiteral("-h")} << int(A::Help) << QStringList{};
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << int(A::Version) << QStringList{};
    QTest::newRow("unknown") << QStringList{QStringLiteral("--frobnicate")} << int(A::Error) << QStringList{};
    QTest::newRow("unknown, one dash") << QStringList{QStringLiteral("-shove")} << int(A::Error) << QStringList{};
    QTest::newRow("ours, one dash") << QStringList{QStringLiteral("-check"), QStringLiteral("a.db")} << int(A::Check)
                                    << QStringList{QStringLiteral("a.db")};
    QTest::newRow("unknown with check") << QStringList{QStringLiteral("--check"), QStringLiteral("--frobnicate"),
                                                       QStringLiteral("a.db")}
                                        << int(A::Error) << QStringList{};
    QTest::newRow("file opens") << QStringList{QStringLiteral("a.db")} << int(A::Windows)
                                << QStringList{QStringLiteral("a.db")};
    QTest::newRow("two files without check")
        << QStringList{QStringLiteral("a.db"), QStringLiteral("b.db")} << int(A::Error) << QStringList{};
    QTest::newRow("after --, files") << QStringList{QStringLiteral("--check"), QStringLiteral("--"),
                                                    QStringLiteral("-style")}
                                     << int(A::Check) << QStringList{QStringLiteral("-style")};
    // Qt's own options are known with their values and left to QApplication.
    QTest::newRow("qt option") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
                               << int(A::Windows) << QStringList{};
    QTest::newRow("qt option, two dashes")
        << QStringList{QStringLiteral("--platform"), QStringLiteral("offscreen")} << int(A::Windows) << QStringList{};
    // The value after -qwindowtitle belongs to Qt, so "a.db" is not taken as a file here.
    QTest::newRow("qt value is no file") << QStringList{QStringLiteral("-qwindowtitle"), QStringLiteral("a.db"),
                                                        QStringLiteral("-style=Fusion")}
                                         << int(A::Windows) << QStringList{};
    QTest::newRow("qt options beside ours")
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("-style"), QStringLiteral("Fusion"),
                       QStringLiteral("--check"),  QStringLiteral("a.db"),   QStringLiteral("-display"),
                       QStringLiteral(":1")}
        << int(A::Check) << QStringList{QStringLiteral("a.db")};
    // A Qt option missing its value, a Qt option written with "=", or a Qt flag given a value are
    // each errors.
    QTest::newRow("qt option without value")
        << QStringList{QStringLiteral("-platform")} << int(A::Error) << QStringList{};
    QTest::newRow("qt option in a form qt lacks")
        << QStringList{QStringLiteral("-platform=xcb")} << int(A::Error) << QStringList{};
    QTest::newRow("qt flag with a value")
        << QStringList{QStringLiteral("-reverse=1")} << int(A::Error) << QStringList{};
}

void TstApp::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QStringList, files);
    // The program name goes first, where it would stand in the real argument list.
    arguments.prepend(QStringLiteral("tandemix"));
    const CommandLine command = CommandLine::parse(arguments);
    QCOMPARE(int(command.action), action);
    QCOMPARE(command.files, files);
    // The error text is non-empty exactly when the action is Error.
    QCOMPARE(command.error.isEmpty(), command.action != CommandLine::Action::Error);
}

void TstApp::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // A pattern every line of standard output matches; one with a line break in it matches
    // the whole output instead.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // a pattern standard error matches, whole
    const QString sample = QStringLiteral(TANDEMIX_SAMPLES "/classics.db");
    const QString findings = QStringLiteral(TANDEMIX_FIXTURES "/check/findings.db");
    // A clean file prints one summary line and exits with 0.
    QTest::newRow("clean sample") << QStringList{QStringLiteral("--check"), sample} << 0
                                  << QStringLiteral(".*/classics\\.db: \\d+ sets, \\d+ characters, 0 findings")
                                  << QString();
    QTest::newRow("findings") << QStringList{QStringLiteral("--check"), findings} << 1
                              << QStringLiteral(".*/findings\\.db(:(2|[4-9]|1[0-4]): warning: .+|: 3 sets, 10 "
                                                "characters, 12 findings)")
                              << QString();
    // An unreadable file gives status 2, yet the readable file before it is still reported on
    // standard output.
    QTest::newRow("missing file") << QStringList{QStringLiteral("--check"), sample, QStringLiteral("/no/such/bank.db")}
                                  << 2 << QStringLiteral(".*classics\\.db: .*")
                                  << QStringLiteral("/no/such/bank\\.db: cannot be read: .+\n");
    QTest::newRow("folder") << QStringList{QStringLiteral("--check"), QStringLiteral("/")} << 2 << QString()
                            << QStringLiteral("/: cannot be read: .+\n");
    // "FIFO" is replaced in the test by the path of a named pipe, which must be reported as
    // unreadable.
    QTest::newRow("fifo") << QStringList{QStringLiteral("--check"), QStringLiteral("FIFO")} << 2 << QString()
                          << QStringLiteral(".*fifo\\.db: cannot be read: .+\n");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral(".*") << QString();
    // The version, then the copyright and licence notice GNU programs print.
    const QString version = QRegularExpression::escape(
        QStringLiteral("tandemix ") + AppInfo::versionText() +
        QStringLiteral("\n"
                       "Copyright (C) 2026 The Tandemix developers\n"
                       "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
                       "This is free software: you are free to change and redistribute it.\n"
                       "There is NO WARRANTY, to the extent permitted by law.\n"));
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << version << QString();
    QTest::newRow("short version") << QStringList{QStringLiteral("-v")} << 0 << version << QString();
    // Every mistake gets the usage message and status 2, without a display to hand.
    const QString tryHelp = QStringLiteral("\nTry 'tandemix --help' for more\\.\n");
    QTest::newRow("no files") << QStringList{QStringLiteral("--check")} << 2 << QString()
                              << QStringLiteral("tandemix: --check needs at least one databank file\\.") + tryHelp;
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << 2 << QString()
                                    << QStringLiteral("tandemix: Unknown option 'bogus'\\.") + tryHelp;
    QTest::newRow("seed not a number")
        << QStringList{QStringLiteral("--seed"), QStringLiteral("abc")} << 2 << QString()
        << QStringLiteral("tandemix: --seed takes a whole number from 0 to 18446744073709551615, not \"abc\"") +
               tryHelp;
    QTest::newRow("seed without value") << QStringList{QStringLiteral("--seed")} << 2 << QString()
                                        << QStringLiteral("tandemix: Missing value after '--seed'\\.") + tryHelp;
    QTest::newRow("two files without check")
        << QStringList{QStringLiteral("a.db"), QStringLiteral("b.db")} << 2 << QString()
        << QStringLiteral("tandemix: One databank opens at a time \\(or check several with --check\\): a\\.db b\\.db") +
               tryHelp;
    // The trailing -style is a Qt option that still needs its value, so it is reported even after
    // a valid --seed.
    QTest::newRow("qt option without value")
        << QStringList{QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("-style")} << 2 << QString()
        << QStringLiteral("tandemix: Missing value after '-style'\\.") + tryHelp;
    // Qt's own options are no mistake.
    QTest::newRow("qt option and version")
        << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--version")} << 0 << version
        << QString();
    // Naming the X11 platform explicitly must still leave the check free of any display.
    QTest::newRow("qt option and check") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"),
                                                        QStringLiteral("--check"), sample}
                                         << 0 << QStringLiteral(".*/classics\\.db: .*") << QString();
}

// The built program, with no display and the X11 platform plugin: the check, help, version
// and every mistake on the command line must not touch the window system (a GUI
// application would abort here).
void TstApp::withoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    // The named pipe is made for every row, though only the "fifo" row uses it.
    const QString fifo = dir.filePath(QStringLiteral("fifo.db"));
    QVERIFY(TestFiles::makeFifo(fifo));
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FIFO$")), fifo);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display variables and the X11 plugin forced, any attempt to reach the window system
    // fails.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TANDEMIX_EXE), arguments);
    // The run is allowed up to 60 seconds before the test fails.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString stdOut = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(process.exitCode() == exitCode, qPrintable(stdErr));
    // An empty pattern means no output at all. A pattern with a line break is matched against the
    // whole output. Any other pattern must match every line.
    if (out.isEmpty()) {
        QCOMPARE(stdOut, QString());
    } else if (out.contains(u'\n')) {
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(stdOut).hasMatch(),
                 qPrintable(stdOut));
    } else {
        QVERIFY(stdOut.endsWith(u'\n'));
        const QRegularExpression line(QRegularExpression::anchoredPattern(out));
        // The final line break is cut first so the split yields no empty last line, which would
        // fail the pattern.
        for (const QString& l : stdOut.chopped(1).split(u'\n'))
            QVERIFY2(line.match(l).hasMatch(), qPrintable(l));
    }
    if (err.isEmpty())
        QCOMPARE(stdErr, QString());
    else
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(),
                 qPrintable(stdErr));
    // Help text must mention --check.
    if (arguments.contains(QStringLiteral("--help")))
        QVERIFY(stdOut.contains(QStringLiteral("--check")));
}

// Returns a new test object that the caller owns and runs.
QObject* makeTstApp()
{
    return new TstApp;
}
#include "AppTests.moc"
