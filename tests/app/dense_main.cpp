// The pictures at a device pixel ratio of 2: a program of its own, since the ratio is fixed
// when the application starts (CTest runs it with QT_SCALE_FACTOR=2).
#include "TestSuites.h"

#include <QApplication>

QObject* makeTstDenseScreen();

int main(int argc, char** argv)
{
    return TestSuites::run<QApplication>(argc, argv, {&makeTstDenseScreen});
}
