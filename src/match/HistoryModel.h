#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The lines of the match history, oldest first, for a one-column view. Lines can be added
// at once or held back and handed to the view together: a view re-lays out every row on
// each insertion, so at a million lines many small insertions cost far more than one.
class HistoryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void append(const QString& line);
    void append(const QStringList& lines);
    // Adds a line that the view sees at the next publish().
    void appendHeldBack(const QString& line);
    // Shows the held-back lines with one insertion.
    void publish();
    void clear();

    // Every line, held-back ones included.
    const QStringList& lines() const { return m_lines; }
    qsizetype size() const { return m_lines.size(); }
    qsizetype heldBack() const { return m_lines.size() - m_shown; }

private:
    QStringList m_lines;
    qsizetype m_shown = 0; // lines the view has been told about
};
