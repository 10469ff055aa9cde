// The numbers behind the session charts: the incomplete gamma function against values
// computed to 30 digits, the chi-square p-value at table values, and the fairness of whole
// samples (uniform, rigged, too small, names in both charsets) as the charts report it.
#include "ScriptedRandomSource.h"
#include "databank/CharsetBuilder.h"
#include "match/CheatFlags.h"
#include "match/DrawTally.h"
#include "match/MatchEngine.h"
#include "match/StatTable.h"
#include "platform/RandomSource.h"
#include "stats/ChiSquare.h"
#include "stats/DrawFairness.h"

#include <QtTest>
#include <cmath>

namespace
{

using Verdict = DrawFairness::Verdict;

QStringList namesOf(const char* letters)
{
    QStringList names;
    for (const char* c = letters; *c; ++c)
        names << QString(QLatin1Char(*c));
    return names;
}

// A session whose unrigged matches drew the characters of each side `counts` times (both
// lists add up to the same number of matches), and whose table holds the same matches.
struct Session {
    StatTable table;
    DrawTally tally;

    // Expands each count list into one pick per match: counts {2, 1} become picks 0, 0, 1. The
    // m-th pick of Charset 1 is then paired with the m-th pick of Charset 2, and each match gets
    // tenths m % 1000, so the percentages cycle upward from 0.0.
    Session(const QStringList& names1, const QStringList& names2, const QList<qint64>& counts1,
            const QList<qint64>& counts2)
        : table(names1, names2), tally(names1.size(), names2.size())
    {
        QList<qsizetype> picks1, picks2;
        for (qsizetype i = 0; i < counts1.size(); ++i)
            picks1.append(QList<qsizetype>(counts1.at(i), i));
        for (qsizetype j = 0; j < counts2.size(); ++j)
            picks2.append(QList<qsizetype>(counts2.at(j), j));
        // The pairing needs both sides to give the same number of matches. The callers keep their
        // totals equal, for example by giving Charset 2 n / 4 per character when the total n
        // divides by 4.
        Q_ASSERT(picks1.size() == picks2.size());
        for (qsizetype m = 0; m < picks1.size(); ++m)
            add(picks1.at(m), picks2.at(m), int(m % 1000), false);
    }
    // `tenths` is the percentage times ten, so 999 means 99.9%. Each call records one match in
    // both the table and the tally, so the two never disagree on how many matches there were.
    void add(qsizetype pick1, qsizetype pick2, int tenths, bool rigged)
    {
        // The table numbers characters from 1 and takes the percentage as a double. The tally
        // numbers them from 0 and takes the tenths as an integer.
        table.record(pick1 + 1, pick2 + 1, tenths / 10.0);
        tally.record(pick1, pick2, tenths, rigged);
    }
    // Builds a new DrawFairness on each call, so matches added later with add() show up in the
    // next call.
    DrawFairness fairness() const { return DrawFairness(table, tally); }
};

// The tolerance is relative to the expected value, so an expected value of 0 passes only on an
// exact match.
bool closeTo(double actual, double expected, double relative)
{
    return std::abs(actual - expected) <= relative * std::abs(expected);
}

} // namespace

class TstFairness : public QObject
{
    Q_OBJECT

private slots:
    void gammaQ_data();
    void gammaQ();
    void pValueAtTableValues_data();
    void pValueAtTableValues();

    void charsetTest_data();
    void charsetTest();
    void namesInBothCharsetsExpectLess();
    void manyCharactersChartExtremesAndRest_data();
    void manyCharactersChartExtremesAndRest();
    void percentagesByTenth();
    void pairsSeenAndRepeated();
    void riggedMatchesKeptApart();
    void engineCountsRiggedMatchesApart();
};

