#include "browser/SearchResultsModel.h"

#include "databank/CharacterRecord.h"

#include "browser/BrowserEntries.h"

#include <climits>

SearchResultsModel::SearchResultsModel(const BrowserEntries& entries, QObject* parent)
    : QAbstractListModel(parent), m_entries(entries)
{
}

void SearchResultsModel::setResults(std::vector<qsizetype> entryIndices)
{
    beginResetModel();
    m_rows = std::move(entryIndices);
    endResetModel();
}

int SearchResultsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Item views count rows in int.
    return int(std::min<size_t>(m_rows.size(), size_t(INT_MAX)));
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    // Cut like every shown name: a row laid out from megabytes would freeze the list.
    return shownText(m_entries.name(m_rows[size_t(index.row())]));
}
