#pragma once

#include "databank/CharsetBuilder.h"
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
    // A charset's names, decoded only for the rows painted.
    void setCharset(const Charset& charset);
    QString name(qsizetype row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_names;
    Charset m_charset;
    bool m_ofCharset = false;
};
