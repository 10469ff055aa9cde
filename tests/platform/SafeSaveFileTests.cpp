// Saving never damages an existing file: a write cut off half-way fails and leaves the
// old file, and targets that are not regular files are refused before any write.
#include "platform/TextWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class SafeSaveFileTests : public QObject
{
    Q_OBJECT

private slots:
    void replacesOnSuccess();
    void writeCutOffKeepsOldFile();
    void refusesTargets_data();
    void refusesTargets();
};

void SafeSaveFileTests::replacesOnSuccess()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    writeFile(path, "old\r\n");
    SafeSaveFile file(path);
    QVERIFY(file.open());
    TextWriter writer(file.device(), TextCodec::Encoding::Windows1252);
    writer.writeLine(u"Zeus × Hera");
    QVERIFY(file.commit(writer));
    QCOMPARE(contents(path), QByteArray("Zeus \xD7 Hera\r\n"));
}

void SafeSaveFileTests::writeCutOffKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("history.txt");
    writeFile(path, "precious\r\n");

    // Files may grow to 64 KiB only; the write then fails instead of raising SIGXFSZ.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);

    bool committed = true;
    QString error;
    {
        SafeSaveFile file(path);
        if (file.open()) {
            TextWriter writer(file.device(), TextCodec::Encoding::Windows1252);
            for (int i = 0; i < 40000; ++i)
                writer.writeLine(u"a line of the match history, long enough to fill the disk");
            committed = file.commit(writer);
            error = file.failureMessage();
        }
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!committed);
    QVERIFY(error.contains(path));
    QCOMPARE(contents(path), QByteArray("precious\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"history.txt"}); // no temporary left
}

void SafeSaveFileTests::refusesTargets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("empty name") << "empty";
}

void SafeSaveFileTests::refusesTargets()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath("target");
    if (kind == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir("target"));
    else if (kind == u"missing")
        path = dir.filePath("no/such/folder/target");
    else
        path.clear();

    SafeSaveFile file(path);
    QVERIFY(!file.open());
    QVERIFY(!file.errorString().isEmpty());
    // Nothing was written: no temporary file, and a FIFO is still a FIFO.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
             kind == u"fifo" ? QStringList{"target"} : QStringList{});
    if (kind == u"fifo") {
        struct stat st {
        };
        QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }
}

QObject* makeSafeSaveFileTests()
{
    return new SafeSaveFileTests;
}

#include "SafeSaveFileTests.moc"