// The chi-square p-value rows in this file read as Q(df / 2, statistic / 2). So a = 16383 matches
// the 32766 degrees of freedom below, and a 1.5, x 54 is the "clearly rigged" row's df 3 and
// statistic 108.
void TstFairness::gammaQ_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("q");
    // Reference values: mpmath's gammainc(a, x, inf, regularized=True) at 30 digits.
    QTest::newRow("a 0.5, small x") << 0.5 << 1e-3 << 0.96432940827032011;
    QTest::newRow("a 0.5 = erfc(sqrt x)") << 0.5 << 0.5 << 0.3173105078629141;
    QTest::newRow("a 1 = e^-x") << 1.0 << 1.0 << 0.36787944117144232;
    QTest::newRow("a 3, x 2") << 3.0 << 2.0 << 0.67667641618306346;
    QTest::newRow("a 5, x 0.1: near 1") << 5.0 << 0.1 << 0.99999992332198314;
    QTest::newRow("a 2.5, x 10: fraction") << 2.5 << 10.0 << 0.0012497305630313754;
    QTest::newRow("a 10, x 30: far tail") << 10.0 << 30.0 << 7.1217508628155771e-6;
    QTest::newRow("a 50, x 40: series") << 50.0 << 40.0 << 0.92966493334060505;
    QTest::newRow("a 100, x 150") << 100.0 << 150.0 << 5.9245403354839158e-6;
    QTest::newRow("a 0.1, x 0.05") << 0.1 << 0.05 << 0.22446136454896943;
    QTest::newRow("a 1.5, x 54: tiny") << 1.5 << 54.0 << 2.9560838274280683e-23;
    QTest::newRow("a 16383, x = a") << 16383.0 << 16383.0 << 0.49896105575265634;
    QTest::newRow("a 16383, x 17000") << 16383.0 << 17000.0 << 9.4973004907014593e-7;
    QTest::newRow("a 500, x 600") << 500.0 << 600.0 << 1.2255942330622904e-5;
    // With x = 0 nothing of the upper tail is cut off, so Q is exactly 1 for any a.
    QTest::newRow("x 0") << 4.5 << 0.0 << 1.0;
}

void TstFairness::gammaQ()
{
    QFETCH(double, a);
    QFETCH(double, x);
    QFETCH(double, q);
    const double got = ChiSquare::regularizedGammaQ(a, x);
    // On failure, the value got is printed to 17 digits so it can be set beside the reference.
    QVERIFY2(closeTo(got, q, 1e-10), qPrintable(QString::number(got, 'g', 17)));
}

// Each statistic is the table's critical value for its df, so the p-value must come back as the
// table's significance level.
void TstFairness::pValueAtTableValues_data()
{
    QTest::addColumn<qsizetype>("df");
    QTest::addColumn<double>("statistic");
    QTest::addColumn<double>("p");
    // Critical values of the chi-square table, to 17 digits.
    QTest::newRow("df 1, 5%") << qsizetype(1) << 3.8414588206941259 << 0.05;
    QTest::newRow("df 9, 1%") << qsizetype(9) << 21.665994333461926 << 0.01;
    QTest::newRow("df 10, 5%") << qsizetype(10) << 18.307038053275147 << 0.05;
    QTest::newRow("df 100, 5%") << qsizetype(100) << 124.34211340400408 << 0.05;
    QTest::newRow("df 32766, 5%") << qsizetype(32766) << 33188.203637156066 << 0.05;
    // With 2 degrees of freedom the p-value is Q(1, 3.5), which is e^-3.5.
    QTest::newRow("df 2 = e^-x/2") << qsizetype(2) << 7.0 << std::exp(-3.5);
    QTest::newRow("statistic 0") << qsizetype(3) << 0.0 << 1.0;
}

void TstFairness::pValueAtTableValues()
{
    QFETCH(qsizetype, df);
    QFETCH(double, statistic);
    QFETCH(double, p);
    // The p-values are checked to 1e-9 relative, a looser bound than the gamma rows get.
    QVERIFY(closeTo(ChiSquare::pValue(statistic, df), p, 1e-9));
}

