#pragma once

#include <QDialog>

class DrawFairness;
class QChartView;
class QLabel;

// "Session Charts": whether the session's draw looks fair. The percentages by tenths and
// each charset's per-character counts against what a fair draw expects, the pairs seen, and
// one sentence per test. Drawn once from the numbers it is handed; it keeps nothing else.
// Controls carry their names as objectName (ChtPercent, ChtCharset1, ChtCharset2,
// LblFairness).
class FrmSessionCharts : public QDialog
{
    Q_OBJECT

public:
    explicit FrmSessionCharts(const DrawFairness& fairness, QWidget* parent = nullptr);
    ~FrmSessionCharts() override;

    // The sentences under the charts, one a line.
    QString fairnessText() const;

private:
    QLabel* m_fairness = nullptr;
};
