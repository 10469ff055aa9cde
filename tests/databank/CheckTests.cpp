// The databank checker without windows: every finding on the line it belongs to, a clean
// sample, the small cases around each rule, and files that cannot be read.
#include "databank/DatabankCheck.h"
#include "databank/PictureName.h"
#include "platform/TextReader.h"
#include "platform/Translations.h"

#include "TestFiles.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using DatabankCheck::Kind;

Q_DECLARE_METATYPE(DatabankCheck::Kind)

namespace
{
using TestFiles::writeBytes;

const QString kFixtures = QStringLiteral(TANDEMIX_FIXTURES "/check/");
// The sample pictures: the fixture's characters have one, all but the one that must not.
const QStringList kSampleImages{QStringLiteral(TANDEMIX_FIXTURES "/../../samples/images")};

DatabankCheck::Report checkBytes(QByteArray bytes, const DatabankCheck::PictureLookup& pictures = {})
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return DatabankCheck::checkRead(TextReader::read(buffer), pictures);
}

QList<QPair<qsizetype, Kind>> kinds(const DatabankCheck::Report& report)
{
    QList<QPair<qsizetype, Kind>> out;
    for (const auto& f : report.findings)
        out.append({f.line, f.kind});
    return out;
}

} // namespace

class TstCheck : public QObject
{
    Q_OBJECT

private slots:
    void everyFindingOnItsLine_data();
    void everyFindingOnItsLine();
    void sampleIsCleanAndFileWithoutSet();
    void rules_data();
    void rules();
    void unreadableFiles_data();
    void unreadableFiles();
    void streamsFindingsInLineOrder();
    void reportBytesAreTheMessages_data();
    void reportBytesAreTheMessages();
};

void TstCheck::everyFindingOnItsLine_data()
{
    QTest::addColumn<qsizetype>("line");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("says"); // a part of the message

    QTest::newRow("before first set") << qsizetype(2) << Kind::BeforeFirstSet << "before the first set header";
    QTest::newRow("gender word") << qsizetype(4) << Kind::GenderWord
                                 << "\"Female\": the program reads only its last "
                                    "letter, \"e\", so both gender filters";
    QTest::newRow("gender blanks") << qsizetype(5) << Kind::GenderBlanks << "\"F\" followed by blanks";
    QTest::newRow("gender letter") << qsizetype(6) << Kind::GenderLetter << "\"X\" is neither M nor F";
    QTest::newRow("repeated name") << qsizetype(7) << Kind::RepeatedName
                                   << "\"Alice\" is already in this set, on line 4";
    QTest::newRow("extra fields") << qsizetype(8) << Kind::ExtraFields << "5 fields where a character has four";
    QTest::newRow("no gender") << qsizetype(9) << Kind::NoGender << "3 fields";
    QTest::newRow("no picture") << qsizetype(10) << Kind::NoPicture << "NOBODYPICTURED.jpg";
    QTest::newRow("empty set") << qsizetype(11) << Kind::EmptySet << "set \"[Empty Set]\" has no characters";
    QTest::newRow("repeated set") << qsizetype(12) << Kind::RepeatedSet << "\"[Fixture Set]\" already stands on line 3";
    QTest::newRow("long line") << qsizetype(13) << Kind::LongLine << "over the 32766";
    QTest::newRow("not UTF-8") << qsizetype(14) << Kind::NotUtf8 << "read as Windows-1252";
}

void TstCheck::everyFindingOnItsLine()
{
    QFETCH(qsizetype, line);
    QFETCH(Kind, kind);
    QFETCH(QString, says);
    const QString file = kFixtures + QStringLiteral("findings.db");
    const DatabankCheck::Report report = DatabankCheck::checkFile(file, kSampleImages);
    QVERIFY(report.readable);
    // One finding on each line the fixture names, and nothing else.
    QCOMPARE(report.findings.size(), size_t(12));
    QCOMPARE(report.sets, 3);
    QCOMPARE(report.characters, 10);
    const auto it = std::find_if(report.findings.begin(), report.findings.end(),
                                 [&](const DatabankCheck::Finding& f) { return f.line == line; });
    QVERIFY(it != report.findings.end());
    QCOMPARE(it->kind, kind);
    const QString shown = report.findingLine(*it);
    QVERIFY2(shown.startsWith(file + u':' + QString::number(line) + QStringLiteral(": warning: ")), qPrintable(shown));
    QVERIFY2(shown.contains(says), qPrintable(shown));
}

