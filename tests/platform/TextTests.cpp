// Reading text files (encodings, line ends, failures), the Windows-1252 table, the
// writer's bytes, the number form and picture names.
#include "FailingDevice.h"
#include "LocaleCases.h"
#include "TestFiles.h"
#include "platform/Collation.h"
#include "platform/CollationDetail.h"
#include "platform/NumberText.h"
#include "platform/TextCodec.h"
#include "platform/TextLines.h"
#include "platform/TextReader.h"
#include "platform/TextWriter.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <memory>
#include <numeric>
#include <sys/stat.h>
#include <unicode/ucol.h>

using LocaleCases::collationInEffect;
using LocaleCases::collatorFor;
using LocaleCases::kEnvironment;
using LocaleCases::kMarked;

namespace
{

constexpr qsizetype kMiB = 1 << 20;

TextReader::Result readBytes(const QByteArray& bytes, TextReader::Keep keep)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return TextReader::read(buffer, keep);
}

} // namespace

class TstText : public QObject
{
    Q_OBJECT

private slots:
    void readsLines_data();
    void readsLines();
    void readErrorKeepsLinesRead();
    void readStopsForMemoryOrWhenCancelled();
    void readRefusesPastItsLimits_data();
    void readRefusesPastItsLimits();
    void refusesWhatIsNotText_data();
    void refusesWhatIsNotText();
    void unreadableFiles_data();
    void unreadableFiles();
    void windows1252RoundTrip();
    void writerBytes_data();
    void writerBytes();
    void numberText_data();
    void numberText();
    void asciiShortcutAgreesWithIcu_data();
    void asciiShortcutAgreesWithIcu();
    void latinTableAgreesWithIcu_data();
    void latinTableAgreesWithIcu();
    void collationLocaleFromEnvironment_data();
    void collationLocaleFromEnvironment();
};

void TstText::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("nonBlank");
    QTest::addColumn<QStringList>("lines");

    // Past sixteen of the reader's chunks, one byte short of the next border.
    const qsizetype border = 16 * TextReader::kChunkBytes;
    const QByteArray chunkMinusOne(border - 1, 'x');
    const QString xs(border - 1, u'x');

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << false
                           << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("lone CR") << QByteArray("a\rb") << false << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << false << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << false
                                       << QStringList{QStringLiteral("a"), QStringLiteral(""), QStringLiteral("b")};
    QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\n  \r\nb") << false
                                      << QStringList{QStringLiteral("a"), QStringLiteral(""), QStringLiteral("  "),
                                                     QStringLiteral("b")};
    // Only spaces make a line blank: a line of tabs stays.
    QTest::newRow("blank lines dropped") << QByteArray("a\r\n\r\n   \r\n\t\r\n b ") << true
                                         << QStringList{QStringLiteral("a"), QStringLiteral("\t"),
                                                        QStringLiteral(" b ")};
    QTest::newRow("empty") << QByteArray() << false << QStringList{};
    QTest::newRow("CR LF across the chunk border")
        << chunkMinusOne + "\r\nnext" << false << QStringList{xs, QStringLiteral("next")};
    QTest::newRow("lone CR at the chunk border")
        << chunkMinusOne + "\rnext" << false << QStringList{xs, QStringLiteral("next")};
    QTest::newRow("CR at the border, then CR LF")
        << chunkMinusOne + "\r\r\nnext" << false << QStringList{xs, QStringLiteral(""), QStringLiteral("next")};
    QTest::newRow("UTF-8 sequence across the border")
        << chunkMinusOne + "\xC3\xA9!" << false << QStringList{xs + QStringLiteral("é!")};
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC") << false << QStringList{QStringLiteral("café €")};
    QTest::newRow("BOM dropped") << QByteArray("\xEF\xBB\xBF[Set]\r\nx") << false
                                 << QStringList{QStringLiteral("[Set]"), QStringLiteral("x")};
    QTest::newRow("BOM opening a later line dropped")
        << QByteArray("[A]\r\n\xEF\xBB\xBF[B]\r\n\xEF\xBB\xBF  \r\nb\xEF\xBB\xBF") << true
        << QStringList{QStringLiteral("[A]"), QStringLiteral("[B]"), QStringLiteral("b\uFEFF")};
    // Each line decides for itself, a UTF-8 mark or not: one old editor's line must not
    // turn the rest of the file into mojibake.
    QTest::newRow("BOM, then a line that is not UTF-8") << QByteArray("\xEF\xBB\xBF\xC3\xA9\r\n\xC3\xA9\xFF") << false
                                                        << QStringList{QStringLiteral("é"), QStringLiteral("Ã©ÿ")};
    QTest::newRow("invalid UTF-8 is Windows-1252")
        << QByteArray("caf\xE9 \x80 5 \xD7 2") << false << QStringList{QStringLiteral("café € 5 × 2")};
    QTest::newRow("one Latin-1 line at the end of a UTF-8 file")
        << QByteArray("Caf\xC3\xA9\r\n") + QByteArray(kMiB, 'y') + "\r\nCaf\xE9" << false
        << QStringList{QStringLiteral("Café"), QString(kMiB, u'y'), QStringLiteral("Café")};
    // Notepad's "Unicode": a byte-order mark, then UTF-16 either way round.
    const QString wide = QStringLiteral("[Łódź]\r\nZoë|日本|😀|F\rLast");
    const QStringList wideLines{QStringLiteral("[Łódź]"), QStringLiteral("Zoë|日本|😀|F"), QStringLiteral("Last")};
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (QChar c : wide) {
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    QTest::newRow("UTF-16 LE with its mark") << le << false << wideLines;
    QTest::newRow("UTF-16 BE with its mark") << be << false << wideLines;
    // The chunk ends between the two halves of a surrogate pair.
    QTest::newRow("UTF-16 across the chunk border")
        << QByteArray("\xFF\xFE") + QByteArray("x\0", 2).repeated(border / 2 - 1) + QByteArray("\x3D\xD8\x00\xDE", 4)
        << false << QStringList{QString(border / 2 - 1, u'x') + QStringLiteral("😀")};
    QTest::newRow("the odd control character is text")
        << QByteArray("a\x01b\x1B[0m\x7F|x|y|M") << false << QStringList{QStringLiteral("a\x01b\x1B[0m\x7F|x|y|M")};
    QTest::newRow("UTF-8 cut off at the end") << QByteArray("ab\xC3") << false << QStringList{QStringLiteral("abÃ")};
}

