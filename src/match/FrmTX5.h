#pragma once

#include "match/StatTable.h"
#include "platform/Services.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>

class frmSelektor;

// The main window: takes the two charsets from the selector, generates matches and keeps
// the session's history, per-pair table, best and worst match and cheat flags.
// Controls carry their names as objectName (LblStatus, Generate, LstHistory, ...).
class FrmTX5 : public QWidget {
    Q_OBJECT

public:
    explicit FrmTX5(const Services& services, QWidget* parent = nullptr);
    ~FrmTX5() override;

    // The load step: seeds the random source, sets the best and worst records.
    void Form_Load();
    void CmdSelectChars_Click();
    // Takes the selector's charsets over (called when the selector's OK is pressed).
    void MakeLists();
    // One complete match, display included.
    void Generate_Click();

    // The selector, created on first use.
    frmSelektor* selector();
    frmSelektor* existingSelector() const;

    // Charset state of the last MakeLists.
    qsizetype set1Count() const { return m_set1Names.size(); }
    qsizetype set2Count() const { return m_set2Names.size(); }
    const QStringList& set1Names() const { return m_set1Names; }
    const QStringList& set2Names() const { return m_set2Names; }
    // A cheap copy of the table as it stands after the last rebuild or match.
    StatTable publishedStatTable() const { return m_statTable; }

    qint64 matchCount() const { return m_matchCount; }
    qsizetype pick1() const { return m_pick1; }
    qsizetype pick2() const { return m_pick2; }
    QString bestMatchText() const { return m_bestMatchText; }
    QString worstMatchText() const { return m_worstMatchText; }
    std::array<bool, 8>& cheatFlags() { return m_cheatFlags; }

    // LblStatus and its shadow LblStatus2 together.
    void setStatus(const QString& text);
    QString status() const;

    const Services& services() const { return m_services; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Services m_services;
    QPointer<frmSelektor> m_selector;

    QStringList m_set1Names, m_set2Names;
    QStringList m_set1Lines, m_set2Lines; // whole databank lines at the same positions
    StatTable m_statTable;
    qint64 m_matchCount = 0;
    qsizetype m_pick1 = 0, m_pick2 = 0;
    float m_bestPercent = 0, m_worstPercent = 100;
    QString m_bestMatchText, m_worstMatchText;
    std::array<bool, 8> m_cheatFlags{};
};
