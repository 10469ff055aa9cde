// The databank's tests in one program: the load and the record parser, the checker, the
// selector window and the bio window.
#include "TestSuites.h"

QObject* makeDatabankTests();
QObject* makeCheckTests();
QObject* makeSelectorTests();
QObject* makeBioBankTests();

int main(int argc, char** argv)
{
    return TestSuites::run(argc, argv, {&makeDatabankTests, &makeCheckTests, &makeSelectorTests, &makeBioBankTests});
}