// The statistic is the sum of (drawn - expected)² / expected over the four characters. Every row
// has 100 matches, so 25 are expected each, except the last two rows.
void TstFairness::charsetTest_data()
{
    QTest::addColumn<QList<qint64>>("counts");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<double>("statistic");
    QTest::addColumn<double>("p");
    QTest::addColumn<QString>("sentence");

    // Four characters on each side; Charset 2 is always drawn evenly.
    QTest::newRow("uniform") << QList<qint64>{25, 25, 25, 25} << int(Verdict::Fair) << 0.0 << 1.0
                             << "Charset 1: consistent with a fair draw (p = 1)";
    // (5² + 5²) / 25 = 2 with 3 degrees of freedom: Q(1.5, 1).
    QTest::newRow("a little uneven") << QList<qint64>{30, 20, 25, 25} << int(Verdict::Fair) << 2.0
                                     << 0.57240670447087983 << "Charset 1: consistent with a fair draw (p = 0.57)";
    // Deviations 15, -5, -5, -5 give (225 + 25 + 25 + 25) / 25 = 12. With 3 degrees of freedom
    // that is Q(1.5, 6) = 0.0074.
    QTest::newRow("uneven enough") << QList<qint64>{40, 20, 20, 20} << int(Verdict::Unfair) << 12.0
                                   << 0.0073831605053597697 << "Charset 1: not what a fair draw gives (p = 0.0074)";
    // Deviations 45, -15, -15, -15 give (2025 + 3 × 225) / 25 = 108, the same Q(1.5, 54) as the
    // tiny gamma row. The sentence caps the p-value at "p < 0.0001".
    QTest::newRow("clearly rigged") << QList<qint64>{70, 10, 10, 10} << int(Verdict::Unfair) << 108.0
                                    << 2.9560838274280683e-23 << "Charset 1: not what a fair draw gives (p < 0.0001)";
    // Twelve matches give 3 expected per character, under the 5 the test needs. Five each for four
    // characters makes the 20 matches named in the sentence.
    QTest::newRow("below five expected")
        << QList<qint64>{3, 3, 3, 3} << int(Verdict::TooFewPerCell) << 0.0 << 1.0
        << "Charset 1: too few matches to tell (3 expected per character; the test needs 5, that is 20 matches)";
    QTest::newRow("no match") << QList<qint64>{0, 0, 0, 0} << int(Verdict::NoMatches) << 0.0 << 1.0
                              << "Charset 1: too few matches to tell (no match yet)";
}

void TstFairness::charsetTest()
{
    QFETCH(QList<qint64>, counts);
    QFETCH(int, verdict);
    QFETCH(double, statistic);
    QFETCH(double, p);
    QFETCH(QString, sentence);

    const qint64 n = std::accumulate(counts.cbegin(), counts.cend(), qint64(0));
    // Charset 2 gets n / 4 per character, so both sides total n. The names share no letter, so
    // every pair is equally likely.
    const Session s(namesOf("ABCD"), namesOf("WXYZ"), counts, QList<qint64>(4, n / 4));
    const DrawFairness f = s.fairness();
    const DrawFairness::Charset& c = f.charset(CharsetSide::One);
    QCOMPARE(c.expected, QList<double>(4, double(n) / 4));
    QCOMPARE(int(c.test.verdict), verdict);
    QCOMPARE(c.test.sentence, sentence);
    // Charset 1's verdict is the third sentence of the full list.
    QCOMPARE(f.sentences().at(2), sentence);
    // Statistic, degrees of freedom and p-value are compared only when the test actually ran. The
    // too-few and no-match rows check only the verdict and the sentence.
    if (verdict == int(Verdict::Fair) || verdict == int(Verdict::Unfair)) {
        QCOMPARE(c.test.degreesOfFreedom, qsizetype(3));
        QCOMPARE(c.test.statistic, statistic);
        QVERIFY2(closeTo(c.test.pValue, p, 1e-9), qPrintable(QString::number(c.test.pValue, 'g', 17)));
    }
    // Four characters: every one has its own bar, in charset order.
    QCOMPARE(c.bars.size(), size_t(4));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(c.bars[size_t(i)].label, namesOf("ABCD").at(i));
        QCOMPARE(c.bars[size_t(i)].drawn, double(counts.at(i)));
    }
    // Four characters are few enough that none are folded into a mean bar.
    QCOMPARE(c.summarised, qsizetype(0));
}

