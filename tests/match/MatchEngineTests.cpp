// The session logic behind the main window, without a window: one match as a value, the
// redraw rule, what the cheat flags change and what they leave alone, and the bookkeeping
// of history, table and best and worst.
#include "match/MatchEngine.h"

#include "databank/CharsetBuilder.h"
#include "match/MatchDraw.h"
#include "match/MatchSession.h"

#include "CharsetOf.h"
#include "ScriptedRandomSource.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace
{

QList<double> draws(int d1, int d2, int d3, qsizetype pick1, qsizetype n1, qsizetype pick2, qsizetype n2,
                    int status = 0)
{
    return ScriptedRandomSource::matchDraws(d1, d2, d3, pick1, n1, pick2, n2, status);
}

// Ann and Bob against Cruella and Dracula.
void takeStandard(MatchEngine& engine)
{
    engine.takeCharsets(
        charsetOf({QStringLiteral("Ann|bio|Source Ann|F"), QStringLiteral("Bob|bio|Source Bob|M")}),
        charsetOf({QStringLiteral("Cruella|bio|Source Cruella|F"), QStringLiteral("Dracula|bio|Source Dracula|m")}));
}

} // namespace

class TstMatchEngine : public QObject
{
    Q_OBJECT

private slots:
    void takeCharsets_data();
    void takeCharsets();
    void oneMatch_data();
    void oneMatch();
    void drawCountsInFileOrder_data();
    void drawCountsInFileOrder();
    void redrawsUntilTheShownNamesDiffer();
    void cheatTextMayMeetItsOwnCharacter();
    void bookkeeping();
    // Best and worst as the session keeps them.
    void records_data();
    void records();
};

void TstMatchEngine::takeCharsets_data()
{
    QTest::addColumn<int>("n1");
    QTest::addColumn<int>("n2");
    QTest::addColumn<CharsetCheck::Outcome>("outcome");
    QTest::newRow("ready") << 1 << 2 << CharsetCheck::Outcome::Ready;
    QTest::newRow("too few") << 1 << 1 << CharsetCheck::Outcome::TooFew;
    QTest::newRow("charset 1 empty") << 0 << 3 << CharsetCheck::Outcome::Charset1Empty;
    QTest::newRow("charset 2 empty") << 3 << 0 << CharsetCheck::Outcome::Charset2Empty;
}

void TstMatchEngine::takeCharsets()
{
    QFETCH(int, n1);
    QFETCH(int, n2);
    QFETCH(CharsetCheck::Outcome, outcome);
    MatchEngine engine;
    takeStandard(engine);
    QStringList lines1, lines2;
    for (int k = 0; k < n1; ++k)
        lines1 << QStringLiteral("One %1|b|s|M").arg(k);
    for (int k = 0; k < n2; ++k)
        lines2 << QStringLiteral("Two %1|b|s|F").arg(k);
    QCOMPARE(engine.takeCharsets(charsetOf(lines1), charsetOf(lines2)), outcome);
    const bool ready = outcome == CharsetCheck::Outcome::Ready;
    QCOMPARE(engine.ready(), ready);
    // The names are always taken; the table only when matches can be drawn.
    QCOMPARE(engine.set1Count(), n1);
    QCOMPARE(engine.statTable().set1Count(), ready ? n1 : 2);
    QCOMPARE(engine.statTable().set2Count(), ready ? n2 : 2);
}

void TstMatchEngine::oneMatch_data()
{
    QTest::addColumn<QList<double>>("random");
    QTest::addColumn<QList<CheatFlag>>("flags");
    QTest::addColumn<QString>("shown1");
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("status");

    const QString hint = MatchSession::statisticsHint();
    QTest::newRow("plain") << draws(10, 7, 3, 1, 2, 0, 2, 0) << QList<CheatFlag>{} << "Bob" << QList<int>{10, 7, 3}
                           << QStringLiteral("Bob × Cruella = 7.3%") << hint;
    QTest::newRow("all zero") << draws(10, 10, 10, 0, 2, 1, 2, 2) << QList<CheatFlag>{} << "Ann"
                              << QList<int>{10, 10, 10} << QStringLiteral("Ann × Dracula = 0%")
                              << QStringLiteral("Worst Match So Far: Ann × Dracula = 0%");
    QTest::newRow("digits low") << draws(4, 10, 10, 0, 2, 0, 2, 1) << QList<CheatFlag>{CheatFlag::DigitsLow} << "Ann"
                                << QList<int>{10, 10, 1} << QStringLiteral("Ann × Cruella = 40%")
                                << QStringLiteral("Best Match So Far: Ann × Cruella = 40%");
    QTest::newRow("digits high wins") << draws(1, 2, 3, 0, 2, 0, 2)
                                      << QList<CheatFlag>{CheatFlag::DigitsLow, CheatFlag::DigitsHigh} << "Ann"
                                      << QList<int>{9, 9, 9} << QStringLiteral("Ann × Cruella = 12.3%") << hint;
    QTest::newRow("last name flag wins") << draws(1, 2, 3, 1, 2, 1, 2)
                                         << QList<CheatFlag>{CheatFlag::NameQuillfeather, CheatFlag::NameTidewhistle}
                                         << " Tidewhistle!" << QList<int>{1, 2, 3}
                                         << QStringLiteral("Bob × Dracula = 12.3%") << hint;
}

