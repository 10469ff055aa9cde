#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The rows of a set or name list. Holds the list it is given (shared, not copied) and shows
// at most a screenful of characters per row: laying out a line of megabytes on every paint
// would freeze the window.
class NameListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr qsizetype kShownCharacters = 1000;

    using QAbstractListModel::QAbstractListModel;

    void setNames(const QStringList& names);
    const QStringList& names() const { return m_names; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_names;
};
