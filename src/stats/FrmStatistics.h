#pragma once

#include "databank/CharsetBuilder.h"
#include "match/DrawTally.h"
#include "match/StatTable.h"
#include "platform/SaveDialog.h"
#include "platform/Services.h"

#include <QDialog>
#include <functional>

class FrmSessionCharts;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStringListModel;

// Session statistics: whom a chosen character was matched with, and the CSV export of the
// whole table. Works on its own copy of the main window's table (and of the session's draw
// counts), taken when it opens and whenever the charset option changes. Its context menu
// opens the session charts. Controls carry their names as objectName (CmbTesting, TxtStats,
// OptSet1, OptSet2, ChkWrite, LblPercent, ShpProgBar; the menu's MnuSessionCharts).
class FrmStatistics : public QDialog
{
    Q_OBJECT

public:
    FrmStatistics(const Services& services, std::function<StatTable()> publishedTable,
                  std::function<DrawTally()> drawTally = {}, QWidget* parent = nullptr);
    ~FrmStatistics() override;

    void Form_Load();
    void CmbTesting_Click();
    void OptSet1_Click();
    void OptSet2_Click();
    // k: the chosen character's number (from 1) in the charset the list shows.
    void BuildReport(qsizetype k);
    void ChkWrite_Click();
    // "Session Charts...": opens the charts of the snapshot, modal over this window, and
    // returns it (it deletes itself when closed).
    FrmSessionCharts* SessionCharts_Click();

    const StatTable& statSnapshot() const { return m_statSnapshot; }
    // TxtStats' text exactly as built, with CR LF line ends.
    QString reportText() const { return m_reportText; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildControls();
    void showMenu(const QPoint& globalPos, QMenu* menu);
    void takeSnapshot();
    void fillList(CharsetSide charset);
    void setReportText(const QString& text);

    Services m_services;
    std::function<StatTable()> m_publishedTable;
    StatTable m_statSnapshot;
    std::function<DrawTally()> m_drawTally;
    DrawTally m_tallySnapshot;
    QString m_reportText;
    SaveDialog m_cdbSaveOut; // keeps the name chosen last while the window lives

    QComboBox* m_cmbTesting = nullptr;
    QStringListModel* m_names = nullptr;
    QPlainTextEdit* m_txtStats = nullptr;
    QRadioButton* m_optSet1 = nullptr;
    QRadioButton* m_optSet2 = nullptr;
    QPushButton* m_chkWrite = nullptr;
    QLabel* m_lblPercent = nullptr;
    QFrame* m_shpProgBar = nullptr;
    QAction* m_sessionCharts = nullptr;
};
