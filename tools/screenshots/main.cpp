// tandemix-screenshots [FOLDER]
// Renders each window of the program offscreen, as it looks with the sample databank
// loaded, into FOLDER/<name>.png (default: docs/ in the source tree). A window that cannot
// be opened yet is reported and skipped. To add a window, add a Shot to the list in main().
#include "MainWindowRig.h"
#include "ScriptedPrompter.h"
#include "ScriptedRandomSource.h"
#include "app/AppIcon.h"
#include "app/FrmAbout.h"
#include "app/FrmTX5.h"
#include "app/frmSplash.h"
#include "databank/FrmDatabankEditor.h"
#include "databank/frmSelektor.h"
#include "match/CheatFlags.h"
#include "platform/AppInfo.h"
#include "platform/DataPaths.h"
#include "platform/PictureStore.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "stats/FrmSessionCharts.h"
#include "stats/FrmStatistics.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QIcon>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace
{

struct Shot {
    QString file;                  // saved as <file>.png
    std::function<QPixmap()> take; // a null pixmap: skipped, with the reason in g_reason
};

// Reason for the latest skip, shared by every shot and by grabModalOpenedBy; main clears it before
// each take and prints it when a take returns a null pixmap.
QString g_reason;

// Runs the event loop for at least ms milliseconds, up to 20 ms per call, so that layout and paint
// events queued by show() are handled before a grab.
void settle(int ms = 100)
{
    QElapsedTimer t;
    t.start();
    // The wait can run past ms by at most one processEvents call.
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Leaves the widget shown; the caller closes it if it has to.
QPixmap grabWindow(QWidget* w)
{
    w->show();
    settle();
    return w->grab();
}

// Matches the exact meta-object class name, so a subclass does not count; returns the first
// visible match in topLevelWidgets() order, or null if there is none.
QWidget* visibleWindowOfClass(const char* className)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->isVisible() && qstrcmp(w->metaObject()->className(), className) == 0)
            return w;
    }
    return nullptr;
}

// Clicks a button that opens a modal window, grabs that window and closes it again.
QPixmap grabModalOpenedBy(QWidget* owner, const char* buttonName)
{
    // findChild searches all descendants by objectName.
    auto* button = owner->findChild<QWidget*>(QLatin1String(buttonName));
    if (!button) {
        g_reason = QStringLiteral("%1 not found").arg(QLatin1String(buttonName));
        return {};
    }
    // A disabled button ignores the click, so the poll would only run into its timeout.
    if (!button->isEnabled()) {
        g_reason = QStringLiteral("%1 disabled").arg(QLatin1String(buttonName));
        return {};
    }
    QPixmap shot;
    bool done = false;
    int polls = 0;
    // A button that opens a modal window does not return from the click until that window closes.
    // The timer therefore fires inside the modal's own event loop, grabs the window and closes it,
    // which lets the click return.
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The owner itself being the active modal widget does not count as a window the button
        // opened.
        if (modal && modal->isVisible() && modal != owner) {
            settle(200);
            shot = modal->grab();
            modal->close();
            done = true;
        } else if (++polls > 60) {
            done = true;
        }
        if (done)
            poll.stop();
    });
    // The timer must be running before the click, because the click blocks while the modal is
    // open.
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    // If a modal was grabbed, done is already true. Otherwise this loop keeps the timer firing
    // until it times out.
    while (!done)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (shot.isNull())
        g_reason = QStringLiteral("%1 opened no window").arg(QLatin1String(buttonName));
    return shot;
}

// One seed, so every run draws the same matches (and `tandemix --seed 20240521` with the
// same actions draws them again).
constexpr quint64 kDocsSeed = 20240521;

} // namespace

