// The numbers behind the session charts: whether the draw looks fair.
#include "TestSuites.h"

#include <QCoreApplication>

QObject* makeTstFairness();

int main(int argc, char** argv)
{
    return TestSuites::run<QCoreApplication>(argc, argv, {&makeTstFairness});
}
