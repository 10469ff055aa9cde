#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/FrmTX5.h"
#include "app/ProcessSignals.h"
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
// The whole command line is read, and --check, --help, --version and every mistake on it are
// dealt with, before anything touches the window system.
int main(int argc, char* argv[])
{
    ignoreFileSizeSignal();
    const CommandLine command = CommandLine::parse(CommandLine::arguments(argc, argv));
    if (command.action != CommandLine::Action::Windows)
        return CommandLine::runWithoutWindows(command, argc, argv);

    QApplication app(argc, argv);
    setUpApplication();

    QtPrompter prompter;
    SeededRandomSource random(command.seed); // --seed N replays a session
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
        // tandemix FILE, or a databank opened from the file manager.
        if (!command.files.isEmpty())
            mainWindow->openDatabank(command.files.constFirst());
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
