// The statistics windows' tests in one program: the report, the CSV export and their window;
// the charts window.
#include "TestSuites.h"

#include <QApplication>

QObject* makeTstStats();
QObject* makeTstCharts();

int main(int argc, char** argv)
{
    return TestSuites::run<QApplication>(argc, argv, {&makeTstStats, &makeTstCharts});
}
