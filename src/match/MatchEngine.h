#pragma once

#include "databank/CharacterRecord.h"
#include "databank/CharsetBuilder.h"
#include "match/CharsetCheck.h"
#include "match/CheatFlags.h"
#include "match/DrawTally.h"
#include "match/HistoryModel.h"
#include "match/MatchOutcome.h"
#include "match/MatchSession.h"
#include "match/StatTable.h"

#include <QHash>
#include <QString>
#include <memory>

class RandomSource;

// The session behind the main window: the two charsets it was handed, the per-pair table,
// the history, the best and worst match and the cheat flags. generate() makes one match;
// the window only shows it.
class MatchEngine
{
public:
    // Takes a copy of both charsets (the selector may rebuild its own before the next OK)
    // and, when matches can be drawn from them, a fresh table.
    CharsetCheck::Outcome takeCharsets(const Charset& charset1, const Charset& charset2);
    bool ready() const { return m_ready; }

    // One match: draws until the two shown names differ, records the pair in the history,
    // the table and the best and worst records. Only call while ready().
    MatchOutcome generate(RandomSource& random);
    // Empties the history and resets the count and the best and worst records; the table
    // keeps every match of the session.
    void clearHistory();

    qsizetype set1Count() const { return m_charsets[CharsetSide::One].size(); }
    qsizetype set2Count() const { return m_charsets[CharsetSide::Two].size(); }
    const Charset& charset(CharsetSide side) const { return m_charsets[side]; }
    // The name of entry k of a side (empty outside it), decoded the first time it is asked
    // for and shared from then on: the history keeps the same text however often it is drawn.
    QString name(CharsetSide side, qsizetype k) const;
    // The whole databank line of entry k of a side, or an empty string.
    QString line(CharsetSide side, qsizetype k) const;
    // The index each side drew in the last match (0 before the first).
    qsizetype pick(CharsetSide side) const { return m_pick[side]; }

    // A cheap copy of the table as it stands after the last rebuild or match.
    const StatTable& statTable() const { return m_statTable; }
    // Each match's percentage bin, rigged or not, and per-character counts, since the
    // charsets were taken: what the session charts read. A cheap copy, like the table.
    const DrawTally& drawTally() const { return m_drawTally; }
    const MatchSession& session() const { return m_session; }
    HistoryModel& history() { return m_history; }
    const HistoryModel& history() const { return m_history; }
    CheatFlags& cheatFlags() { return m_cheatFlags; }
    const CheatFlags& cheatFlags() const { return m_cheatFlags; }

private:
    PerSide<Charset> m_charsets; // the whole lines, shared with the selector's
    // Names decoded so far, by entry; both sides share them when they share a charset.
    PerSide<std::shared_ptr<QHash<qsizetype, QString>>> m_decoded{std::make_shared<QHash<qsizetype, QString>>(),
                                                                  std::make_shared<QHash<qsizetype, QString>>()};
    // Each side's positions in file order, made once per takeCharsets(): what a draw counts
    // in. Shared when both sides are one charset.
    PerSide<QList<qint32>> m_fileOrder;
    QString m_set2OnlyName; // set when Charset 2 holds one name only
    bool m_ready = false;
    StatTable m_statTable;
    DrawTally m_drawTally;
    MatchSession m_session;
    HistoryModel m_history;
    PerSide<qsizetype> m_pick;
    CheatFlags m_cheatFlags;
};
