/*
 * Judges whether the matches in a StatTable look like a fair random draw, using the tally of draws
 * kept beside it. The constructor first counts the pairs the draw can make, leaving out same-name
 * pairs. It then compares the pairs seen and repeated with their expected numbers and runs a
 * chi-square test over the percentage bins. Last, buildCharset runs one test per charset on how
 * often each character was drawn and lays out its bars for the chart. Rigged matches
 * (matches(true)) are counted among the pairs but left out of every test. sentences() gathers each
 * result as one line of text.
 */
#include "stats/DrawFairness.h"

#include "match/StatTable.h"
#include "platform/NumberText.h"
#include "stats/ChiSquare.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace
{

// How many characters of `other` each character of `own` can be paired with: all but
// those of the same name, which the draw never pairs.
QList<qint64> partnerCounts(const Charset& own, const Charset& other)
{
    // Equal names are equal UTF-8 bytes: counted without decoding them.
    QHash<QByteArrayView, qsizetype> sameName;
    sameName.reserve(other.size());
    for (qsizetype k = 0; k < other.size(); ++k)
        ++sameName[other.utf8Name(k)];
    QList<qint64> partners(own.size());
    for (qsizetype i = 0; i < own.size(); ++i)
        partners[i] = other.size() - sameName.value(own.utf8Name(i));
    return partners;
}

} // namespace

DrawFairness::DrawFairness(const StatTable& table, const DrawTally& tally) : m_tally(tally)
{
    const ::Charset& one = table.charset(CharsetSide::One);
    const ::Charset& two = table.charset(CharsetSide::Two);
    // Each side's counts serve twice: summed for the possible pairs, and per character for that
    // character's expected draws.
    const PerSide<QList<qint64>> partners{partnerCounts(one, two), partnerCounts(two, one)};
    const QList<qint64>& partners1 = partners[CharsetSide::One];
    // Either side's sum gives the same total: own × other minus the same-name pairs, which is
    // symmetric.
    m_pairsPossible = std::accumulate(partners1.cbegin(), partners1.cend(), qint64(0));

    // Every possible pair is equally likely, so after M matches a pair is unseen with
    // chance (1 - q)^M and seen exactly once with chance M q (1 - q)^(M - 1), q = 1 / pairs.
    table.forEachPair([this](qsizetype, qsizetype, const StatTable::Pair& pair) {
        // Every pair the table visits counts as seen; one with a count above 1 also counts as
        // repeated.
        ++m_pairsSeen;
        if (pair.count > 1)
            ++m_pairsRepeated;
    });
    // Both rigged and unrigged matches go in here, because the pair counts include rigged ones
    // too.
    const qint64 all = matches(false) + matches(true);
    const double v = double(m_pairsPossible);
    // With a single pair, log1p(-1) would be minus infinity, so that case is set directly: every
    // match lands on the one pair.
    if (m_pairsPossible == 1) {
        m_expectedSeen = all > 0 ? 1 : 0;
        m_expectedRepeated = all > 1 ? 1 : 0;
    } else if (m_pairsPossible > 1) {
        // logMiss is log(1 - q). expm1 keeps precision when M is small against the pairs. With 4
        // pairs and M = 2: seen = 4 × (1 - 0.5625) = 1.75, and repeated = 1.75 - 2 × 0.75 = 0.25.
        const double logMiss = std::log1p(-1.0 / v);
        m_expectedSeen = -v * std::expm1(double(all) * logMiss);
        m_expectedRepeated = all > 0 ? m_expectedSeen - double(all) * std::exp(double(all - 1) * logMiss) : 0;
        // Rounding can leave the difference slightly below zero.
        m_expectedRepeated = std::max(m_expectedRepeated, 0.0);
    }

    const auto& fairBins = bins(false);
    const QList<qint64> observed(fairBins.cbegin(), fairBins.cend());
    const QList<double> expected(DrawTally::kBins, expectedPerBin());
    // The matches needed are kMinExpected for each bin times the number of bins, rounded up.
    m_percentTest = test(QCoreApplication::translate("DrawFairness", "Percentages"),
                         QCoreApplication::translate("DrawFairness", "tenth"), observed, expected,
                         qint64(std::ceil(kMinExpected * DrawTally::kBins)));

    buildCharset(CharsetSide::One, one, partners[CharsetSide::One]);
    buildCharset(CharsetSide::Two, two, partners[CharsetSide::Two]);
}

