#include "match/MatchEngine.h"

#include "databank/CharsetBuilder.h"
#include "match/MatchDraw.h"

namespace
{

// Plenty for any charsets that hold two different names; only a cheat text equal to every
// name could need more, and then the match goes ahead with the equal names.
constexpr int kRedrawLimit = 1'000'000;

} // namespace

CharsetCheck::Outcome MatchEngine::takeCharsets(const Charset& charset1, const Charset& charset2)
{
    m_charsets = {charset1, charset2};
    // Select ALL on both sides hands over one list twice: one name, one decoded copy.
    const bool same = charset1.size() == charset2.size() && charset1.lines.constData() == charset2.lines.constData() &&
                      (charset1.isEmpty() || charset1.utf8Line(0).data() == charset2.utf8Line(0).data());
    m_decoded[CharsetSide::One] = std::make_shared<QHash<qsizetype, QString>>();
    m_decoded[CharsetSide::Two] = same ? m_decoded[CharsetSide::One] : std::make_shared<QHash<qsizetype, QString>>();
    m_fileOrder[CharsetSide::One] = charset1.fileOrder();
    m_fileOrder[CharsetSide::Two] = same ? m_fileOrder[CharsetSide::One] : charset2.fileOrder();
    m_set2OnlyName = CharsetCheck::onlyName(charset2);
    const auto outcome = CharsetCheck::outcome(charset1, charset2);
    m_ready = outcome == CharsetCheck::Outcome::Ready;
    if (m_ready) {
        m_statTable = StatTable(charset1, charset2);
        m_drawTally = DrawTally(set1Count(), set2Count());
    }
    return outcome;
}

MatchOutcome MatchEngine::generate(RandomSource& random)
{
    const QString cheat = MatchDraw::cheatName(m_cheatFlags);
    MatchDraw d;
    QString shown1;
    for (int attempt = 0;; ++attempt) {
        d = MatchDraw::draw(random, m_fileOrder[CharsetSide::One], m_fileOrder[CharsetSide::Two]);
        shown1 = cheat.isNull() ? name(CharsetSide::One, d.pick1) : cheat;
        if (shown1 != name(CharsetSide::Two, d.pick2))
            break;
        // A cheat text equal to every Charset 2 name can never differ: pair it as drawn.
        if (!cheat.isNull() && cheat == m_set2OnlyName)
            break;
        if (attempt >= kRedrawLimit)
            break;
    }
    m_pick = {d.pick1, d.pick2};

    MatchOutcome out;
    for (const CharsetSide side : kBothSides) {
        MatchOutcome::Side& drawn = out.sides[side];
        drawn.pick = m_pick[side];
        drawn.name = name(side, drawn.pick);
        const CharacterRecord c = CharacterRecord::fromLine(line(side, drawn.pick));
        drawn.gender = c.Gender.toUpper();
        // A name of megabytes would take the window seconds to lay out: it shows the start.
        drawn.shown = shownText(side == CharsetSide::One ? shown1 : drawn.name);
        drawn.source = shownText(c.Source);
    }
    out.digitPictures = d.shownDigitIds(m_cheatFlags);
    out.percent = d.percent();

    const QString& name1 = out.sides[CharsetSide::One].name;
    const QString& name2 = out.sides[CharsetSide::Two].name;
    m_history.appendHeldBack({name1, name2, out.percent});
    m_statTable.record(d.pick1 + 1, d.pick2 + 1, out.percent);
    m_drawTally.record(d.pick1, d.pick2, d.percentTenths(), m_cheatFlags.rigsMatches());
    m_session.record(name1, name2, out.percent);
    out.status = m_session.statusText(d.statusChoice);
    return out;
}

QString MatchEngine::name(CharsetSide side, qsizetype k) const
{
    const Charset& c = m_charsets[side];
    if (k < 0 || k >= c.size())
        return {};
    QHash<qsizetype, QString>& decoded = *m_decoded[side];
    auto it = decoded.find(k);
    if (it == decoded.end())
        it = decoded.insert(k, c.name(k));
    return *it;
}

QString MatchEngine::line(CharsetSide side, qsizetype k) const
{
    const Charset& c = m_charsets[side];
    return k >= 0 && k < c.size() ? c.line(k) : QString();
}

void MatchEngine::clearHistory()
{
    m_history.clear();
    m_session.clear();
}