void TstText::readsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, nonBlank);
    const auto result = readBytes(bytes, nonBlank ? TextReader::Keep::NonBlankLines : TextReader::Keep::AllLines);
    QVERIFY(result.ok);
    QTEST(result.lines.toStringList(), "lines");
}

void TstText::readErrorKeepsLinesRead()
{
    FailingDevice device("one\r\ntwo\r\nthree\r\n", 12);
    const auto result = TextReader::read(device, TextReader::Keep::NonBlankLines);
    QVERIFY(!result.ok);
    QVERIFY(result.opened);
    QCOMPARE(result.error, QStringLiteral("disk on fire"));
    QCOMPARE(result.lines.toStringList(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

// Short lines cost more held than on disk: told what each line will cost, the read stops
// as soon as the lines would not fit, keeping nothing; the progress function can stop it too.
void TstText::readStopsForMemoryOrWhenCancelled()
{
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += "x\n";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TextReader::Options options;
    options.bytesPerLine = TextReader::availableMemory() / 500;
    TextReader::Result result = TextReader::read(buffer, options);
    QVERIFY(result.tooLarge);
    QVERIFY(!result.ok);
    QVERIFY(!result.opened);
    QVERIFY(result.lines.isEmpty());

    buffer.seek(0);
    options.bytesPerLine = 64;
    qint64 told = 0;
    options.progress = [&](qint64 done) {
        told = done;
        return true;
    };
    result = TextReader::read(buffer, options);
    QVERIFY(result.ok);
    QCOMPARE(result.lines.size(), 1000);
    QCOMPARE(told, bytes.size());

    buffer.seek(0);
    options.progress = [](qint64) { return false; };
    result = TextReader::read(buffer, options);
    QVERIFY(result.cancelled);
    QVERIFY(!result.ok);
    QVERIFY(result.lines.isEmpty());
}

// The limits are the program's 32-bit positions; smaller ones reach the same code here. A
// file at a limit reads whole; one line or one byte past it is refused, keeping nothing,
// however the chunks fall.
void TstText::readRefusesPastItsLimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("maxLines");
    QTest::addColumn<qint64>("maxLineBytes");
    QTest::addColumn<bool>("tooManyLines");
    QTest::addColumn<qsizetype>("tooLongLine");

    const qint64 any = TextReader::kMaxLines;
    const qint64 anyLength = TextReader::kMaxLineBytes;
    // Blank lines are not kept, so they do not count.
    QTest::newRow("as many lines as allowed")
        << QByteArray("a\n\n  \nb\r\nc") << qint64(3) << anyLength << false << qsizetype(0);
    QTest::newRow("one line more") << QByteArray("a\nb\nc\nd\n") << qint64(3) << anyLength << true << qsizetype(0);
    const QByteArray longLine(100000, 'x');
    QTest::newRow("a line as long as allowed, across chunks")
        << QByteArray("ab\r\n") + longLine + "\r\nc" << any << qint64(100000) << false << qsizetype(0);
    QTest::newRow("a byte longer, across chunks")
        << QByteArray("ab\r\n") + longLine + "x\r\nc" << any << qint64(100000) << false << qsizetype(2);
    QTest::newRow("a byte longer within a chunk, blank lines counted")
        << QByteArray("ab\n\n12345678901\nc") << any << qint64(10) << false << qsizetype(3);
    QTest::newRow("the last line, without an end")
        << QByteArray("ab\n12345678901") << any << qint64(10) << false << qsizetype(2);
}

void TstText::readRefusesPastItsLimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, maxLines);
    QFETCH(qint64, maxLineBytes);
    QFETCH(bool, tooManyLines);
    QFETCH(qsizetype, tooLongLine);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TextReader::Options options;
    options.keep = TextReader::Keep::NonBlankLines;
    options.maxLines = maxLines;
    options.maxLineBytes = maxLineBytes;
    const TextReader::Result result = TextReader::read(buffer, options);
    QCOMPARE(result.tooManyLines, tooManyLines);
    QCOMPARE(result.tooLongLine, tooLongLine);
    const bool refused = tooManyLines || tooLongLine > 0;
    QCOMPARE(result.ok, !refused);
    if (refused) {
        QVERIFY(result.lines.isEmpty());
        QVERIFY(!result.opened);
        QCOMPARE(result.error, tooManyLines
                                   ? QStringLiteral("It has more than 3 lines, the most a file may have.")
                                   : QStringLiteral("Line %1 is longer than %2 bytes, the most a line may hold.")
                                         .arg(tooLongLine)
                                         .arg(maxLineBytes));
    }
}

