// The match logic's tests in one program: the session logic without a window, the cheat
// console and the history and table files, and the main window that shows the matches.
#include "TestSuites.h"

QObject* makeTstMatchEngine();
QObject* makeTstCheat();
QObject* makeTstMatch();

int main(int argc, char** argv)
{
    return TestSuites::run(argc, argv, {&makeTstMatchEngine, &makeTstCheat, &makeTstMatch});
}
