#pragma once

#include <QAbstractListModel>
#include <vector>

class BrowserEntries;

// The rows of LstResults: entry indices into the browser's entries, shown as the names
// exactly as stored. A million hits cost one index each.
class SearchResultsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit SearchResultsModel(const BrowserEntries& entries, QObject* parent = nullptr);

    void setResults(std::vector<qsizetype> entryIndices);
    qsizetype entryAt(int row) const { return m_rows[size_t(row)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const BrowserEntries& m_entries;
    std::vector<qsizetype> m_rows;
};