void TstText::refusesWhatIsNotText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // empty: it is text

    QTest::newRow("SQLite") << QByteArray("SQLite format 3\0\x10\0\x01\x01", 20) << "it looks like an SQLite database";
    QTest::newRow("NUL bytes") << QByteArray("[Set]\r\nA\0B|x|y|M", 16) << "it contains binary data";
    QTest::newRow("UTF-16 without its mark") << QByteArray("[\0S\0]\0", 6) << "it contains binary data";
    // Only the first block is looked at; a NUL far into a text file stays in its line.
    QTest::newRow("NUL after the first block") << QByteArray(5000, 'a') + QByteArray("\0", 1) << QString();
}

void TstText::refusesWhatIsNotText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const auto result = readBytes(bytes, TextReader::Keep::NonBlankLines);
    QCOMPARE(result.notText, reason);
    QCOMPARE(result.ok, reason.isEmpty());
    if (!reason.isEmpty())
        QVERIFY(result.lines.isEmpty());
}

void TstText::unreadableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo"; // would block a plain open
    QTest::newRow("empty name") << "empty";
}

void TstText::unreadableFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("target.db"));
    if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target.db")));
    else if (kind == u"fifo")
        QVERIFY(TestFiles::makeFifo(path));
    else if (kind == u"empty")
        path.clear();
    const auto result = TextReader::readFile(path, TextReader::Keep::NonBlankLines);
    QVERIFY(!result.ok);
    QVERIFY(!result.opened);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(result.lines.isEmpty());
}

