// The databank's logic tests in one program: the line grammar, the load and the record
// parser, the checker, the document the editor changes, and the order of the sorted lists.
#include "TestSuites.h"

#include <QCoreApplication>

QObject* makeTstDatabank();
QObject* makeTstCheck();
QObject* makeTstDocument();
QObject* makeTstLineOrder();

int main(int argc, char** argv)
{
    return TestSuites::run<QCoreApplication>(argc, argv,
                                             {&makeTstDatabank, &makeTstCheck, &makeTstDocument, &makeTstLineOrder});
}
