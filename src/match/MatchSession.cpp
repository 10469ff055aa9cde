/*
 * Keeps the match count and the best and worst records. Both records use strict comparisons in
 * single precision, so a tie keeps the earlier text.
 */
#include "match/MatchSession.h"

#include "databank/CharacterRecord.h"
#include "platform/NumberText.h"

QString MatchSession::pairText(const QString& name1, const QString& name2, double percent)
{
    return name1 + QStringLiteral(" \u00d7 ") + name2 + QStringLiteral(" = ") + numberText(percent) + QLatin1Char('%');
}

void MatchSession::record(const QString& name1, const QString& name2, double percent)
{
    // Only ever shown: names cut as windows show them keep a record small.
    const auto shownPair = [&] { return pairText(shownText(name1), shownText(name2), percent); };
    // Converted once, so the stored value and later comparisons share one precision.
    const float p = float(percent);
    // With best starting at 0, a 0.0% match never becomes best.
    if (p > m_bestPercent) {
        m_bestText = QCoreApplication::translate("MatchSession", "Best Match So Far: %1").arg(shownPair());
        m_bestPercent = p;
    }
    if (p < m_worstPercent) {
        m_worstText = QCoreApplication::translate("MatchSession", "Worst Match So Far: %1").arg(shownPair());
        m_worstPercent = p;
    }
    ++m_matchCount;
}

QString MatchSession::statusText(StatusChoice choice) const
{
    switch (choice) {
    case StatusChoice::BestMatch:
        return m_bestText;
    case StatusChoice::WorstMatch:
        return m_worstText;
    case StatusChoice::StatisticsHint:
        break;
    }
    return statisticsHint();
}

void MatchSession::clear()
{
    m_matchCount = 0;
    m_bestPercent = 0;
    // Worst restarts at 100, so the next match below 100 sets it.
    m_worstPercent = 100;
    m_bestText.clear();
    m_worstText.clear();
}
