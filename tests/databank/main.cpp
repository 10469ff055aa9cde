// The databank's tests in one program: the load and the record parser, the checker, the
// selector window and the bio window.
#include "TestSuites.h"

QObject* makeTstDatabank();
QObject* makeTstCheck();
QObject* makeTstSelector();
QObject* makeTstBioBank();

int main(int argc, char** argv)
{
    return TestSuites::run(argc, argv, {&makeTstDatabank, &makeTstCheck, &makeTstSelector, &makeTstBioBank});
}