void TstFairness::namesInBothCharsetsExpectLess()
{
    // A and B stand on both sides; a pair of equal names is drawn again, so only A-B, A-C,
    // B-A and B-C can come out: C of Charset 2 is twice as likely as A or B.
    const Session s(namesOf("AB"), namesOf("ABC"), {20, 20}, {10, 10, 20});
    const DrawFairness f = s.fairness();
    QCOMPARE(f.pairsPossible(), qint64(4));
    QCOMPARE(f.charset(CharsetSide::One).expected, QList<double>({20, 20}));
    QCOMPARE(f.charset(CharsetSide::Two).expected, QList<double>({10, 10, 20}));
    QCOMPARE(f.charset(CharsetSide::Two).test.verdict, Verdict::Fair);
    QCOMPARE(f.charset(CharsetSide::Two).test.statistic, 0.0);
    // The least likely character needs 5 expected: 5 × 4 pairs / its 1 partner.
    QCOMPARE(f.charset(CharsetSide::Two).test.matchesNeeded, qint64(20));

    // One character against two: nothing to compare it with.
    const Session single(namesOf("A"), namesOf("XY"), {10}, {5, 5});
    const DrawFairness one = single.fairness();
    QCOMPARE(one.charset(CharsetSide::One).test.sentence,
             QStringLiteral("Charset 1: only one character can be drawn, nothing to test"));
    QCOMPARE(one.charset(CharsetSide::Two).test.verdict, Verdict::Fair);
}

void TstFairness::manyCharactersChartExtremesAndRest_data()
{
    QTest::addColumn<bool>("allEqual");
    QTest::newRow("counts 0 to 99") << false;
    QTest::newRow("all drawn alike") << true;
}

// With 100 characters on Charset 1, the chart keeps 20 bars for the most drawn and 20 for the
// least drawn. The 60 between them share one mean bar, which gives 41 bars.
void TstFairness::manyCharactersChartExtremesAndRest()
{
    QFETCH(bool, allEqual);
    QStringList names;
    QList<qint64> counts;
    for (int i = 0; i < 100; ++i) {
        names << QStringLiteral("C%1").arg(i);
        counts << (allEqual ? 5 : i);
    }
    const qint64 n = std::accumulate(counts.cbegin(), counts.cend(), qint64(0));
    // Charset 2 has only X, so it takes all n matches: 4950 when the counts run 0 to 99, and 500
    // when all are 5.
    const Session s(names, {QStringLiteral("X")}, counts, {n});
    const DrawFairness f = s.fairness();
    const DrawFairness::Charset& c = f.charset(CharsetSide::One);

    QCOMPARE(c.bars.size(), size_t(41));
    QCOMPARE(c.summarised, qsizetype(60));
    QStringList labels;
    for (const auto& bar : c.bars)
        labels << bar.label;
    QStringList expected;
    if (allEqual) {
        // A tie keeps charset order: the first twenty lead, the last twenty close.
        for (int i = 0; i < 20; ++i)
            expected << names.at(i);
        expected << QStringLiteral("mean of 60");
        for (int i = 80; i < 100; ++i)
            expected << names.at(i);
        QCOMPARE(c.bars[20].drawn, 5.0);
        QCOMPARE(c.summarisedMinDrawn, qint64(5));
        QCOMPARE(c.summarisedMaxDrawn, qint64(5));
    } else {
        // Counts 0 to 99 sort with the most drawn first, so C99 leads and C0 closes.
        for (int i = 99; i >= 80; --i)
            expected << names.at(i);
        expected << QStringLiteral("mean of 60");
        for (int i = 19; i >= 0; --i)
            expected << names.at(i);
        // The rest are 20 to 79: a mean of 49.5.
        QCOMPARE(c.bars[20].drawn, 49.5);
        QCOMPARE(c.summarisedMinDrawn, qint64(20));
        QCOMPARE(c.summarisedMaxDrawn, qint64(79));
    }
    QCOMPARE(labels, expected);
    // The mean bar's fair value is one character's share, n / 100: 49.5 or 5.
    QCOMPARE(c.bars[20].expected, double(n) / 100);
}