int main(int argc, char* argv[])
{
    // With no platform set, renders offscreen so no display is needed; a platform set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tandemix"));
    QApplication::setApplicationDisplayName(AppInfo::title());
    QApplication::setWindowIcon(appIcon());

    // The pictures are only worth having in the fonts the program is drawn for.
    const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    // Exits with status 2 before anything is rendered when Arial maps to any other family.
    if (arial != QLatin1String("Liberation Sans")) {
        std::fprintf(stderr, "Arial resolves to %s, not Liberation Sans: install fonts-liberation\n",
                     qPrintable(arial));
        return 2;
    }

    // The first argument names the folder; without one, the folder fixed at build time is used.
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TANDEMIX_DOCS_DIR);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 2;
    }
    const QString samples = DataPaths::samplesFolder();
    // The files are sorted by name and the first is used: with a.db and b.db, a.db is loaded.
    const QStringList banks = QDir(samples).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
    // An empty folder path would make QDir list the current directory, so it is rejected as well.
    if (samples.isEmpty() || banks.isEmpty()) {
        std::fprintf(stderr, "sample databank not found\n");
        return 2;
    }
    const QString databank = QDir(samples).filePath(banks.first());

    // The main window as the tests drive it, on the pictures the program finds.
    SeededRandomSource random(kDocsSeed);
    // The rig holds a pointer to random, which is declared first and outlives it because the rig
    // is reset explicitly before main returns.
    auto rig = std::make_unique<MainWindowRig>(MainWindowRig::Show::No, &random, MainWindowRig::Pictures::Installed);
    ScriptedPrompter& prompter = rig->prompter;
    FrmTX5* mainWindow = rig->window.get();

    // The shots run in list order and share the rig's state. The selector shot loads the databank
    // and builds charsets, main generates matches from them, and card, bio and charts rely on
    // those matches.
    const std::vector<Shot> shots = {
        {QStringLiteral("splash"),
         [] {
             // Allocated on the heap and closed after the grab.
             auto* splash = new frmSplash;
             const QPixmap p = grabWindow(splash);
             splash->close();
             return p;
         }},
        {QStringLiteral("about"),
         [&] {
             // Lives on the stack and is destroyed when the lambda returns.
             FrmAbout about(nullptr, random.seed());
             return grabWindow(&about);
         }},
        {QStringLiteral("selector"),
         [&] {
             frmSelektor* selector = mainWindow->selector();
             // Queues the databank path as the answer to the file prompt that CmdLoadDb_Click
             // raises, so it has to come before the click.
             prompter.answer(databank);
             selector->CmdLoadDb_Click();
             selector->CmdAll_Click(0);
             selector->CmdAll_Click(1);
             if (selector->charset(CharsetSide::One).isEmpty())
                 g_reason = QStringLiteral("the selector built no charset");
             // Only grabs when the first charset side is non-empty, matching the reason set just
             // above.
             return selector->charset(CharsetSide::One).isEmpty() ? QPixmap() : grabWindow(selector);
         }},
        // The loaded databank in the editor, its first character chosen.
        {QStringLiteral("editor"),
         [&] {
             frmSelektor* selector = mainWindow->selector();
             // The editor opens on the databank the selector shot loaded.
             selector->EditDatabank_Click();
             FrmDatabankEditor* editor = selector->editorWindow();
             if (!editor) {
                 g_reason = QStringLiteral("Edit Databank... opened no editor");
                 return QPixmap();
             }
             editor->choose(0, 0);
             const QPixmap p = grabWindow(editor);
             editor->close();
             return p;
         }},
        {QStringLiteral("main"),
         [&] {
             // Closes the selector if it is open, so only the main window is pictured.
             mainWindow->show();
             if (frmSelektor* selector = mainWindow->existingSelector())
                 selector->CmdClose_Click();
             // Builds the lists here only when the selector left the first set empty.
             if (mainWindow->engine().set1Count() == 0)
                 mainWindow->MakeLists();
             // Seven matches give the window some history to show.
             for (int i = 0; i < 7; ++i)
                 mainWindow->Generate_Click();
             if (mainWindow->engine().session().matchCount() == 0)
                 g_reason = QStringLiteral("no match was generated");
             return mainWindow->engine().session().matchCount() == 0 ? QPixmap() : grabWindow(mainWindow);
         }},
        // The last match as the main window's context menu saves it.
        {QStringLiteral("card"),
         [&] {
             // Null when no match exists, and then the reason is set.
             const QImage card = mainWindow->cardMenu().card();
             if (card.isNull())
                 g_reason = QStringLiteral("no match to make a card of");
             return QPixmap::fromImage(card);
         }},
        {QStringLiteral("bio"),
         [&] {
             // If the label is missing, nothing is clicked and the lookup below reports the skip.
             if (auto* name = mainWindow->findChild<QWidget*>(QStringLiteral("LblChar1")))
                 QTest::mouseDClick(name, Qt::LeftButton);
             settle();
             // The bio window is found by its class name among the visible top-level windows.
             QWidget* bio = visibleWindowOfClass("FrmBioBank");
             if (!bio)
                 g_reason = QStringLiteral("a double-click on LblChar1 opened no bio");
             return bio ? grabWindow(bio) : QPixmap();
         }},
        {QStringLiteral("statistics"), [&] { return grabModalOpenedBy(mainWindow, "CmdShowStat"); }},
        {QStringLiteral("batch"), [&] { return grabModalOpenedBy(mainWindow, "CmdBatch"); }},
        {QStringLiteral("databank"), [&] { return grabModalOpenedBy(mainWindow, "CmdDatabank"); }},
        {QStringLiteral("charts"),
         [&] {
             // A session worth charting: 1,500 more matches, the last 25 with the digits forced.
             if (!mainWindow->engine().ready()) {
                 g_reason = QStringLiteral("no charsets");
                 return QPixmap();
             }
             // Together with the 25 below, this adds 1475 + 25 = 1500 matches.
             for (int i = 0; i < 1475; ++i)
                 mainWindow->Generate_Click();
             mainWindow->setCheatFlag(CheatFlag::DigitsHigh);
             for (int i = 0; i < 25; ++i)
                 mainWindow->Generate_Click();
             // Clears the flag again so the engine does not keep forcing the digits.
             mainWindow->setCheatFlag(CheatFlag::DigitsHigh, false);
             // The two lambdas read the engine each time they are called, so the statistics
             // reflect the 1500 matches just added.
             FrmStatistics statistics(
                 mainWindow->services(), [&] { return mainWindow->engine().statTable(); },
                 [&] { return mainWindow->engine().drawTally(); }, mainWindow);
             statistics.show();
             // The call returns the charts window it opened, which is grabbed and then closed.
             FrmSessionCharts* charts = statistics.SessionCharts_Click();
             const QPixmap p = grabWindow(charts);
             charts->close();
             return p;
         }},
    };

    // Counts the pictures written; the exit status depends on it.
    int saved = 0;
    for (const Shot& shot : shots) {
        g_reason.clear();
        const QPixmap picture = shot.take();
        if (picture.isNull()) {
            std::printf("skipped %s: %s\n", qPrintable(shot.file), qPrintable(g_reason));
            continue;
        }
        const QString path = QDir(outDir).filePath(shot.file + QStringLiteral(".png"));
        // A failed write stops the run with status 1, and the remaining shots are not taken.
        if (!picture.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("saved %s\n", qPrintable(path));
        ++saved;
    }
    std::fflush(stdout);
    // Destroys the windows while the QApplication and the random source still exist.
    rig.reset();
    // Exits with status 1 when every shot was skipped.
    return saved > 0 ? 0 : 1;
}
