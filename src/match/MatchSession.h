#pragma once

#include <QCoreApplication>
#include <QString>

// Which of the three texts the status display shows after a match.
enum class StatusChoice { StatisticsHint, BestMatch, WorstMatch };

// The session's records beside the history: how many matches were made since the last
// clear, and the best and worst of them. Percentages are compared in single precision and
// a tie keeps the earlier record.
class MatchSession
{
public:
    static QString notEnoughMatchesText()
    {
        return QCoreApplication::translate("MatchSession", "Not Enough Matches Run Yet");
    }
    static QString statisticsHint()
    {
        return QCoreApplication::translate(
            "MatchSession", "To see a summary of the matches you've generated so far, click on 'Session Statistics'");
    }

    // "Ann × Bob = 7.3%": the history line and the tail of the best and worst texts.
    static QString pairText(const QString& name1, const QString& name2, double percent);

    // Counts one match and updates the best and worst records.
    void record(const QString& name1, const QString& name2, double percent);
    // The status text for a drawn choice.
    QString statusText(StatusChoice choice) const;
    // After the history is cleared: no count, empty texts, best 0 and worst 100.
    void clear();

    qint64 matchCount() const { return m_matchCount; }
    float bestPercent() const { return m_bestPercent; }
    float worstPercent() const { return m_worstPercent; }
    const QString& bestMatchText() const { return m_bestText; }
    const QString& worstMatchText() const { return m_worstText; }

private:
    qint64 m_matchCount = 0;
    float m_bestPercent = 0;
    float m_worstPercent = 100;
    QString m_bestText = notEnoughMatchesText();
    QString m_worstText = notEnoughMatchesText();
};
