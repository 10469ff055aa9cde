// The picture store's tests: pictures found, scaled and cached for the windows.
#include "TestSuites.h"

#include <QApplication>

QObject* makeTstPictureStore();

int main(int argc, char** argv)
{
    return TestSuites::run<QApplication>(argc, argv, {&makeTstPictureStore});
}
