// The application shell's tests in one program: splash, about window and window titles; the
// main window, its matches, files and match card;
// replaying a draw from its seed; keyboard and screen reader; the keyboard in every window;
// markup in names through every window; the databank check on the command line.
#include "TestSuites.h"

#include <QApplication>

QObject* makeTstApp();
QObject* makeTstMainWindow();
QObject* makeTstReplay();
QObject* makeTstAccess();
QObject* makeTstMarkup();
QObject* makeTstCheckCommand();
QObject* makeTstKeyboard();

int main(int argc, char** argv)
{
    return TestSuites::run<QApplication>(argc, argv,
                                         {&makeTstApp, &makeTstMainWindow, &makeTstReplay, &makeTstAccess,
                                          &makeTstMarkup, &makeTstCheckCommand, &makeTstKeyboard});
}
