#pragma once

#include "databank/CharsetBuilder.h"
#include "match/DrawTally.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class StatTable;

// How the session's draw compares with a fair one, for the session charts: the
// percentages by tenths, each charset's per-character counts, the pairs seen, and a
// chi-square goodness-of-fit test with a plain sentence on each.
//
// "Fair" means the program's own rule: every pair of a Charset 1 and a Charset 2
// character whose names differ is equally likely (a pair of equal names is drawn again),
// and all 1000 percentages are. So a character that also stands in the other charset is
// a little less likely than the rest, and the expected counts say so. Matches made while
// a cheat code rigged the result are counted apart and kept out of the tests.
class DrawFairness
{
public:
    static constexpr int kShownEach = 20;         // most and least drawn characters charted
    static constexpr double kMinExpected = 5;     // the test's rule: at least this in every cell
    static constexpr double kSignificance = 0.01; // below it a draw is called unfair

    enum class Verdict { Fair, Unfair, NoMatches, TooFewPerCell, NothingToTest };

    struct Test {
        Verdict verdict = Verdict::NoMatches;
        double statistic = 0;
        qsizetype degreesOfFreedom = 0;
        double pValue = 1;
        double minExpected = 0;   // in the least likely cell
        qint64 matchesNeeded = 0; // for kMinExpected in every cell
        QString sentence;
    };

    // One bar of a charset's chart: a character, or the mean of those not charted alone.
    struct Bar {
        QString label;
        double drawn = 0;
        double expected = 0;
    };

    struct Charset {
        qsizetype characters = 0;
        QList<double> expected; // per character, in charset order
        // Every character in charset order when there are at most 2 × kShownEach; else the
        // kShownEach most drawn, one bar for the rest ("mean of N"), then the kShownEach least drawn,
        // from most to least.
        std::vector<Bar> bars;
        qsizetype summarised = 0; // characters in the rest bar; 0 when there is none
        qint64 summarisedMinDrawn = 0;
        qint64 summarisedMaxDrawn = 0;
        Test test;
    };

    DrawFairness(const StatTable& table, const DrawTally& tally);

    qint64 matches(bool rigged) const { return m_tally.matches(rigged); }
    const std::array<qint64, DrawTally::kBins>& bins(bool rigged) const { return m_tally.bins(rigged); }
    // What a fair draw puts in each tenth: a tenth of the unrigged matches.
    double expectedPerBin() const { return double(matches(false)) / DrawTally::kBins; }
    static QString binLabel(int bin); // "0–9.9", ..., "90–99.9"
    const Test& percentTest() const { return m_percentTest; }

    // Pairs of a Charset 1 and a Charset 2 character that can be drawn (names differ).
    qint64 pairsPossible() const { return m_pairsPossible; }
    // From the table: every match counts here, rigged ones too.
    qsizetype pairsSeen() const { return m_pairsSeen; }
    qsizetype pairsRepeated() const { return m_pairsRepeated; }
    double expectedPairsSeen() const { return m_expectedSeen; }
    double expectedPairsRepeated() const { return m_expectedRepeated; }

    const Charset& charset(CharsetSide side) const { return m_charsets[side]; }

    QString pairsSentence() const;
    QString riggedSentence() const; // empty when no match was rigged
    // The text under the charts, one sentence a line.
    QStringList sentences() const;

    // A number as the charts' texts show it: two decimals at most.
    static QString shortNumber(double value);
    // "p = 0.41", "p = 0.0012", "p < 0.0001".
    static QString pText(double p);

private:
    void buildCharset(CharsetSide side, const ::Charset& names, const QList<qint64>& partners);
    Test test(const QString& subject, const QString& cell, const QList<qint64>& observed, const QList<double>& expected,
              qint64 matchesNeeded) const;

    DrawTally m_tally;
    qint64 m_pairsPossible = 0;
    qsizetype m_pairsSeen = 0;
    qsizetype m_pairsRepeated = 0;
    double m_expectedSeen = 0;
    double m_expectedRepeated = 0;
    Test m_percentTest;
    PerSide<Charset> m_charsets;
};
