#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/FrmTX5.h"
#include "app/ProcessSignals.h"
#include "app/SeedOption.h"
#include "app/StartupCheck.h"
#include "app/frmSplash.h"
#include "platform/PictureStore.h"
#include "platform/QtPrompter.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QApplication>
#include <QPointer>
#include <memory>

// Start-up: the splash is the only window until it hands over; the main window is created
// then, once. TANDEMIX_STARTUP_CHECK=1 runs the self-check described in StartupCheck.h.
// --check, --help and --version run before anything touches the window system.
int main(int argc, char* argv[])
{
    ignoreFileSizeSignal();
    const CommandLine command = CommandLine::parse(CommandLine::arguments(argc, argv), true);
    if (command.action != CommandLine::Action::Windows)
        return CommandLine::runWithoutWindows(command, argc, argv);

    QApplication app(argc, argv);
    setUpApplication();
    // Qt has taken its own options out by now: whatever is left must be ours.
    if (const CommandLine rest = CommandLine::parse(QApplication::arguments());
        rest.action != CommandLine::Action::Windows)
        return CommandLine::runWithoutWindows(rest, argc, argv);

    QtPrompter prompter;
    std::optional<quint64> seed; // --seed N replays a session; without it the system draws one
    if (!SeedOption::read(QApplication::arguments(), &seed))
        return 2;
    SeededRandomSource random(seed);
    PictureStore pictures;
    const Services services{&prompter, &random, &pictures};

    std::unique_ptr<StartupCheck> check;
    if (StartupCheck::requested())
        check = std::make_unique<StartupCheck>(&pictures);

    std::unique_ptr<FrmTX5> mainWindow;
    // The splash deletes itself when it closes; the pointer tells the main window's
    // unload whether there is still one to close.
    QPointer<frmSplash> splash = new frmSplash;
    QObject::connect(splash, &frmSplash::finished, &app, [&] {
        if (mainWindow)
            return;
        mainWindow = std::make_unique<FrmTX5>(services);
        mainWindow->show();
        if (check)
            check->mainWindowShown(mainWindow.get());
    });
    if (check)
        check->watchSplash(splash);
    splash->show();

    const int result = QApplication::exec();
    frmSplash::unloadIfLoaded();
    delete splash.data();
    return result;
}
