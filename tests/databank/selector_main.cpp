// The databank's windows: the selector and the bio window.
#include "TestSuites.h"

#include <QApplication>

QObject* makeTstSelector();
QObject* makeTstBioBank();

int main(int argc, char** argv)
{
    return TestSuites::run<QApplication>(argc, argv, {&makeTstSelector, &makeTstBioBank});
}