void TstCheck::sampleIsCleanAndFileWithoutSet()
{
    const DatabankCheck::Report sample =
        DatabankCheck::checkFile(QStringLiteral(TANDEMIX_FIXTURES "/../../samples/classics.db"), kSampleImages);
    QVERIFY(sample.readable);
    for (const auto& f : sample.findings)
        qWarning("%s", qPrintable(sample.findingLine(f)));
    QVERIFY(sample.findings.empty());
    QVERIFY(sample.sets > 0 && sample.characters > 0);
    QVERIFY(sample.summary().endsWith(QStringLiteral(" characters, 0 findings")));

    // Without a set no line is blamed for coming before one: the file is.
    const DatabankCheck::Report noSet = DatabankCheck::checkFile(kFixtures + QStringLiteral("noset.db"), kSampleImages);
    QCOMPARE(kinds(noSet), (QList<QPair<qsizetype, Kind>>{{1, Kind::NoSet}}));
    QCOMPARE(noSet.summary(), kFixtures + QStringLiteral("noset.db: 0 sets, 1 character, 1 finding"));
}

void TstCheck::rules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QPair<qsizetype, Kind>>>("expected");
    using Found = QList<QPair<qsizetype, Kind>>;

    QTest::newRow("lower-case letters, spaces before them") << QByteArray("[S]\r\nA|b|c| m\r\nB|b|c|f\r\n") << Found{};
    QTest::newRow("tab after the letter") << QByteArray("[S]\r\nA|b|c|M\t\r\n") << Found{{2, Kind::GenderBlanks}};
    // Every line end counts, and so do blank lines.
    QTest::newRow("line ends and blank lines")
        << QByteArray("[S]\n\n   \rA|b|c|Male\r\nB|b|c|F") << Found{{4, Kind::GenderWord}};
    QTest::newRow("marked UTF-8 with a bad byte")
        << QByteArray("\xEF\xBB\xBF[S]\r\nA|caf\xE9|c|F\r\n") << Found{{2, Kind::NotUtf8}};
    QTest::newRow("empty set at the end")
        << QByteArray("[S]\r\nA|b|c|F\r\n[T]\r\n; a comment\r\n") << Found{{3, Kind::EmptySet}};
    QTest::newRow("same name in two sets") << QByteArray("[S]\r\nA|b|c|F\r\n[T]\r\nA|b|c|F\r\n") << Found{};
    QTest::newRow("header case differs") << QByteArray("[S]\r\nA|b|c|F\r\n[s]\r\nB|b|c|F\r\n") << Found{};
    QTest::newRow("empty gender field") << QByteArray("[S]\r\nA|b|c|  \r\n") << Found{{2, Kind::NoGender}};
    QTest::newRow("empty file") << QByteArray() << Found{{1, Kind::NoSet}};
    // As the load reads it: a mark at the start of a later line is not part of the header.
    QTest::newRow("byte-order mark on a later line")
        << QByteArray("\xEF\xBB\xBF[S]\r\nA|b|c|F\r\n\xEF\xBB\xBF[S]\r\nB|b|c|F\r\n") << Found{{3, Kind::RepeatedSet}};
    // The empty set is known only at the next header, after the comment's finding.
    QTest::newRow("bad byte in a comment of an empty set")
        << QByteArray("[A]\r\n;caf\xE9\r\n[B]\r\nX|b|c|F\r\n") << Found{{1, Kind::EmptySet}, {2, Kind::NotUtf8}};
}

void TstCheck::rules()
{
    QFETCH(QByteArray, bytes);
    using Found = QList<QPair<qsizetype, Kind>>;
    QFETCH(Found, expected);
    QCOMPARE(kinds(checkBytes(bytes)), expected);
}

