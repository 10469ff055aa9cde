#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

// The findings of one databank check, each on its own line ("Line 12: ..."), under a line
// that sums them up; "No problems found." when there are none. The selector opens it from
// its context menu; checking again replaces what it shows.
//
// The check runs beside the windows: findings appear as they are found, a check that takes
// longer than half a second shows its progress with Cancel, and the windows keep painting.
// The list keeps the first kShownFindings findings; the summary counts them all.
class FrmDatabankCheck : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kShownFindings = 100000;

    explicit FrmDatabankCheck(QWidget* parent = nullptr);
    ~FrmDatabankCheck() override;

    // Starts checking the file (stopping a check still running); pictures are looked for in
    // the given folders.
    void check(const QString& path, const QStringList& pictureFolders);
    bool isChecking() const;
    // The lines as the list shows them (for tests and copying).
    QStringList shownLines() const;

signals:
    void finished();

private:
    struct Job;
    void stop();
    void takeNews();
    void done();

    QLabel* m_summary;
    QListView* m_list;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QTimer* m_poll;
    QThread* m_thread = nullptr;
    std::shared_ptr<Job> m_job;
};
