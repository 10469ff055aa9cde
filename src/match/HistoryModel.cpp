#include "match/HistoryModel.h"

#include "databank/CharacterRecord.h"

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
    if (!index.isValid() || index.row() >= m_shown)
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return shownText(m_lines.at(index.row()));
    return {};
}

void HistoryModel::append(const QString& line)
{
    m_lines.append(line);
    publish();
}

void HistoryModel::append(const QStringList& lines)
{
    m_lines.append(lines);
    publish();
}

void HistoryModel::appendHeldBack(const QString& line)
{
    m_lines.append(line);
}

void HistoryModel::publish()
{
    const qsizetype limit = std::numeric_limits<int>::max();
    const qsizetype target = std::min(m_lines.size(), limit);
    if (target <= m_shown)
        return;
    beginInsertRows({}, int(m_shown), int(target - 1));
    m_shown = target;
    endInsertRows();
}

void HistoryModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_shown = 0;
    endResetModel();
}
