#pragma once

#include <QDialog>

class MatchRunner;
class QCloseEvent;
class QLabel;
class QPushButton;
class QScrollBar;

// Batch generation: runs the main window's match routine (through the MatchRunner it is
// handed) up to 500 times in one go, letting events run between matches so Cancel and the
// scroll bar act during a run.
// Hides itself at the end of a run and keeps its state; the close box starts afresh.
// Controls carry their names as objectName (HScrNum, CmdGenerate, CmdCancel, LblCount,
// LblNumToGenerate).
class FrmBatch : public QDialog
{
    Q_OBJECT

public:
    explicit FrmBatch(MatchRunner& runner, QWidget* parent = nullptr);
    ~FrmBatch() override;

    // End of a user action on the bar: caption, then focus to GO!! (unless the keyboard is on
    // the bar).
    void HScrNum_Change();
    // While the thumb is dragged: caption only.
    void HScrNum_Scroll();
    void CmdGenerate_Click();
    void CmdCancel_Click();

    int generated() const { return m_count; }
    bool isRunning() const { return m_running; }

public slots:
    // Escape during a run stops it as Cancel does; otherwise it hides the window.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void showNumberCaption();
    void resetToStart();

    MatchRunner& m_runner;
    int m_count = 0;
    bool m_cancelRequested = false;
    bool m_running = false;
    bool m_closeWhenStopped = false;

    QScrollBar* m_hScrNum = nullptr;
    QLabel* m_lblNumToGenerate = nullptr;
    QLabel* m_lblCount = nullptr;
    QPushButton* m_cmdGenerate = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
