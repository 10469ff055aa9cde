// The pictures and windows at a device pixel ratio above 1: a program of its own, since the
// ratio is fixed when the application starts (CTest runs it with QT_SCALE_FACTOR=2, and the
// windows' tests again at 1.5).
#include "TestSuites.h"

#include <QApplication>

QObject* makeTstDenseScreen();
QObject* makeTstScaledWindows();

int main(int argc, char** argv)
{
    return TestSuites::run<QApplication>(argc, argv, {&makeTstDenseScreen, &makeTstScaledWindows});
}
