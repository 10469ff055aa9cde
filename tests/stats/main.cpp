// The statistics tests in one program: the report, the CSV export and their window; the
// numbers behind the session charts; the charts window.
#include "TestSuites.h"

QObject* makeTstStats();
QObject* makeTstFairness();
QObject* makeTstCharts();

int main(int argc, char** argv)
{
    return TestSuites::run(argc, argv, {&makeTstStats, &makeTstFairness, &makeTstCharts});
}