void TstCheck::unreadableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("binary") << "binary";
    QTest::newRow("sqlite") << "sqlite";
}

void TstCheck::unreadableFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("bank.db"));
    if (kind == QLatin1String("folder"))
        path = dir.path();
    else if (kind == QLatin1String("fifo"))
        QVERIFY(TestFiles::makeFifo(path));
    else if (kind == QLatin1String("binary"))
        writeBytes(path, QByteArray("[S]\r\nA\0|b|c|F\r\n", 14));
    else if (kind == QLatin1String("sqlite"))
        writeBytes(path, QByteArray("SQLite format 3\0", 16) + QByteArray(200, '\1'));
    // A FIFO with no writer would block a plain open for ever.
    const DatabankCheck::Report report = DatabankCheck::checkFile(path, {});
    QVERIFY(!report.readable);
    QVERIFY(!report.error.isEmpty());
    QVERIFY(report.findings.empty());
}

// The check that keeps nothing hands on the same findings, in the same order, as the one
// that collects them; its names are valid while each finding is handed on.
void TstCheck::streamsFindingsInLineOrder()
{
    const QString file = kFixtures + QStringLiteral("findings.db");
    const DatabankCheck::Report collected = DatabankCheck::checkFile(file, kSampleImages);
    QStringList handedOn;
    const DatabankCheck::Report streamed =
        DatabankCheck::checkFile(QFile::encodeName(file), kSampleImages,
                                 [&](const DatabankCheck::Finding& f) { handedOn << collected.findingLine(f); });
    QVERIFY(streamed.findings.empty());
    QCOMPARE(streamed.findingCount, qsizetype(collected.findings.size()));
    QCOMPARE(streamed.summary(), collected.summary());
    QStringList expected;
    for (const auto& f : collected.findings)
        expected << collected.findingLine(f);
    QCOMPARE(handedOn, expected);

    // Stopped by its progress function, it says so and hands on nothing more.
    int calls = 0;
    const DatabankCheck::Report stopped = DatabankCheck::checkFile(
        QFile::encodeName(file), kSampleImages, [&](const DatabankCheck::Finding&) { ++calls; },
        [](DatabankCheck::Stage stage, qint64, qint64) { return stage == DatabankCheck::Stage::Reading; });
    QVERIFY(stopped.cancelled);
    QCOMPARE(calls, 0);
}

void TstCheck::reportBytesAreTheMessages_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::newRow("English") << QLocale::c();
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

// The report a shell reads is put together from bytes encoded once per language: each
// finding's bytes must be its message's, for every kind of finding and every shape of name
// a picture is named after (accented, a dotless i that upper-cases to I, more than fourteen
// letters, none at all).
void TstCheck::reportBytesAreTheMessages()
{
    QFETCH(QLocale, language);
    Translations::install(language);
    const auto restore = qScopeGuard([] { Translations::install(); });
    DatabankCheck::Report report = DatabankCheck::checkFile(kFixtures + QStringLiteral("findings.db"), {});
    const DatabankCheck::Report names =
        checkBytes("[Names]\n\xc3\x89mile Zo\xc3\xab|b|s|M\n\xc4\xb1pek|b|s|F\n1234|b|s|M\n"
                   "Ann-Marie O'Neil Longname|b|s|F\n\xe6\x9d\x8e\xe5\xb0\x8f\xe9\xbe\x8d|b|s|M\n",
                   [](const QString&) { return false; });
    QCOMPARE(names.findings.size(), size_t(5));
    std::vector<DatabankCheck::Finding> findings = report.findings;
    findings.insert(findings.end(), names.findings.begin(), names.findings.end());
    for (const DatabankCheck::Finding& f : findings) {
        QByteArray bytes("kept");
        f.appendMessageUtf8(bytes);
        QCOMPARE(bytes, "kept" + f.message().toUtf8());
    }
}

QObject* makeTstCheck()
{
    return new TstCheck;
}

#include "CheckTests.moc"