void TstText::windows1252RoundTrip()
{
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QString text = TextCodec::decodeWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(TextCodec::encodeWindows1252(text), all);
    QVERIFY(TextCodec::fitsWindows1252(text));
    QCOMPARE(text.at(0x80), QChar(0x20AC)); // €
    QCOMPARE(text.at(0x9F), QChar(0x0178)); // Ÿ
    QCOMPARE(text.at(0x81), QChar(0x0081)); // undefined: kept as the control of that value
    QCOMPARE(text.at(0xD7), QChar(u'×'));
    QCOMPARE(TextCodec::encodeWindows1252(u"5 × 2"), QByteArray("5 \xD7 2"));
    // Straight into UTF-8, as the reader keeps such lines, after what the buffer holds.
    QByteArray utf8("kept");
    TextCodec::appendWindows1252AsUtf8(all, utf8);
    QCOMPARE(utf8, "kept" + text.toUtf8());
    // The ASCII between the other bytes is passed over in blocks of eight: a byte of either
    // width of UTF-8 at every place of a block, and at the ends.
    for (int before = 0; before < 18; ++before) {
        for (const char high : {'\x80', '\xE9'}) {
            const QByteArray line = QByteArray(before, 'a') + high + QByteArray(17 - before, 'b') + high;
            QByteArray converted;
            TextCodec::appendWindows1252AsUtf8(line, converted);
            QCOMPARE(converted, TextCodec::decodeWindows1252(line).toUtf8());
        }
    }
    QVERIFY(!TextCodec::fitsWindows1252(u"a→b"));
    QCOMPARE(TextCodec::encodeWindows1252(u"a→b"), QByteArray("a?b"));
}

void TstText::writerBytes_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("fits Windows-1252") << QStringList{QStringLiteral("Zeus × Hera"), QStringLiteral("€ ¾")}
                                       << QByteArray("Zeus \xD7 Hera\r\n\x80 \xBE\r\n");
    QTest::newRow("needs UTF-8") << QStringList{QStringLiteral("Zoë"), QStringLiteral("→")}
                                 << QByteArray("\xEF\xBB\xBFZo\xC3\xAB\r\n\xE2\x86\x92\r\n");
}

void TstText::writerBytes()
{
    QFETCH(QStringList, lines);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TextWriter writer(buffer, TextWriter::encodingFor(lines));
    for (const QString& line : lines)
        writer.writeLine(line);
    QVERIFY(writer.flush());
    QTEST(buffer.data(), "bytes");
    QCOMPARE(writer.bytesWritten(), buffer.data().size());
}

void TstText::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("7.3") << 7.3 << "7.3";
    QTest::newRow("40") << 40.0 << "40";
    QTest::newRow("0.5") << 0.5 << "0.5";
    QTest::newRow("37.5") << 37.5 << "37.5";
    QTest::newRow("binary noise") << 28.950000000000003 << "28.95";
    QTest::newRow("sum noise") << 0.1 + 0.2 << "0.3";
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("-0") << -0.0 << "0";
    QTest::newRow("15 digits") << 12.3456789012345 << "12.3456789012345";
    QTest::newRow("small, no exponent") << 0.0000001 << "0.0000001";
    QTest::newRow("large, no exponent") << 1e20 << "100000000000000000000";
    QTest::newRow("negative") << -2.5 << "-2.5";
}

void TstText::numberText()
{
    QFETCH(double, value);
    QTEST(::numberText(value), "text");
}

QObject* makeTstText()
{
    return new TstText;
}

