#include "LocaleCases.h"
#include "databank/LineOrder.h"
#include "platform/CollationDetail.h"
#include "platform/TextLines.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <memory>
#include <numeric>
#include <unicode/ucol.h>

using LocaleCases::collationInEffect;
using LocaleCases::collatorFor;
using LocaleCases::kEnvironment;
using LocaleCases::kMarked;

// The order of the sorted lists: the load's sort against a plain stable sort by the line
// comparison, and against ICU's own comparison in locales that sort marked letters apart.
class TstLineOrder : public QObject
{
    Q_OBJECT

private slots:
    void sortedOrderAgreesWithPairwiseCompare_data();
    void sortedOrderAgreesWithPairwiseCompare();
    void sortedOrderAgreesWithIcu_data();
    void sortedOrderAgreesWithIcu();
};

void TstLineOrder::sortedOrderAgreesWithPairwiseCompare_data()
{
    // Every n-th line (0: none) gets a non-ASCII letter or an ignorable character that makes
    // its Name equal to a plain one: those lines are sorted apart and merged in, by binary
    // search when few, in one walk when many.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("otherEvery");
    QTest::newRow("root, plain ASCII") << QString() << 0;
    QTest::newRow("English, plain ASCII") << QStringLiteral("en_US") << 0;
    QTest::newRow("English, a few not ASCII") << QStringLiteral("en_US") << 50;
    QTest::newRow("English, many not ASCII") << QStringLiteral("en_US") << 3;
    QTest::newRow("Danish, plain ASCII") << QStringLiteral("da_DK") << 0;
    QTest::newRow("Danish, many not ASCII") << QStringLiteral("da_DK") << 3;
}

void TstLineOrder::sortedOrderAgreesWithPairwiseCompare()
{
    // Names with long shared starts, many equal but for case or spaces, some equal whole,
    // so ties reach far into the Names and on into the rest of the lines: the sort must give
    // exactly what one stable sort by the line comparison gives.
    QFETCH(QString, locale);
    QFETCH(int, otherEvery);
    const Collator collator(locale);
    QRandomGenerator random(7031);
    // The last start is longer than a few rounds of keys: those ties are compared whole.
    const QByteArray starts[] = {
        "Cora Copperfield ", "cora copperfield", "Cora  Copperfield 1", "", "Al", QByteArray("Long ").repeated(40)};
    const QByteArray pieces[] = {"1", "2", "a", "A", " ", "-", "\x01", "zz", "Z"};
    TextLines text;
    QList<qint32> which;
    for (int i = 0; i < 4000; ++i) {
        QByteArray line = starts[random.bounded(6)];
        for (int k = int(random.bounded(20)); k > 0; --k)
            line += pieces[random.bounded(9)];
        if (otherEvery > 0 && random.bounded(otherEvery) == 0)
            line.insert(int(random.bounded(int(line.size()) + 1)),
                        random.bounded(2) ? "\xc3\xa9" : "\xe2\x80\x8b"); // é, or a zero-width space
        line += '|' + QByteArray::number(random.bounded(3)) + (random.bounded(2) ? "|M" : "|m");
        text.append(QByteArrayView(line));
        if (i % 5)
            which.push_back(qint32(i));
    }
    // An empty line stands among them, as at the end of every load.
    which.insert(which.size() / 2, -1);
    const auto lineAt = [&](qint32 k) { return which[k] < 0 ? QByteArrayView() : text.utf8(which[k]); };
    std::vector<qint32> expected(size_t(which.size()));
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](qint32 a, qint32 b) { return LineOrder::compareLines(lineAt(a), lineAt(b), collator) < 0; });
    QCOMPARE(LineOrder::sortedPositions(text, which, collator).toVector(), expected);
}

void TstLineOrder::sortedOrderAgreesWithIcu_data()
{
    // The locale as the collator is given it, and its name for ICU itself.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("icuLocale");
    // Lines: with thousands of accented Names the load keys them by the collator's Latin
    // table, with a few by ICU.
    QTest::addColumn<int>("lines");
    QTest::newRow("root (C)") << QStringLiteral("C.UTF-8") << QByteArray() << 3000;
    QTest::newRow("root (C), many") << QStringLiteral("C.UTF-8") << QByteArray() << 30000;
    QTest::newRow("English") << QStringLiteral("en_US.UTF-8") << QByteArray("en_US") << 3000;
    QTest::newRow("German, POSIX modifier") << QStringLiteral("de_DE@euro") << QByteArray("de_DE") << 30000;
    QTest::newRow("Swedish") << QStringLiteral("sv_SE.UTF-8") << QByteArray("sv_SE") << 30000;
    QTest::newRow("Finnish") << QStringLiteral("fi_FI.UTF-8") << QByteArray("fi_FI") << 3000;
    QTest::newRow("Estonian") << QStringLiteral("et_EE.UTF-8") << QByteArray("et_EE") << 3000;
    QTest::newRow("Icelandic") << QStringLiteral("is_IS.UTF-8") << QByteArray("is_IS") << 30000;
    QTest::newRow("Northern Sami") << QStringLiteral("se_NO.UTF-8") << QByteArray("se_NO") << 3000;
    QTest::newRow("Inari Sami") << QStringLiteral("smn_FI.UTF-8") << QByteArray("smn_FI") << 3000;
    QTest::newRow("Turkmen") << QStringLiteral("tk_TM.UTF-8") << QByteArray("tk_TM") << 3000;
    QTest::newRow("Danish (joins aa)") << QStringLiteral("da_DK.UTF-8") << QByteArray("da_DK") << 30000;
    QTest::newRow("Turkish") << QStringLiteral("tr_TR.UTF-8") << QByteArray("tr_TR") << 30000;
    QTest::newRow("Croatian (dz before a caron)") << QStringLiteral("hr_HR.UTF-8") << QByteArray("hr_HR") << 3000;
    QTest::newRow("environment") << kEnvironment << QByteArray() << 30000;
}

