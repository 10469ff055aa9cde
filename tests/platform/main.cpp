// The platform layer's logic tests in one program: text reading and writing, numbers and
// picture names, collation, safe saving.
#include "TestSuites.h"

#include <QCoreApplication>

QObject* makeTstText();
QObject* makeTstSafeSaveFile();

int main(int argc, char** argv)
{
    return TestSuites::run<QCoreApplication>(argc, argv, {&makeTstText, &makeTstSafeSaveFile});
}