void TstText::asciiShortcutAgreesWithIcu_data()
{
    // Where a locale joins ASCII letters (Danish "aa", Hungarian "cs", Czech "ch"), the table
    // still orders text without such a pair and hands text with one to ICU.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("shortcut");
    QTest::addColumn<bool>("contractions");
    QTest::newRow("root") << QString() << true << false;
    QTest::newRow("English") << QStringLiteral("en_US") << true << false;
    QTest::newRow("German") << QStringLiteral("de_DE") << true << false;
    QTest::newRow("Danish (aa is a letter of its own)") << QStringLiteral("da_DK") << true << true;
    QTest::newRow("Hungarian (cs, dz, dzs are letters)") << QStringLiteral("hu_HU") << true << true;
    QTest::newRow("Czech (ch is a letter)") << QStringLiteral("cs_CZ") << true << true;
    QTest::newRow("traditional Spanish (ch, ll)") << QStringLiteral("es@collation=traditional") << true << true;
    QTest::newRow("Lithuanian (y apart from i at the second level only)") << QStringLiteral("lt_LT") << false << false;
    QTest::newRow("Turkish (tailors i)") << QStringLiteral("tr_TR") << true << false;
    // Ö after Z, or between O and P, written as O and a combining mark as well.
    QTest::newRow("Swedish") << QStringLiteral("sv_SE") << true << false;
    QTest::newRow("Finnish") << QStringLiteral("fi_FI") << true << false;
    QTest::newRow("Estonian") << QStringLiteral("et_EE") << true << false;
    QTest::newRow("Icelandic") << QStringLiteral("is_IS") << true << false;
    QTest::newRow("Northern Sami") << QStringLiteral("se_NO") << true << false;
    QTest::newRow("Inari Sami") << QStringLiteral("smn_FI") << true << false;
    QTest::newRow("Turkmen") << QStringLiteral("tk_TM") << true << false;
    QTest::newRow("environment") << kEnvironment << true << false;
}

void TstText::asciiShortcutAgreesWithIcu()
{
    // Random ASCII lines, printable and control characters, mixed case, many sharing starts:
    // the table shortcut must order them exactly as ICU does.
    // Now and then a letter with a mark, or a mark after an ASCII letter, which only ICU orders.
    QFETCH(QString, locale);
    std::unique_ptr<Collator> own;
    const Collator* const found = collatorFor(locale, own);
    QVERIFY2(found, qPrintable(collationInEffect()));
    const Collator& collator = *found;
    QRandomGenerator random(20240601);
    const QByteArray alphabet = "aAbBzZcChHsSdDlLyYoOiIpP   09-_.,'|!~^`@[]{}\\t\x01\x7f";
    std::vector<QByteArray> lines;
    for (int i = 0; i < 3000; ++i) {
        QByteArray line = i % 3 ? QByteArray("Al") : QByteArray();
        const int len = int(random.bounded(12));
        for (int k = 0; k < len; ++k) {
            if (random.bounded(10) == 0)
                line += kMarked[random.bounded(int(std::size(kMarked)))];
            else
                line +=
                    random.bounded(4) ? alphabet.at(int(random.bounded(alphabet.size()))) : char(random.bounded(128));
        }
        lines.push_back(line);
    }
    int disagreements = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j : {(i + 1) % lines.size(), (i * 7 + 3) % lines.size()}) {
            const int fast = collator.compare(lines[i], lines[j]);
            const int icu = CollatorProbe::compareByIcu(collator, lines[i], lines[j]);
            if ((fast < 0) != (icu < 0) || (fast > 0) != (icu > 0)) {
                if (++disagreements < 5)
                    qWarning() << lines[i] << lines[j] << fast << icu;
            }
        }
    }
    QCOMPARE(disagreements, 0);
    // The joined pairs come from what the locale tailors, taking the root collation to have
    // no contraction of ASCII characters: listing them all must agree.
    if (locale == kEnvironment)
        return; // whichever locale the test runs in
    QTEST(collator.hasAsciiFastPath(), "shortcut");
    QFETCH(bool, contractions);
    QCOMPARE(!CollatorProbe::hasNoAsciiContractions(collator), contractions);
    QCOMPARE(collator.joinsAscii(), contractions);
}