void TstFairness::percentagesByTenth()
{
    QCOMPARE(DrawFairness::binLabel(0), QStringLiteral("0\u20139.9"));
    QCOMPARE(DrawFairness::binLabel(9), QStringLiteral("90\u201399.9"));

    StatTable table(namesOf("AB"), namesOf("XY"));
    DrawTally tally(2, 2);
    // 60 matches, six in every tenth, at its edges: 0.0 and 9.9 are the first tenth.
    for (int m = 0; m < 60; ++m)
        tally.record(m % 2, m % 2, (m % 10) * 100 + (m % 20 < 10 ? 0 : 99), false);
    DrawFairness even(table, tally);
    QCOMPARE(even.bins(false), (std::array<qint64, 10>{6, 6, 6, 6, 6, 6, 6, 6, 6, 6}));
    QCOMPARE(even.expectedPerBin(), 6.0);
    QCOMPARE(even.percentTest().sentence, QStringLiteral("Percentages: consistent with a fair draw (p = 1)"));

    // 60 more, all at 99.9: no fair draw piles a tenth like that.
    for (int m = 0; m < 60; ++m)
        tally.record(0, 1, 999, false);
    DrawFairness piled(table, tally);
    QCOMPARE(piled.bins(false)[9], qint64(66));
    QCOMPARE(piled.percentTest().verdict, Verdict::Unfair);

    // Thirty matches give 3 expected per tenth. Five per tenth over ten tenths needs 50 matches.
    DrawTally few(2, 2);
    for (int m = 0; m < 30; ++m)
        few.record(0, 0, 500, false);
    QCOMPARE(DrawFairness(table, few).percentTest().sentence,
             QStringLiteral("Percentages: too few matches to tell (3 expected per tenth; the test needs 5, that is 50 "
                            "matches)"));
}

void TstFairness::pairsSeenAndRepeated()
{
    // Four possible pairs, three matches: A-X twice, B-Y once. Unseen after three draws with
    // chance (3/4)^3 each, so 4 × 37/64 = 2.3125 seen; 2.3125 - 3 × (3/4)^2 = 0.625 repeated.
    Session s(namesOf("AB"), namesOf("XY"), {}, {});
    s.add(0, 0, 100, false);
    s.add(0, 0, 200, false);
    s.add(1, 1, 300, false);
    const DrawFairness f = s.fairness();
    QCOMPARE(f.pairsPossible(), qint64(4));
    QCOMPARE(f.pairsSeen(), qsizetype(2));
    QCOMPARE(f.pairsRepeated(), qsizetype(1));
    QVERIFY(closeTo(f.expectedPairsSeen(), 2.3125, 1e-12));
    QVERIFY(closeTo(f.expectedPairsRepeated(), 0.625, 1e-12));
    QCOMPARE(f.pairsSentence(),
             QStringLiteral("Pairs: 2 of 4 possible drawn (2.31 expected), 1 of them more than once (0.63 expected)"));

    // Charsets of 32,767 each and 100,000 matches: about M²/2V pairs come twice.
    StatTable big(QStringList(32767, QStringLiteral("a")), QStringList(32767, QStringLiteral("b")));
    DrawTally tally(32767, 32767);
    for (int m = 0; m < 100000; ++m)
        tally.record(0, 0, 0, false);
    const DrawFairness large(big, tally);
    QCOMPARE(large.pairsPossible(), qint64(32767) * 32767);
    QVERIFY(closeTo(large.expectedPairsSeen(), 99995.343294036, 1e-12));
    // The small repeat figure is checked to 1e-8 relative, while the pairs seen are checked to
    // 1e-12.
    QVERIFY2(closeTo(large.expectedPairsRepeated(), 4.65656139710959, 1e-8),
             qPrintable(QString::number(large.expectedPairsRepeated(), 'g', 17)));
}

