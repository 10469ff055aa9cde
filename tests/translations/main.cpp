// The program in the language of the test's locale (German, as CTest runs it): the windows,
// the messages and the command line speak it, and every text fits where it is shown.
#include "TestSuites.h"

#include <QApplication>

QObject* makeTstGerman();
QObject* makeTstFit();

int main(int argc, char** argv)
{
    return TestSuites::run<QApplication>(argc, argv, {&makeTstGerman, &makeTstFit});
}