void DrawFairness::buildCharset(CharsetSide side, const ::Charset& names, const QList<qint64>& partners)
{
    QList<qint64> drawn = m_tally.drawn(side);
    // Pads the tally with zeros to the charset's size, or cuts it to that size, so every index
    // below matches a name.
    drawn.resize(names.size());
    const qint64 n = matches(false);

    Charset& c = m_charsets[side];
    c.characters = names.size();
    c.expected.resize(names.size());
    qint64 fewestPartners = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A character's expected draws are n × its partners / all pairs. With 100 matches, 3
        // partners and 20 pairs, that is 15. It is 0 when no pair is possible.
        c.expected[i] = m_pairsPossible > 0 ? double(n) * double(partners.at(i)) / double(m_pairsPossible) : 0;
        // Characters with no partner expect nothing and drop out of the test, so they do not set
        // the fewest.
        if (partners.at(i) > 0 && (fewestPartners == 0 || partners.at(i) < fewestPartners))
            fewestPartners = partners.at(i);
    }
    // The least likely character expects kMinExpected after pairs × kMinExpected / its partners.
    const qint64 needed =
        fewestPartners > 0 ? (qint64(kMinExpected) * m_pairsPossible + fewestPartners - 1) / fewestPartners : 0;
    // needed rounds kMinExpected × pairs / fewest partners upward. With kMinExpected 5, 20 pairs
    // and 3 partners it is (100 + 2) / 3 = 34.
    c.test = test(QCoreApplication::translate("DrawFairness", "Charset %1").arg(sideNumber(side)),
                  QCoreApplication::translate("DrawFairness", "character"), drawn, c.expected, needed);

    const auto bar = [&](qsizetype i) { return Bar{names.name(i), double(drawn.at(i)), c.expected.at(i)}; };
    const qsizetype count = names.size();
    // Small charsets are charted whole, in charset order.
    if (count <= 2 * kShownEach) {
        for (qsizetype i = 0; i < count; ++i)
            c.bars.push_back(bar(i));
        return;
    }
    // One order over all characters, most drawn first (charset order on a tie): its first
    // and last kShownEach are charted alone, the rest as one bar.
    const auto before = [&drawn](qsizetype a, qsizetype b) {
        return drawn.at(a) != drawn.at(b) ? drawn.at(a) > drawn.at(b) : a < b;
    };
    std::vector<qsizetype> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // The first sort brings the kShownEach most drawn to the front. The second, with the order
    // reversed, puts the kShownEach least drawn right after them, least first. Both ranges fit
    // because count exceeds 2 × kShownEach here.
    std::partial_sort(order.begin(), order.begin() + kShownEach, order.end(), before);
    std::partial_sort(order.begin() + kShownEach, order.begin() + 2 * kShownEach, order.end(),
                      [&before](qsizetype a, qsizetype b) { return before(b, a); });
    // Marks the charted characters so that the loop below averages only the others.
    std::vector<bool> charted(static_cast<size_t>(count), false);
    for (int k = 0; k < 2 * kShownEach; ++k)
        charted[size_t(order[size_t(k)])] = true;

    Bar rest;
    c.summarised = count - 2 * kShownEach;
    // Starting at the largest qint64 lets the first summarised character set the minimum.
    c.summarisedMinDrawn = std::numeric_limits<qint64>::max();
    for (qsizetype i = 0; i < count; ++i) {
        if (charted[size_t(i)])
            continue;
        rest.drawn += double(drawn.at(i));
        rest.expected += c.expected.at(i);
        c.summarisedMinDrawn = std::min(c.summarisedMinDrawn, drawn.at(i));
        c.summarisedMaxDrawn = std::max(c.summarisedMaxDrawn, drawn.at(i));
    }
    // summarised is at least 1 on this path, so these divisions never divide by zero.
    rest.drawn /= double(c.summarised);
    rest.expected /= double(c.summarised);
    rest.label = QCoreApplication::translate("DrawFairness", "mean of %1").arg(c.summarised);

    // Chart order: the most drawn, then the mean bar, then the least drawn.
    for (int k = 0; k < kShownEach; ++k)
        c.bars.push_back(bar(order[size_t(k)]));
    c.bars.push_back(rest);
    // The least drawn were picked least first: chart them in falling order like the rest.
    for (int k = 2 * kShownEach - 1; k >= kShownEach; --k)
        c.bars.push_back(bar(order[size_t(k)]));
}

