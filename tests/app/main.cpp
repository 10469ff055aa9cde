// The application shell's tests in one program: splash, about window and window titles;
// replaying a draw from its seed; keyboard and screen reader; the keyboard in every window;
// markup in names through every window; the databank check on the command line.
#include "TestSuites.h"

QObject* makeTstApp();
QObject* makeTstReplay();
QObject* makeTstAccess();
QObject* makeTstMarkup();
QObject* makeTstCheckCommand();
QObject* makeTstKeyboard();

int main(int argc, char** argv)
{
    return TestSuites::run(
        argc, argv,
        {&makeTstApp, &makeTstReplay, &makeTstAccess, &makeTstMarkup, &makeTstCheckCommand, &makeTstKeyboard});
}
