/*
 * Rows come from a plain list of names or from a charset, and only one of them at a time. setNames
 * and setCharset each reset the model, empty the other source and set m_ofCharset, which name and
 * rowCount use to pick the source.
 */
#include "databank/NameListModel.h"

void NameListModel::setNames(const QStringList& names)
{
    beginResetModel();
    m_names = names;
    m_charset = {};
    m_ofCharset = false;
    endResetModel();
}

void NameListModel::setCharset(const Charset& charset)
{
    beginResetModel();
    m_names.clear();
    m_charset = charset;
    m_ofCharset = true;
    endResetModel();
}

QString NameListModel::name(qsizetype row) const
{
    return m_ofCharset ? m_charset.name(row) : m_names.at(row);
}

int NameListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ofCharset ? m_charset.size() : m_names.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const QString name = this->name(index.row());
    if (name.size() <= kShownCharacters)
        return name;
    // A name of 1500 characters shows as its first 1000 followed by an ellipsis; one of exactly
    // 1000 is shown whole.
    return name.left(kShownCharacters) + QChar(0x2026);
}
