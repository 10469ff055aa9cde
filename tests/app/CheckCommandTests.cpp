// tandemix --check as a shell user meets it: the real program in a child process, its
// report read back byte for byte, with names and outputs a shell can give it.
#include "TestFiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// Findings on every line: no gender, and no picture for any of them.
QByteArray databankWithFindings(int characters)
{
    QByteArray out = "[Set]\n";
    for (int i = 0; i < characters; ++i)
        out += "Character number " + QByteArray::number(i) + "|bio|source\n";
    return out;
}

// Runs a shell line with the program as $0 and the folder as $1, without a display.
QProcess* runShell(const QString& script, const QString& folder)
{
    auto* process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    process->setProcessEnvironment(env);
    process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(TANDEMIX_EXE), folder});
    return process;
}

} // namespace

class TstCheckCommand : public QObject
{
    Q_OBJECT

private slots:
    void reportThatCannotBeWrittenFails_data();
    void reportThatCannotBeWrittenFails();
    void fileNamesAsGiven_data();
    void fileNamesAsGiven();
};

void TstCheckCommand::reportThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << QStringLiteral("exec \"$0\" --check \"$1/bank.db\" >/dev/full")
                               << QStringLiteral("No space left on device");
    QTest::newRow("file-size limit") << QStringLiteral("ulimit -f 1; exec \"$0\" --check \"$1/bank.db\" >\"$1/out\"")
                                     << QStringLiteral("File too large");
}

// A report cut short is no report: the reason goes to standard error and the status is 2,
// never 0 or the 1 of a complete report.
void TstCheckCommand::reportThatCannotBeWrittenFails()
{
    QFETCH(QString, script);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    TestFiles::writeBytes(dir.filePath(QStringLiteral("bank.db")), databankWithFindings(200));
    const std::unique_ptr<QProcess> process(runShell(script, dir.path()));
    QVERIFY(process->waitForFinished(60000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromLocal8Bit(process->readAllStandardError());
    QVERIFY2(process->exitCode() == 2, qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("could not be written whole: ") + reason), qPrintable(err));
}

void TstCheckCommand::fileNamesAsGiven_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("not UTF-8") << QByteArray("bad\xFF\xFE.db") << QByteArray("bad\xFF\xFE.db");
    QTest::newRow("newline") << QByteArray("two\nlines.db") << QByteArray("two\\nlines.db");
    QTest::newRow("tab and escape") << QByteArray("a\t\x1B[31m.db") << QByteArray("a\\t\\x1B[31m.db");
}

// The name is opened byte for byte, as the shell handed it over, and every finding stays on
// one line, so that a tool reading FILE:LINE: can trust the lines.
void TstCheckCommand::fileNamesAsGiven()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, shown);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    const QByteArray bank = databankWithFindings(3);
    QCOMPARE(::write(fd, bank.constData(), size_t(bank.size())), ssize_t(bank.size()));
    ::close(fd);

    // The glob hands the name over as the file system has it.
    const std::unique_ptr<QProcess> process(
        runShell(QStringLiteral("cd \"$1\" && exec \"$0\" --check *.db"), dir.path()));
    QVERIFY(process->waitForFinished(60000));
    const QByteArray out = process->readAllStandardOutput();
    QVERIFY2(process->exitCode() == 1, process->readAllStandardError().constData());
    QVERIFY(out.endsWith('\n'));
    const QByteArrayList lines = out.chopped(1).split('\n');
    // Three characters, each without gender and without picture, then the summary.
    QCOMPARE(lines.size(), 7);
    for (int i = 0; i < 6; ++i)
        QVERIFY2(lines[i].startsWith(shown + ':' + QByteArray::number(i / 2 + 2) + ": warning: "),
                 lines[i].constData());
    QCOMPARE(lines.last(), shown + ": 1 set, 3 characters, 6 findings");
    ::unlink(path.constData()); // a name that is not UTF-8 is beyond QTemporaryDir's clean-up
}

QObject* makeTstCheckCommand()
{
    return new TstCheckCommand;
}

#include "CheckCommandTests.moc"
