// The databank's tests in one program: the load and the record parser, the checker, the
// selector window and the bio window, and the order of the sorted lists.
#include "TestSuites.h"

QObject* makeTstDatabank();
QObject* makeTstCheck();
QObject* makeTstSelector();
QObject* makeTstBioBank();
QObject* makeTstLineOrder();

int main(int argc, char** argv)
{
    return TestSuites::run(argc, argv, {&makeTstDatabank, &makeTstCheck, &makeTstSelector, &makeTstBioBank, &makeTstLineOrder});
}
