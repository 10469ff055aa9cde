#pragma once

#include "databank/DatabankCheck.h"

#include <QWidget>

class QLabel;
class QListView;

// The findings of one databank check, each on its own line ("Line 12: ..."), under a line
// that sums them up; "No problems found." when there are none. The selector opens it from
// its context menu; checking again replaces what it shows.
class FrmDatabankCheck : public QWidget
{
    Q_OBJECT
public:
    explicit FrmDatabankCheck(QWidget* parent = nullptr);

    void showReport(const DatabankCheck::Report& report);
    // The lines as the list shows them (for tests and copying).
    QStringList shownLines() const;

private:
    QLabel* m_summary;
    QListView* m_list;
};
