#pragma once

#include "platform/TextCodec.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

// The match history, oldest first, for a one-column view. Each entry keeps the two names
// (shared with the charsets, never copied) and the percentage; a line's text is composed
// when it is shown or written, so a name of megabytes costs nothing per match.
// Lines can be added at once or held back and handed to the view together: a view re-lays
// out every row on each insertion, so at a million lines many small insertions cost far
// more than one.
class HistoryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    struct Match {
        QString name1;
        QString name2;
        double percent = 0;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void append(const Match& match);
    void append(const QList<Match>& matches);
    // Adds a line that the view sees at the next publish().
    void appendHeldBack(const Match& match);
    // Shows the held-back lines with one insertion.
    void publish();
    void clear();

    qsizetype size() const { return m_matches.size(); }
    qsizetype heldBack() const { return m_matches.size() - m_shown; }
    // Line i whole, as the history file gets it: "Ann × Bob = 7.3%".
    QString line(qsizetype i) const;
    // Line i with each name cut as windows show it.
    QString shownLine(qsizetype i) const;
    // Every line whole, held-back ones included.
    QStringList lines() const;
    // The file encoding every line fits (each distinct name is looked at once).
    TextCodec::Encoding encoding() const;

private:
    QList<Match> m_matches;
    qsizetype m_shown = 0; // lines the view has been told about
};
