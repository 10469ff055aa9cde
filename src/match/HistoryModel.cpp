/*
 * Backs a one-column item view with the match history: every match is stored in m_matches, but the
 * view is told only about the first m_shown of them. append stores and announces at once, while
 * appendHeldBack only stores, and the next publish announces all stored but unannounced matches in
 * one row insertion. line builds the full text for files, shownLine the display text through
 * shownText, and encoding picks the file encoding from the names.
 */
#include "match/HistoryModel.h"

#include "databank/CharacterRecord.h"
#include "match/MatchSession.h"
#include "platform/DataText.h"

#include <QSet>
#include <limits>

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Item views count rows in int; the list itself has no such limit.
    return int(std::min<qsizetype>(m_shown, std::numeric_limits<int>::max()));
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    // Stored rows at or past m_shown have not been announced to the view, so they get an empty
    // variant.
    if (!index.isValid() || index.row() >= m_shown)
        return {};
    if (role == Qt::DisplayRole)
        return shownLine(index.row());
    if (role == Qt::ToolTipRole)
        return DataText::toolTip(shownLine(index.row()));
    return {};
}

void HistoryModel::append(const Match& match)
{
    m_matches.append(match);
    publish();
}

void HistoryModel::append(const QList<Match>& matches)
{
    m_matches.append(matches);
    publish();
}

void HistoryModel::appendHeldBack(const Match& match)
{
    m_matches.append(match);
}

void HistoryModel::publish()
{
    const qsizetype limit = std::numeric_limits<int>::max();
    const qsizetype target = std::min(m_matches.size(), limit);
    // Nothing new to announce (for example 5 matches, 5 shown): no insertion is opened, since a
    // first row past the last is invalid.
    if (target <= m_shown)
        return;
    // With 3 shown and 7 stored, rows 3..6 go to the view in one insertion.
    beginInsertRows({}, int(m_shown), int(target - 1));
    // m_shown changes between begin and end, so rowCount already gives the new count when
    // endInsertRows notifies views.
    m_shown = target;
    endInsertRows();
}

void HistoryModel::clear()
{
    beginResetModel();
    m_matches.clear();
    m_shown = 0;
    endResetModel();
}

QString HistoryModel::line(qsizetype i) const
{
    const Match& m = m_matches.at(i);
    return MatchSession::pairText(m.name1, m.name2, m.percent);
}

QString HistoryModel::shownLine(qsizetype i) const
{
    const Match& m = m_matches.at(i);
    return MatchSession::pairText(shownText(m.name1), shownText(m.name2), m.percent);
}

QStringList HistoryModel::lines() const
{
    QStringList out;
    out.reserve(m_matches.size());
    for (qsizetype i = 0; i < m_matches.size(); ++i)
        out.append(line(i));
    return out;
}

TextCodec::Encoding HistoryModel::encoding() const
{
    // The names are shared strings: one look per distinct name, however often it matched.
    QSet<const QChar*> seen;
    for (const Match& m : m_matches) {
        for (const QString* name : {&m.name1, &m.name2}) {
            // The key is the name's data pointer, so names sharing storage are checked once; equal
            // names in separate storage are each checked.
            if (seen.contains(name->constData()))
                continue;
            // The first name that does not fit decides the encoding, and the remaining names are
            // not looked at.
            if (!TextCodec::fitsWindows1252(*name))
                return TextCodec::Encoding::Utf8WithBom;
            seen.insert(name->constData());
        }
    }
    // Also reached for an empty history.
    return TextCodec::Encoding::Windows1252;
}
