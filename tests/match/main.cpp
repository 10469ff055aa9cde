// The match logic's tests in one program: the session without a window, the cheat console
// and the history and table files.
#include "TestSuites.h"

#include <QCoreApplication>

QObject* makeTstMatchEngine();
QObject* makeTstCheat();

int main(int argc, char** argv)
{
    return TestSuites::run<QCoreApplication>(argc, argv, {&makeTstMatchEngine, &makeTstCheat});
}