DrawFairness::Test DrawFairness::test(const QString& subject, const QString& cell, const QList<qint64>& observed,
                                      const QList<double>& expected, qint64 matchesNeeded) const
{
    Test t;
    t.matchesNeeded = matchesNeeded;
    // Only cells expecting something count, as ChiSquare::statistic skips the others too.
    qsizetype cells = 0;
    double minExpected = std::numeric_limits<double>::infinity();
    for (double e : expected) {
        if (e > 0) {
            ++cells;
            minExpected = std::min(minExpected, e);
        }
    }
    // With no positive cell, minExpected would stay infinite; 0 is reported instead.
    t.minExpected = cells > 0 ? minExpected : 0;
    // The checks run in a fixed order. With no unrigged match the verdict is NoMatches even when
    // fewer than two cells exist.
    if (matches(false) == 0) {
        t.verdict = Verdict::NoMatches;
        t.sentence = (matches(true) > 0
                          ? QCoreApplication::translate(
                                "DrawFairness", "%1: too few matches to tell (no match without a cheat code yet)")
                          : QCoreApplication::translate("DrawFairness", "%1: too few matches to tell (no match yet)"))
                         .arg(subject);
        return t;
    }
    if (cells < 2) {
        t.verdict = Verdict::NothingToTest;
        t.sentence = QCoreApplication::translate("DrawFairness", "%1: only one %2 can be drawn, nothing to test")
                         .arg(subject, cell);
        return t;
    }
    // The chi-square test is not run while the smallest expectation is below kMinExpected.
    if (t.minExpected < kMinExpected) {
        t.verdict = Verdict::TooFewPerCell;
        t.sentence =
            QCoreApplication::translate(
                "DrawFairness",
                "%1: too few matches to tell (%2 expected per %3; the test needs %4, that is %5 matches)")
                .arg(subject, shortNumber(t.minExpected), cell, numberText(kMinExpected), numberText(matchesNeeded));
        return t;
    }
    t.statistic = ChiSquare::statistic(observed, expected);
    // One degree of freedom is lost because the observed total is fixed.
    t.degreesOfFreedom = cells - 1;
    t.pValue = ChiSquare::pValue(t.statistic, t.degreesOfFreedom);
    // A p-value exactly equal to kSignificance still counts as fair.
    const bool fair = t.pValue >= kSignificance;
    t.verdict = fair ? Verdict::Fair : Verdict::Unfair;
    t.sentence = (fair ? QCoreApplication::translate("DrawFairness", "%1: consistent with a fair draw (%2)")
                       : QCoreApplication::translate("DrawFairness", "%1: not what a fair draw gives (%2)"))
                     .arg(subject, pText(t.pValue));
    return t;
}

QString DrawFairness::binLabel(int bin)
{
    // Bin 3 gives "30–39.9".
    return QStringLiteral("%1\u2013%2.9").arg(bin * 10).arg(bin * 10 + 9);
}

QString DrawFairness::pairsSentence() const
{
    return QCoreApplication::translate(
               "DrawFairness", "Pairs: %1 of %2 possible drawn (%3 expected), %4 of them more than once (%5 expected)")
        .arg(numberText(qint64(m_pairsSeen)), numberText(m_pairsPossible), shortNumber(m_expectedSeen),
             numberText(qint64(m_pairsRepeated)), shortNumber(m_expectedRepeated));
}

QString DrawFairness::riggedSentence() const
{
    const qint64 rigged = matches(true);
    if (rigged == 0)
        return {};
    // Clamped so that the count fits the int that the %n plural form takes.
    const int count = int(std::min<qint64>(rigged, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("DrawFairness",
                                       "%n match(es) made while a cheat code rigged the result: charted apart and "
                                       "left out of the tests (the pairs count them)",
                                       nullptr, count);
}

QStringList DrawFairness::sentences() const
{
    QStringList lines{m_percentTest.sentence, pairsSentence(), m_charsets[CharsetSide::One].test.sentence,
                      m_charsets[CharsetSide::Two].test.sentence};
    if (const QString rigged = riggedSentence(); !rigged.isEmpty())
        lines << rigged;
    return lines;
}

QString DrawFairness::shortNumber(double value)
{
    // Rounds to two decimals: 1.756 becomes 1.76.
    return numberText(std::round(value * 100) / 100);
}

QString DrawFairness::pText(double p)
{
    // Written as a negation so that a NaN p-value also gives "p < 0.0001".
    if (!(p >= 1e-4))
        return QStringLiteral("p < 0.0001");
    if (p >= 0.01)
        return QStringLiteral("p = ") + numberText(std::round(p * 100) / 100);
    // Two significant digits for the small ones: 0.0012, not 0.
    const double scale = std::pow(10.0, 1 - std::floor(std::log10(p)));
    return QStringLiteral("p = ") + numberText(std::round(p * scale) / scale);
}
