#pragma once

// Runs several QtTest classes as one test program. Test functions named on the command
// line run in whichever class has them. Logic tests run under a QCoreApplication, window
// tests under a QApplication; either speaks the language of the test's locale, with the
// catalogues installed as the program installs them.
#include "platform/Translations.h"

#include <QMetaMethod>
#include <QObject>
#include <QTest>
#include <initializer_list>
#include <memory>

namespace TestSuites
{

inline bool hasAnyNamed(const QObject& test, int argc, char** argv)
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

template <typename Application> int run(int argc, char** argv, std::initializer_list<QObject* (*)()> makers)
{
    Application app(argc, argv);
    Translations::install();
    int failed = 0;
    for (auto make : makers) {
        const std::unique_ptr<QObject> test(make());
        if (hasAnyNamed(*test, argc, argv))
            failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed;
}

} // namespace TestSuites
