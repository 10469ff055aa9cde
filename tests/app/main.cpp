// The application shell's tests in one program: splash, about window and window titles;
// replaying a draw from its seed.
#include "TestSuites.h"

QObject* makeTstApp();
QObject* makeTstReplay();

int main(int argc, char** argv)
{
    return TestSuites::run(argc, argv, {&makeTstApp, &makeTstReplay});
}