void TstMatchEngine::oneMatch()
{
    QFETCH(QList<double>, random);
    QFETCH(QList<CheatFlag>, flags);
    QFETCH(QString, history);
    MatchEngine engine;
    takeStandard(engine);
    for (CheatFlag f : flags)
        engine.cheatFlags().set(f);
    ScriptedRandomSource source(random);
    const MatchOutcome m = engine.generate(source);
    const MatchOutcome::Side& one = m.sides[CharsetSide::One];
    const MatchOutcome::Side& two = m.sides[CharsetSide::Two];

    QTEST(one.shown, "shown1");
    QFETCH(QList<int>, digits);
    QCOMPARE((QList<int>{m.digitPictures[0], m.digitPictures[1], m.digitPictures[2]}), digits);
    QTEST(m.status, "status");
    // What is recorded is the drawn pair and percentage, whatever the flags show.
    QCOMPARE(engine.history().lines(), QStringList{history});
    const StatTable::Pair pair = *engine.statTable().pair(one.pick + 1, two.pick + 1);
    QCOMPARE(pair.count, 1);
    QCOMPARE(pair.percent, m.percent);
    QCOMPARE(one.name, engine.name(CharsetSide::One, one.pick));
    QCOMPARE(two.name, engine.name(CharsetSide::Two, two.pick));
    QCOMPARE(one.gender, one.pick == 0 ? QStringLiteral("FEMALE") : QStringLiteral("MALE"));
    QCOMPARE(two.source, QStringLiteral("Source ") + two.name);
    QCOMPARE(source.drawn(), 6);
}

void TstMatchEngine::drawCountsInFileOrder_data()
{
    QTest::addColumn<qsizetype>("drawn"); // the index the random number gives, 0..2
    QTest::addColumn<QString>("name");
    QTest::addColumn<qsizetype>("pick"); // where the character stands in the sorted list
    // The file holds Zed, Aaron, Bo; the list shows Aaron, Bo, Zed.
    QTest::newRow("first line") << qsizetype(0) << "Zed" << qsizetype(2);
    QTest::newRow("second line") << qsizetype(1) << "Aaron" << qsizetype(0);
    QTest::newRow("third line") << qsizetype(2) << "Bo" << qsizetype(1);
}

void TstMatchEngine::drawCountsInFileOrder()
{
    // Index k of the draw is the k-th character of the file, so a seed draws the same
    // characters however the locale sorts the list.
    QFETCH(qsizetype, drawn);
    QFETCH(QString, name);
    const QStringList file{QStringLiteral("Zed"), QStringLiteral("Aaron"), QStringLiteral("Bo")};
    Charset sorted;
    sorted.text = TextLines::fromStringList(file);
    sorted.lines = {1, 2, 0};
    MatchEngine engine;
    engine.takeCharsets(sorted, charsetOf({QStringLiteral("Xena|b|s|F")}));
    ScriptedRandomSource source(draws(1, 2, 3, drawn, 3, 0, 1));
    const MatchOutcome m = engine.generate(source);
    QCOMPARE(m.sides[CharsetSide::One].name, name);
    QTEST(m.sides[CharsetSide::One].pick, "pick");
    QCOMPARE(engine.history().lines(), QStringList{name + QStringLiteral(" × Xena = 12.3%")});
    // One charset on both sides (Select ALL twice): each side counts in file order.
    engine.takeCharsets(sorted, sorted);
    ScriptedRandomSource both(draws(1, 2, 3, drawn, 3, (drawn + 1) % 3, 3));
    const MatchOutcome m2 = engine.generate(both);
    QCOMPARE(m2.sides[CharsetSide::One].name, name);
    QCOMPARE(m2.sides[CharsetSide::Two].name, file.at((drawn + 1) % 3));
}

void TstMatchEngine::redrawsUntilTheShownNamesDiffer()
{
    MatchEngine engine;
    engine.takeCharsets(charsetOf({QStringLiteral("Ann"), QStringLiteral("Bob")}), charsetOf({QStringLiteral("Ann")}));
    // Ann against Ann twice leaves no trace; the third draw, Bob against Ann, is the match.
    QList<double> random = draws(1, 1, 1, 0, 2, 0, 1) + draws(2, 2, 2, 0, 2, 0, 1) + draws(3, 3, 3, 1, 2, 0, 1);
    ScriptedRandomSource source(random);
    const MatchOutcome m = engine.generate(source);
    QCOMPARE(source.drawn(), 18);
    QCOMPARE(m.sides[CharsetSide::One].shown, QStringLiteral("Bob"));
    QCOMPARE(engine.history().lines(), QStringList{QStringLiteral("Bob × Ann = 33.3%")});
    QCOMPARE(engine.statTable().matchedPairs(), 1);
    QCOMPARE(engine.session().matchCount(), 1);
}

