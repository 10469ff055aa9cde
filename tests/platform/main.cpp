// The platform layer's tests in one program: text reading and writing, numbers and
// picture names, safe saving, and the picture store.
#include "TestSuites.h"

QObject* makeTextTests();
QObject* makeSafeSaveFileTests();
QObject* makePictureStoreTests();

int main(int argc, char** argv)
{
    return TestSuites::run(argc, argv, {&makeTextTests, &makeSafeSaveFileTests, &makePictureStoreTests});
}
