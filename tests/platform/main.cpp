// The platform layer's tests in one program: text reading and writing, numbers and
// picture names, safe saving, and the picture store.
#include <QApplication>
#include <QMetaMethod>
#include <QTest>
#include <memory>

QObject* makeTextTests();
QObject* makeSafeSaveFileTests();
QObject* makePictureStoreTests();

namespace
{
// Test functions named on the command line run in whichever class has them.
bool hasAnyNamed(const QObject& test, int argc, char** argv)
{
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith('-'))
            return true; // options: leave the command line to QtTest
        named = true;
        const QByteArray function = arg.split(':').constFirst() + "()";
        if (test.metaObject()->indexOfMethod(function.constData()) >= 0)
            return true;
    }
    return !named;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (auto make : {&makeTextTests, &makeSafeSaveFileTests, &makePictureStoreTests}) {
        const std::unique_ptr<QObject> test(make());
        if (hasAnyNamed(*test, argc, argv))
            failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed;
}
