#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/ProcessSignals.h"
#include "app/Program.h"
#include "app/StartupCheck.h"
#include "platform/PictureStore.h"
#include "platform/QtPrompter.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QApplication>
#include <memory>

// Start-up: the real services, and the program put together on them (Program.h).
// TANDEMIX_STARTUP_CHECK=1 runs the self-check described in StartupCheck.h.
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

    Program program(services, command.files, check.get());
    program.start();
    return QApplication::exec();
}