void TstLineOrder::sortedOrderAgreesWithIcu()
{
    // Names with marked letters precomposed and decomposed among many plain ones, some only a
    // mark apart, sorted by the load's sort: the order must be the one a plain sort by ICU's
    // own comparison gives (case ignored, accents second, spaces and punctuation counted).
    QFETCH(QString, locale);
    QFETCH(QByteArray, icuLocale);
    QFETCH(int, lines);
    std::unique_ptr<Collator> own;
    const Collator* const found = collatorFor(locale, own);
    QVERIFY2(found, qPrintable(collationInEffect()));
    const Collator& collator = *found;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCollator, void (*)(UCollator*)> icu(ucol_open(icuLocale.constData(), &status), ucol_close);
    QVERIFY(U_SUCCESS(status));
    ucol_setStrength(icu.get(), UCOL_SECONDARY);
    ucol_setAttribute(icu.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    const auto byIcu = [&](QByteArrayView a, QByteArrayView b) {
        if (locale == kEnvironment)
            return CollatorProbe::compareByIcu(collator, a, b);
        UErrorCode s = U_ZERO_ERROR;
        return int(ucol_strcollUTF8(icu.get(), a.data(), int32_t(a.size()), b.data(), int32_t(b.size()), &s));
    };

    QRandomGenerator random(1309);
    const QByteArray starts[] = {"Oskar", "O",    "Zed",    "Zara", "Pia", "Ingrid",
                                 "Ida",   "Jale", "Dzenan", "Dea",  "Al",  ""};
    const QByteArray letters = "aeiorsznjdAOIZ -";
    // Accented letters that most locales leave with their base letter, one written decomposed.
    const QByteArray latin[] = {"\xc3\xa9", "\xc3\x89",  "\xc3\xa7", "\xc3\xb1", "\xc3\xa8",
                                "\xc3\xb3", "e\xcc\x81", "\xc5\x82", "\xc3\xbe", "\xc3\xb0"};
    TextLines text;
    QList<qint32> which;
    for (int i = 0; i < lines; ++i) {
        QByteArray line = starts[random.bounded(int(std::size(starts)))];
        for (int k = int(random.bounded(6)); k > 0; --k) {
            if (random.bounded(4) == 0) {
                qsizetype at = random.bounded(int(line.size()) + 1);
                while (at < line.size() && (uchar(line.at(at)) & 0xc0) == 0x80)
                    ++at; // not inside a letter
                line.insert(at, random.bounded(3) ? latin[random.bounded(int(std::size(latin)))]
                                                  : kMarked[random.bounded(int(std::size(kMarked)))]);
            } else
                line += letters.at(int(random.bounded(letters.size())));
        }
        line += '|' + QByteArray(random.bounded(2) ? "\xc3\x96" : "O\xcc\x88") + (random.bounded(2) ? "|M" : "|z");
        text.append(QByteArrayView(line));
        which.push_back(qint32(i));
    }
    // The Names of the bug report among them, each written both ways.
    for (const char* line :
         {"\xc3\x96rjan|", "O\xcc\x88rjan|", "Oskar|", "Zed|", "Pamuk|", "\xc4\xb0nci|", "I\xcc\x87nci|", "Ilgaz|"}) {
        which.insert(random.bounded(int(which.size()) + 1), qint32(text.size()));
        text.append(QByteArrayView(line));
    }
    const auto lineAt = [&](qint32 k) { return text.utf8(which[k]); };
    const auto nameEnd = [](QByteArrayView line) { return line.indexOf('|'); };
    std::vector<qint32> expected(size_t(which.size()));
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(), [&](qint32 a, qint32 b) {
        const QByteArrayView la = lineAt(a), lb = lineAt(b);
        const int byName = byIcu(la.first(nameEnd(la)), lb.first(nameEnd(lb)));
        return byName != 0 ? byName < 0 : byIcu(la.sliced(nameEnd(la)), lb.sliced(nameEnd(lb))) < 0;
    });
    const std::vector<qint32> sorted = LineOrder::sortedPositions(text, which, collator).toVector();
    for (size_t k = 0; k < sorted.size(); ++k) {
        if (sorted[k] != expected[k])
            QFAIL(qPrintable(QStringLiteral("place %1: %2 where ICU has %3")
                                 .arg(k)
                                 .arg(QString::fromUtf8(lineAt(sorted[k])), QString::fromUtf8(lineAt(expected[k])))));
    }
}

QObject* makeTstLineOrder()
{
    return new TstLineOrder;
}

#include "LineOrderTests.moc"