void TstMatchEngine::cheatTextMayMeetItsOwnCharacter()
{
    MatchEngine engine;
    engine.takeCharsets(charsetOf({QStringLiteral("Ann"), QStringLiteral("Bob")}), charsetOf({QStringLiteral("Ann")}));
    engine.cheatFlags().set(CheatFlag::NameLanternfox);
    // The shown texts differ, so Ann is paired with herself at the first draw.
    ScriptedRandomSource source(draws(1, 2, 3, 0, 2, 0, 1));
    const MatchOutcome m = engine.generate(source);
    QCOMPARE(source.drawn(), 6);
    QCOMPARE(m.sides[CharsetSide::One].shown, QStringLiteral(" Lanternfox!"));
    QCOMPARE(engine.history().lines(), QStringList{QStringLiteral("Ann × Ann = 12.3%")});
}

void TstMatchEngine::bookkeeping()
{
    MatchEngine engine;
    takeStandard(engine);
    ScriptedRandomSource source(draws(1, 10, 10, 0, 2, 1, 2) + draws(2, 10, 10, 0, 2, 1, 2) +
                                draws(6, 10, 10, 0, 2, 1, 2) + draws(1, 10, 10, 1, 2, 0, 2));
    for (int k = 0; k < 4; ++k)
        engine.generate(source);
    // 10, 20, 60: the running percentage is 37.5 after the third, not the mean.
    QCOMPARE(engine.statTable().pair(1, 2)->count, 3);
    QCOMPARE(engine.statTable().pair(1, 2)->percent, 37.5);
    QCOMPARE(engine.session().matchCount(), 4);
    QCOMPARE(engine.session().bestMatchText(), QStringLiteral("Best Match So Far: Ann × Dracula = 60%"));
    // An equal percentage keeps the earlier record.
    QCOMPARE(engine.session().worstMatchText(), QStringLiteral("Worst Match So Far: Ann × Dracula = 10%"));
    QCOMPARE(engine.pick(CharsetSide::One), 1);
    QCOMPARE(engine.pick(CharsetSide::Two), 0);

    QAbstractItemModelTester tester(&engine.history(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    engine.history().publish();
    QCOMPARE(engine.history().rowCount(), 4);
    QCOMPARE(engine.history().index(3).data().toString(), QStringLiteral("Bob × Cruella = 10%"));
    engine.clearHistory();
    QCOMPARE(engine.history().size(), 0);
    QCOMPARE(engine.history().rowCount(), 0);
    QCOMPARE(engine.session().matchCount(), 0);
    QCOMPARE(engine.session().bestMatchText(), QString());
    QCOMPARE(engine.statTable().pair(1, 2)->count, 3);
}

void TstMatchEngine::records_data()
{
    // Percentages in order, then the expected best and worst texts.
    QTest::addColumn<QList<double>>("percents");
    QTest::addColumn<QString>("best");
    QTest::addColumn<QString>("worst");
    const QString none = MatchSession::notEnoughMatchesText();
    QTest::newRow("first at 0 is worst only") << QList<double>{0.0} << none << "Worst Match So Far: A × B = 0%";
    QTest::newRow("one match is both") << QList<double>{7.3} << "Best Match So Far: A × B = 7.3%"
                                       << "Worst Match So Far: A × B = 7.3%";
    QTest::newRow("ties keep the earlier") << QList<double>{50, 10, 50, 10} << "Best Match So Far: A × B = 50%"
                                           << "Worst Match So Far: A × B = 10%";
}

void TstMatchEngine::records()
{
    QFETCH(QList<double>, percents);
    QFETCH(QString, best);
    QFETCH(QString, worst);
    MatchSession s;
    // Each match names its own position, so a replaced record shows which one won.
    for (qsizetype k = 0; k < percents.size(); ++k)
        s.record(k < 2 ? QStringLiteral("A") : QStringLiteral("C"), k < 2 ? QStringLiteral("B") : QStringLiteral("D"),
                 percents[k]);
    QCOMPARE(s.bestMatchText(), best);
    QCOMPARE(s.worstMatchText(), worst);
    QCOMPARE(s.matchCount(), percents.size());
    s.clear();
    QCOMPARE(s.statusText(StatusChoice::BestMatch), QString());
    QCOMPARE(s.worstPercent(), 100.0f);
}

QObject* makeTstMatchEngine()
{
    return new TstMatchEngine;
}

#include "MatchEngineTests.moc"
