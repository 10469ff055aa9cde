/*
 * Drives the main window the way a user does, with every outside service scripted. The constructor
 * gives the window the rig's prompter, random source and picture store. The helpers click controls
 * found by name, queueing prompter answers or random draws before the click that will ask for
 * them. showWindow opens any window by name; windows the rig builds are kept in ownWindows so they
 * live as long as the rig. The "selector", "bio", "editor" and "browser" windows go through
 * existingSelector(), so the selector must already be open, as loadAndSelectAll leaves it.
 */
#include "MainWindowRig.h"

#include "app/FrmAbout.h"
#include "app/frmSplash.h"
#include "batch/FrmBatch.h"
#include "browser/frmTX5Databank.h"
#include "databank/CharsetBuilder.h"
#include "databank/FrmBioBank.h"
#include "databank/FrmDatabankEditor.h"
#include "databank/frmSelektor.h"

#include "stats/FrmStatistics.h"
#include <QAbstractItemView>

MainWindowRig::MainWindowRig(Show show, RandomSource* randomSource, Pictures folders)
{
    // Own points the store at the rig's temporary images folder; Installed leaves the store's
    // folders untouched.
    if (folders == Pictures::Own)
        pictures.setImageFolders({images.path()});
    // With no source given, the window draws from the rig's own ScriptedRandomSource. match() only
    // feeds that one, so its draws never reach a source passed in here.
    window = std::make_unique<FrmTX5>(Services{&prompter, randomSource ? randomSource : &random, &pictures});
    if (show == Show::Yes)
        window->show();
}

void MainWindowRig::standardCharsets()
{
    // The first list becomes one side (Ann, Bob) and the second the other (Cruella, Dracula).
    window->MakeLists(
        charsetOf({QStringLiteral("Ann|bio|Source Ann|F"), QStringLiteral("Bob|bio|Source Bob|M")}),
        charsetOf({QStringLiteral("Cruella|bio|Source Cruella|F"), QStringLiteral("Dracula|bio|Source Dracula|m")}));
}

void MainWindowRig::loadAndSelectAll(const QString& path)
{
    // Opening the selector first lets the later names resolve, since control() also searches
    // existingSelector().
    click(QStringLiteral("CmdSelectChars"));
    // The answer must be queued before CmdLoadDb is clicked, because that click asks the prompter
    // for the file. An empty queue would be taken as a cancel.
    prompter.answer(path);
    click(QStringLiteral("CmdLoadDb"));
    click(QStringLiteral("CmdAll1"));
    click(QStringLiteral("CmdAll2"));
    click(QStringLiteral("CmdClose"));
}

void MainWindowRig::match(const QList<double>& draws)
{
    // Appended after any values not yet consumed, so leftovers from an earlier match are read
    // first.
    for (double r : draws)
        random.push(r);
    window->Generate_Click();
}

QStringList MainWindowRig::windowNames()
{
    return {QStringLiteral("main"),   QStringLiteral("selector"), QStringLiteral("bio"),
            QStringLiteral("splash"), QStringLiteral("browser"),  QStringLiteral("statistics"),
            QStringLiteral("batch"),  QStringLiteral("about"),    QStringLiteral("editor")};
}

QWidget* MainWindowRig::showWindow(const QString& name)
{
    // This may be null when no selector has been opened; the branches that use sel dereference it
    // without a check.
    frmSelektor* sel = window->existingSelector();
    const Services services{&prompter, &random, &pictures};
    QWidget* w = nullptr;
    if (name == QLatin1String("main")) {
        w = window.get();
    } else if (name == QLatin1String("selector")) {
        w = sel;
    } else if (name == QLatin1String("bio")) {
        sel->showBio(QStringLiteral("Ann"), QStringLiteral("Ann|A bio.|Somewhere|F"));
        w = sel->bioWindow();
    } else if (name == QLatin1String("editor")) {
        sel->EditDatabank_Click();
        w = sel->editorWindow();
    } else {
        // Windows built here are owned by ownWindows, not by the main window, and are destroyed
        // only with the rig.
        std::unique_ptr<QWidget> made;
        if (name == QLatin1String("splash"))
            made = std::make_unique<frmSplash>();
        else if (name == QLatin1String("browser"))
            made = std::make_unique<frmTX5Databank>(sel->databank().LstStor(), services);
        else if (name == QLatin1String("statistics"))
            made = std::make_unique<FrmStatistics>(
                services, [this] { return window->engine().statTable(); },
                [this] { return window->engine().drawTally(); });
        else if (name == QLatin1String("batch"))
            made = std::make_unique<FrmBatch>(*window);
        else if (name == QLatin1String("about"))
            made = std::make_unique<FrmAbout>();
        else
            qFatal("no window %s", qPrintable(name));
        // The else branch above ends the program through qFatal, so made is never null when it
        // gets here.
        w = made.get();
        ownWindows.push_back(std::move(made));
    }
    w->show();
    // Waiting for exposure ensures the window is really on screen before the caller grabs or
    // clicks it.
    if (!QTest::qWaitForWindowExposed(w))
        qFatal("window %s not shown", qPrintable(name));
    return w;
}

void MainWindowRig::enterCheatCode(const QString& code)
{
    // Clicking the status label comes first; the keystrokes then go to the main window itself.
    click(QStringLiteral("LblStatus"));
    QTest::keyClicks(window.get(), code);
    click(QStringLiteral("CmdCheatEnable"));
}

void MainWindowRig::doubleClickLine(const QString& name, int row)
{
    auto* view = control<QAbstractItemView>(name);
    const QModelIndex index = view->model()->index(row, 0);
    // Scrolling first puts the row inside the viewport, so the centre of its visualRect is a point
    // that can actually be clicked.
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    // The single click makes the row current, as the first half of a user's double-click does,
    // before the double-click arrives.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}
