// The platform layer's tests in one program: text reading and writing, numbers and
// picture names, safe saving, and the picture store.
#include "TestSuites.h"

QObject* makeTstText();
QObject* makeTstSafeSaveFile();
QObject* makeTstPictureStore();

int main(int argc, char** argv)
{
    return TestSuites::run(argc, argv, {&makeTstText, &makeTstSafeSaveFile, &makeTstPictureStore});
}