void TstFairness::riggedMatchesKeptApart()
{
    Session s(namesOf("ABCD"), namesOf("WXYZ"), {25, 25, 25, 25}, {25, 25, 25, 25});
    // Fifty rigged matches of A against W at 99.9%, on top of 100 fair ones.
    for (int m = 0; m < 50; ++m)
        s.add(0, 0, 999, true);
    const DrawFairness f = s.fairness();
    QCOMPARE(f.matches(false), qint64(100));
    QCOMPARE(f.matches(true), qint64(50));
    QCOMPARE(f.bins(true)[9], qint64(50));
    // Only the 100 fair matches are spread over the ten tenths: 100 / 10 = 10.
    QCOMPARE(f.expectedPerBin(), 10.0);
    // A's bar stays at its 25 fair draws, and Charset 1's test still sees a perfectly even draw.
    QCOMPARE(f.charset(CharsetSide::One).bars[0].drawn, 25.0);
    QCOMPARE(f.charset(CharsetSide::One).test.sentence,
             QStringLiteral("Charset 1: consistent with a fair draw (p = 1)"));
    QCOMPARE(f.riggedSentence(), QStringLiteral("50 matches were made while a cheat code rigged the result: charted "
                                                "apart and left out of the tests (the pairs count them)"));
    // Five sentences in all, since rigged matches add the sentence checked above.
    QCOMPARE(f.sentences().size(), 5);

    // Only rigged matches: nothing fair to test.
    Session onlyRigged(namesOf("AB"), namesOf("XY"), {}, {});
    onlyRigged.add(0, 0, 10, true);
    const DrawFairness rigged = onlyRigged.fairness();
    QCOMPARE(rigged.charset(CharsetSide::One).test.sentence,
             QStringLiteral("Charset 1: too few matches to tell (no match without a cheat code yet)"));
    // Only the first 45 characters are compared. They show the singular "1 match was" wording.
    QCOMPARE(rigged.riggedSentence().left(45), QStringLiteral("1 match was made while a cheat code rigged th"));
}

void TstFairness::engineCountsRiggedMatchesApart()
{
    const Charset c1 = Charset::fromLines({QStringLiteral("A|b|s|F"), QStringLiteral("B|b|s|M")});
    const Charset c2 = Charset::fromLines({QStringLiteral("X|b|s|F"), QStringLiteral("Y|b|s|M")});
    MatchEngine engine;
    QCOMPARE(engine.takeCharsets(c1, c2), CharsetCheck::Outcome::Ready);
    // Every draw 0.95: the digits 10 10 10 (0%), B against Y.
    ScriptedRandomSource random({0.95});
    // With one draw value for everything, index 1 of each two-name list is picked every time.
    engine.generate(random);
    // Flags that change nothing shown leave a match fair; each of the others rigs it.
    engine.cheatFlags().set(CheatFlag::Debug);
    engine.cheatFlags().set(CheatFlag::Unused);
    engine.generate(random);
    for (CheatFlag flag : {CheatFlag::DigitsLow, CheatFlag::DigitsHigh, CheatFlag::NameQuillfeather,
                           CheatFlag::NameBrackenmoor, CheatFlag::NameLanternfox, CheatFlag::NameTidewhistle}) {
        CheatFlags only;
        only.set(flag);
        // Assigning a new set clears the previous loop's flag, so each of the six matches is
        // rigged by exactly one flag.
        engine.cheatFlags() = only;
        engine.generate(random);
    }
    const DrawTally& tally = engine.drawTally();
    QCOMPARE(tally.matches(false), qint64(2));
    QCOMPARE(tally.matches(true), qint64(6));
    // B and Y show only their 2 fair draws. The 6 rigged matches are kept apart, all in the first
    // tenth.
    QCOMPARE(tally.drawn(CharsetSide::One), QList<qint64>({0, 2}));
    QCOMPARE(tally.drawn(CharsetSide::Two), QList<qint64>({0, 2}));
    QCOMPARE(tally.bins(true)[0], qint64(6));

    // New charsets start a new count, like the table.
    engine.takeCharsets(c2, c1);
    QCOMPARE(engine.drawTally().matches(false), qint64(0));
    QCOMPARE(engine.drawTally().drawn(CharsetSide::One), QList<qint64>({0, 0}));
}

QObject* makeTstFairness()
{
    return new TstFairness;
}

#include "FairnessTests.moc"
