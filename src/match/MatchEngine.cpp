#include "match/MatchEngine.h"

#include <QCoreApplication>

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
    m_decoded[0] = std::make_shared<QHash<qsizetype, QString>>();
    m_decoded[1] = same ? m_decoded[0] : std::make_shared<QHash<qsizetype, QString>>();
    m_fileOrder[0] = charset1.fileOrder();
    m_fileOrder[1] = same ? m_fileOrder[0] : charset2.fileOrder();
    m_set2OnlyName = CharsetCheck::onlyName(charset2);
    const auto outcome = CharsetCheck::outcome(charset1, charset2);
    m_ready = outcome == CharsetCheck::Outcome::Ready;
    if (m_ready) {
        m_statTable = StatTable(charset1, charset2);
        m_drawTally = DrawTally(set1Count(), set2Count());
    }
    return outcome;
}

QString spokenMatch(const MatchOutcome& match)
{
    // The cheat texts stand with a leading blank, as the label shows them; a voice needs none.
    return QCoreApplication::translate("MatchEngine", "%1 and %2: %3.")
        .arg(match.shown1.trimmed(), match.shown2.trimmed(), DigitPicture::spokenText(match.digitPictures));
}

MatchOutcome MatchEngine::generate(RandomSource& random)
{
    const QString cheat = MatchDraw::cheatName(m_cheatFlags);
    MatchDraw d;
    QString shown1;
    for (int attempt = 0;; ++attempt) {
        d = MatchDraw::draw(random, m_fileOrder[0], m_fileOrder[1]);
        shown1 = cheat.isNull() ? name(0, d.pick1) : cheat;
        if (shown1 != name(1, d.pick2))
            break;
        // A cheat text equal to every Charset 2 name can never differ: pair it as drawn.
        if (!cheat.isNull() && cheat == m_set2OnlyName)
            break;
        if (attempt >= kRedrawLimit)
            break;
    }
    m_pick = {d.pick1, d.pick2};

    MatchOutcome out;
    out.pick1 = d.pick1;
    out.pick2 = d.pick2;
    out.name1 = name(0, d.pick1);
    out.name2 = name(1, d.pick2);
    // A name of megabytes would take the window seconds to lay out: it shows the start.
    out.shown1 = shownText(shown1);
    out.shown2 = shownText(out.name2);
    out.digitPictures = d.shownDigitIds(m_cheatFlags);
    out.percent = d.percent();

    m_history.appendHeldBack({out.name1, out.name2, out.percent});
    m_statTable.record(d.pick1 + 1, d.pick2 + 1, out.percent);
    m_drawTally.record(d.pick1, d.pick2, d.percentTenths(), m_cheatFlags.rigsMatches());
    m_session.record(out.name1, out.name2, out.percent);
    out.status = m_session.statusText(d.statusChoice);

    const CharacterRecord c1 = CharacterRecord::fromLine(line(0, d.pick1));
    const CharacterRecord c2 = CharacterRecord::fromLine(line(1, d.pick2));
    out.gender1 = c1.Gender.toUpper();
    out.gender2 = c2.Gender.toUpper();
    out.source1 = shownText(c1.Source);
    out.source2 = shownText(c2.Source);
    return out;
}

QString MatchEngine::name(int side, qsizetype k) const
{
    const Charset& c = m_charsets[size_t(side)];
    if (k < 0 || k >= c.size())
        return {};
    QHash<qsizetype, QString>& decoded = *m_decoded[size_t(side)];
    auto it = decoded.find(k);
    if (it == decoded.end())
        it = decoded.insert(k, c.name(k));
    return *it;
}

QString MatchEngine::line(int side, qsizetype k) const
{
    const Charset& c = m_charsets[size_t(side)];
    return k >= 0 && k < c.size() ? c.line(k) : QString();
}

void MatchEngine::clearHistory()
{
    m_history.clear();
    m_session.clear();
}
