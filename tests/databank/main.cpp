// The databank's tests in one program: the load and the record parser, the selector
// window and the bio window.
#include <QApplication>
#include <QMetaMethod>
#include <QTest>
#include <memory>

QObject* makeDatabankTests();
QObject* makeSelectorTests();
QObject* makeBioBankTests();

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
    for (auto make : {&makeDatabankTests, &makeSelectorTests, &makeBioBankTests}) {
        const std::unique_ptr<QObject> test(make());
        if (hasAnyNamed(*test, argc, argv))
            failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed;
}
