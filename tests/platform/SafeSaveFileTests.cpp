// Saving never damages an existing file: a write cut off half-way fails and leaves the
// old file, and targets that are not regular files are refused before any write.
#include "platform/TextWriter.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{

} // namespace

class TstSafeSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void replacesOnSuccess();
    void writeCutOffKeepsOldFile();
    void refusesTargets_data();
    void refusesTargets();
    void fullDiskSaysSo();
};

void TstSafeSaveFile::replacesOnSuccess()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    TestFiles::writeBytes(path, "old\r\n");
    SafeSaveFile file(path);
    QVERIFY(file.open());
    TextWriter writer(file.device(), TextCodec::Encoding::Windows1252);
    writer.writeLine(u"Zeus × Hera");
    QVERIFY(file.commit(writer));
    QCOMPARE(TestFiles::readAll(path), QByteArray("Zeus \xD7 Hera\r\n"));
}

void TstSafeSaveFile::writeCutOffKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    TestFiles::writeBytes(path, "precious\r\n");

    bool committed = true;
    QString error;
    {
        // Files may grow to 64 KiB only: the write fails part-way, as on a full disk.
        const TestFiles::FileSizeLimit limit(64 * 1024);
        QVERIFY(limit.active());
        SafeSaveFile file(path);
        if (file.open()) {
            TextWriter writer(file.device(), TextCodec::Encoding::Windows1252);
            for (int i = 0; i < 40000; ++i)
                writer.writeLine(u"a line of the match history, long enough to fill the disk");
            committed = file.commit(writer);
            error = file.failureMessage();
        }
    }

    QVERIFY(!committed);
    QVERIFY(error.contains(path));
    // The reason is the system's, not a guess.
    QVERIFY2(error.endsWith(QStringLiteral("File too large")), qPrintable(error));
    QCOMPARE(TestFiles::readAll(path), QByteArray("precious\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("history.txt")}); // no temporary left
}

void TstSafeSaveFile::fullDiskSaysSo()
{
    // /dev/full fails every write with ENOSPC, as a full disk does.
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        QSKIP("/dev/full cannot be opened here");
    TextWriter writer(full, TextCodec::Encoding::Windows1252);
    writer.writeLine(u"Zeus × Hera");
    QVERIFY(!writer.flush());
    QCOMPARE(writer.errorString(), QStringLiteral("No space left on device"));
}

void TstSafeSaveFile::refusesTargets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("empty name") << "empty";
}

void TstSafeSaveFile::refusesTargets()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("target"));
    if (kind == u"fifo")
        QVERIFY(TestFiles::makeFifo(path));
    else if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target")));
    else if (kind == u"missing")
        path = dir.filePath(QStringLiteral("no/such/folder/target"));
    else
        path.clear();

    SafeSaveFile file(path);
    QVERIFY(!file.open());
    QVERIFY(!file.errorString().isEmpty());
    // Nothing was written: no temporary file, and a FIFO is still a FIFO.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
             kind == u"fifo" ? QStringList{QStringLiteral("target")} : QStringList{});
    if (kind == u"fifo") {
        struct stat st {
        };
        QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }
}

QObject* makeTstSafeSaveFile()
{
    return new TstSafeSaveFile;
}

#include "SafeSaveFileTests.moc"