void TstText::latinTableAgreesWithIcu_data()
{
    // Whether the locale has a Latin table, and Names it must cover there (the common
    // accented ones) and must leave to ICU (an expansion, a contraction, another script).
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("table");
    QTest::addColumn<QByteArrayList>("covered");
    QTest::addColumn<QByteArrayList>("leftToIcu");
    // Czech and Polish tailor ç; Icelandic é, and so E with a combining acute is a contraction.
    const QByteArrayList common = {"\xc3\x89mile", "Zo\xc3\xab", "J\xc3\xbcrgen"};
    const QByteArrayList western = common + QByteArrayList{"Fran\xc3\xa7ois", "E\xcc\x81mile"};
    const QByteArray greek = "\xce\x91\xce\xb8\xce\xb7\xce\xbd\xce\xac";
    const QByteArray cyrillic = "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd";
    const QByteArray twoMarks = "a\xcc\x81\xcc\x81";
    const QByteArray markAfterAccent = "\xc3\xa4\xcc\xa3"; // ä and a dot below, which goes first
    QTest::newRow("root") << QString() << true << western + QByteArrayList{"\xc3\x85sa", "\xc3\x98rjan"}
                          << QByteArrayList{greek, cyrillic, twoMarks, markAfterAccent, "L\xc2\xb7l"};
    // Œ is O and E, ß two of S: letters of several weights.
    QTest::newRow("English") << QStringLiteral("en_US") << true
                             << western + QByteArrayList{"\xc5\x92uvre", "Gro\xc3\x9fmann"} << QByteArrayList{cyrillic};
    QTest::newRow("German") << QStringLiteral("de_DE") << true << western << QByteArrayList{greek};
    // Å, Ä, Ö after Z; A with a combining ring is a contraction there.
    QTest::newRow("Swedish") << QStringLiteral("sv_SE") << true
                             << western + QByteArrayList{"\xc3\x85sa", "\xc3\x96rjan"}
                             << QByteArrayList{"A\xcc\x8asa", "O\xcc\x88rjan"};
    QTest::newRow("Danish") << QStringLiteral("da_DK") << true << western + QByteArrayList{"\xc3\x98rjan"}
                            << QByteArrayList{"Aase", "Baagø", "A\xcc\x8ase"};
    QTest::newRow("Turkish") << QStringLiteral("tr_TR") << true
                             << western + QByteArrayList{"\xc4\xb1rmak", "\xc4\xb0nci"}
                             << QByteArrayList{"I\xcc\x87nci"};
    QTest::newRow("Czech (ch)") << QStringLiteral("cs_CZ") << true << common << QByteArrayList{"Chalupa"};
    QTest::newRow("traditional Spanish (ch, ll)")
        << QStringLiteral("es@collation=traditional") << true << common << QByteArrayList{"Llorente"};
    QTest::newRow("Icelandic") << QStringLiteral("is_IS") << true << common << QByteArrayList{};
    QTest::newRow("Finnish") << QStringLiteral("fi_FI") << true << western << QByteArrayList{};
    QTest::newRow("Polish") << QStringLiteral("pl_PL") << true << common << QByteArrayList{};
    QTest::newRow("Lithuanian") << QStringLiteral("lt_LT") << true << QByteArrayList{} << QByteArrayList{};
    QTest::newRow("Vietnamese") << QStringLiteral("vi_VN") << true << QByteArrayList{} << QByteArrayList{};
    // Canadian French reads accents from the end of the word.
    QTest::newRow("Canadian French") << QStringLiteral("fr_CA") << false << QByteArrayList{} << QByteArrayList{};
    QTest::newRow("environment") << kEnvironment << true << QByteArrayList{} << QByteArrayList{};
}

