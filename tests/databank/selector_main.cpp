// The databank's windows: the selector, the bio window and the editor.
#include "TestSuites.h"

#include <QApplication>

QObject* makeTstSelector();
QObject* makeTstBioBank();
QObject* makeTstEditor();

int main(int argc, char** argv)
{
    return TestSuites::run<QApplication>(argc, argv, {&makeTstSelector, &makeTstBioBank, &makeTstEditor});
}