void TstText::latinTableAgreesWithIcu()
{
    // Random Names of ASCII, every Latin letter to U+017F, combining marks after a letter and
    // a control character now and then: wherever the table covers both of two Names, their
    // keys must order them as ICU does.
    QFETCH(QString, locale);
    std::unique_ptr<Collator> own;
    const Collator* const found = collatorFor(locale, own);
    QVERIFY2(found, qPrintable(collationInEffect()));
    const Collator& collator = *found;
    QTEST(collator.hasLatinTable(), "table");
    if (!collator.hasLatinTable())
        return;
    QFETCH(QByteArrayList, covered);
    QFETCH(QByteArrayList, leftToIcu);
    for (const QByteArray& name : std::as_const(covered))
        QVERIFY2(collator.coversLatin(name), name.constData());
    for (const QByteArray& name : std::as_const(leftToIcu))
        QVERIFY2(!collator.coversLatin(name), name.constData());
    // The table learns the locale's contractions from what it tailors and knows the root
    // collation's: listing them all must agree.
    QVERIFY(CollatorProbe::latinTableLeavesContractionsToIcu(collator));

    const auto keyOf = [&](const QByteArray& text) {
        QByteArray key(4 * text.size() + 8, '\0');
        key.resize(collator.latinKeyPart(text, 0, reinterpret_cast<uint8_t*>(key.data()), int(key.size())));
        return key;
    };
    QRandomGenerator random(4711);
    const QByteArray ascii = "aAbBeEiIlLnNoOsSuUyYzZ  -'.09";
    std::vector<QByteArray> names;
    for (int i = 0; i < 6000; ++i) {
        QByteArray name = i % 4 ? QByteArray("Ma") : QByteArray();
        for (int k = int(random.bounded(1, 8)); k > 0; --k) {
            const quint32 pick = random.bounded(10);
            if (pick < 4) {
                name += ascii.at(int(random.bounded(ascii.size())));
            } else if (pick < 8) {
                name += QString(QChar(char16_t(random.bounded(0xA0, 0x180)))).toUtf8();
            } else if (pick < 9) {
                name += ascii.at(int(random.bounded(16))); // a letter, then its mark
                name += QString(QChar(char16_t(random.bounded(0x300, 0x370)))).toUtf8();
            } else {
                name += random.bounded(2) ? "\x01" : "\xc2\xad"; // a control, a soft hyphen
            }
        }
        names.push_back(name);
    }
    int compared = 0, disagreements = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j : {(i + 1) % names.size(), (i * 7 + 3) % names.size(), (i + names.size() / 2) % names.size()}) {
            if (!collator.coversLatin(names[i]) || !collator.coversLatin(names[j]))
                continue;
            ++compared;
            const int byKey = std::clamp(keyOf(names[i]).compare(keyOf(names[j])), -1, 1);
            const int icu = std::clamp(CollatorProbe::compareByIcu(collator, names[i], names[j]), -1, 1);
            if (byKey != icu && ++disagreements < 5)
                qWarning() << names[i] << names[j] << byKey << icu;
        }
    }
    QCOMPARE(disagreements, 0);
    QVERIFY2(compared > 1000, "the table covers too few of the Names to tell");
}

void TstText::collationLocaleFromEnvironment_data()
{
    // As every POSIX program finds its collation; LC_MESSAGES names the texts' language only.
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcCollate");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QString>("locale");
    QTest::newRow("LANG") << QByteArray() << QByteArray() << QByteArray("sv_SE.UTF-8") << QByteArray()
                          << QStringLiteral("sv_SE.UTF-8");
    QTest::newRow("LC_MESSAGES has no say") << QByteArray() << QByteArray() << QByteArray("sv_SE.UTF-8")
                                            << QByteArray("en_US.UTF-8") << QStringLiteral("sv_SE.UTF-8");
    QTest::newRow("LC_COLLATE before LANG") << QByteArray() << QByteArray("da_DK.UTF-8") << QByteArray("sv_SE.UTF-8")
                                            << QByteArray("en_US.UTF-8") << QStringLiteral("da_DK.UTF-8");
    QTest::newRow("LC_ALL before all") << QByteArray("tr_TR.UTF-8") << QByteArray("da_DK.UTF-8")
                                       << QByteArray("sv_SE.UTF-8") << QByteArray() << QStringLiteral("tr_TR.UTF-8");
    QTest::newRow("C in LC_ALL") << QByteArray("C") << QByteArray("da_DK.UTF-8") << QByteArray() << QByteArray()
                                 << QStringLiteral("C");
    QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray() << QByteArray("sv_SE.UTF-8") << QString();
}

void TstText::collationLocaleFromEnvironment()
{
    // Empty values count as unset. The test's own environment is put back afterwards.
    const char* const names[] = {"LC_ALL", "LC_COLLATE", "LANG", "LC_MESSAGES"};
    std::vector<std::pair<bool, QByteArray>> saved;
    for (const char* name : names)
        saved.emplace_back(qEnvironmentVariableIsSet(name), qgetenv(name));
    const auto restore = qScopeGuard([&] {
        for (size_t i = 0; i < saved.size(); ++i)
            saved[i].first ? qputenv(names[i], saved[i].second) : qunsetenv(names[i]);
    });
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcCollate);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, lcMessages);
    qputenv("LC_ALL", lcAll);
    qputenv("LC_COLLATE", lcCollate);
    qunsetenv("LANG");
    if (!lang.isEmpty())
        qputenv("LANG", lang);
    qputenv("LC_MESSAGES", lcMessages);
    QTEST(Collator::environmentLocale(), "locale");
}

#include "TextTests.moc"
