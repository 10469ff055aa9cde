/*
 * Runs one databank check on a worker thread and shows its findings while it runs. check() starts
 * the thread with a Job that both sides share. The thread's keep callback copies up to
 * kShownFindings findings into Job::news under the job's mutex. Its progress callback stores the
 * stage and counts in atomics and answers whether to go on. A 50 ms timer calls takeNews(), which
 * moves the waiting findings into FindingsModel and sets the bar. When the thread ends, done()
 * takes the last findings, frees the thread and writes the summary and the list's closing row.
 * stop() cancels and waits for a running thread, and it runs before each new check and in the
 * destructor.
 */
#include "databank/FrmDatabankCheck.h"

#include "databank/DatabankCheck.h"
#include "platform/DataText.h"
#include "platform/Fonts.h"
#include "platform/KeyboardUse.h"
#include "platform/Look.h"
#include "platform/NumberText.h"

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <mutex>
#include <new>
#include <vector>

namespace
{

// A finding kept for the list, with its own copy of the name it quotes.
struct KeptFinding {
    // The finding's own name view is emptied before it is kept (see check()), and this string
    // holds the text that view pointed to; lineAt() puts the two back together.
    DatabankCheck::Finding finding;
    QString name;
};

// The findings as rows, each made into text only when the list shows it.
class FindingsModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // Drops every finding and the closing row in one reset, so a check run again starts from an
    // empty list.
    void reset()
    {
        beginResetModel();
        m_findings.clear();
        m_closing.clear();
        endResetModel();
    }

    // Moves the batch in behind the rows already shown and leaves the caller's vector empty, ready
    // for the next swap. An empty batch changes nothing, not even the closing row.
    void append(std::vector<KeptFinding>& more)
    {
        if (more.empty())
            return;
        // A closing row on show is taken out first so findings never land after it.
        const bool wasClosing = !m_closing.isEmpty();
        if (wasClosing) {
            // The closing row is always the one just past the findings, row m_findings.size().
            beginRemoveRows({}, int(m_findings.size()), int(m_findings.size()));
            m_closing.clear();
            endRemoveRows();
        }
        // With 3 findings shown and 2 arriving, rows 3 to 4 are announced, before the vector
        // grows, as the model protocol requires.
        beginInsertRows({}, int(m_findings.size()), int(m_findings.size() + more.size()) - 1);
        for (KeptFinding& f : more)
            m_findings.push_back(std::move(f));
        endInsertRows();
        // The moved-from elements are cleared so the caller holds an empty vector again.
        more.clear();
    }

    // The row that closes the list: "No problems found.", why the file could not be read,
    // or how many findings the list leaves out.
    void close(const QString& text)
    {
        // An empty text means no closing row: rowCount() counts one exactly when m_closing is not
        // empty.
        if (text.isEmpty())
            return;
        // The closing row goes after the last finding.
        beginInsertRows({}, int(m_findings.size()), int(m_findings.size()));
        m_closing = text;
        endInsertRows();
    }

    // The findings, plus one row for the closing text when there is one; the flat list has no
    // children.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        if (parent.isValid())
            return 0;
        return int(m_findings.size()) + (m_closing.isEmpty() ? 0 : 1);
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        // Only the display role carries text; every other role gets an empty QVariant.
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return lineAt(index.row());
    }

    // Any row past the findings is the closing row. For a finding, the kept name is put back into
    // a copy of it before its message is made, so text is built only for rows the view asks for.
    QString lineAt(int row) const
    {
        if (size_t(row) >= m_findings.size())
            return m_closing;
        const KeptFinding& kept = m_findings[size_t(row)];
        DatabankCheck::Finding f = kept.finding;
        f.name = kept.name;
        return FrmDatabankCheck::tr("Line %1: %2").arg(numberText(qint64(f.line)), f.message());
    }

private:
    std::vector<KeptFinding> m_findings;
    QString m_closing;
};

} // namespace

// What the check's thread and the window share. The thread writes the findings it keeps
// and its progress; the window takes them on its own timer.
struct FrmDatabankCheck::Job {
    std::atomic<bool> cancel{false};
    std::atomic<int> stage{int(DatabankCheck::Stage::Reading)};
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::mutex lock;
    std::vector<KeptFinding> news; // under lock
    qsizetype kept = 0;            // findings handed to the window so far (the thread's own)
    DatabankCheck::Report report;  // the thread's until it has finished
    bool outOfMemory = false;
    QElapsedTimer clock;
};

FrmDatabankCheck::FrmDatabankCheck(QWidget* parent)
    : QWidget(parent, Qt::Window), m_summary(new QLabel(this)), m_list(new QListView(this)),
      m_progress(new QProgressBar(this)), m_cancel(new QPushButton(tr("Cancel"), this)), m_poll(new QTimer(this))
{
    setObjectName(QStringLiteral("FrmDatabankCheck"));
    setWindowTitle(tr("Databank Check"));
    Look::setBlackGround(this, Look::yellow);
    resize(720, 360);

    m_summary->setObjectName(QStringLiteral("LblCheckSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setFont(Fonts::arial(10));
    Look::setTextColour(m_summary, Look::yellow);

    m_list->setObjectName(QStringLiteral("LstFindings"));
    m_list->setModel(new FindingsModel(m_list));
    m_list->setUniformItemSizes(true);
    m_list->setWordWrap(false);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setFont(Fonts::arial(9, false));
    Look::setTextColour(m_list, Look::yellow);

    m_progress->setObjectName(QStringLiteral("PrgCheck"));
    m_progress->setRange(0, 1000);
    m_progress->setAccessibleName(tr("Progress of the check"));
    m_progress->hide();
    m_cancel->setObjectName(QStringLiteral("CmdCancelCheck"));
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_job)
            m_job->cancel = true;
    });

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addLayout(progressRow);
    layout->addWidget(m_list, 1);

    m_poll->setInterval(50);
    connect(m_poll, &QTimer::timeout, this, &FrmDatabankCheck::takeNews);
    KeyboardUse::apply(this);
}

FrmDatabankCheck::~FrmDatabankCheck()
{
    stop();
}

void FrmDatabankCheck::stop()
{
    if (!m_thread)
        return;
    m_job->cancel = true;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_job.reset();
    m_poll->stop();
}

bool FrmDatabankCheck::isChecking() const
{
    return m_thread != nullptr;
}

void FrmDatabankCheck::check(const QString& path, const QStringList& pictureFolders)
{
    stop();
    auto* model = static_cast<FindingsModel*>(m_list->model());
    model->reset();
    DataText::setText(m_summary, tr("Checking %1…").arg(path));
    m_progress->setValue(0);
    m_progress->hide();
    m_cancel->hide();

    auto job = std::make_shared<Job>();
    m_job = job;
    job->clock.start();
    const QByteArray file = QFile::encodeName(path);
    m_thread = QThread::create([job, file, pictureFolders] {
        const auto keep = [&job](const DatabankCheck::Finding& finding) {
            // Past kShownFindings the finding is only counted by the report. kept is touched only
            // on this thread, so it needs no lock.
            if (job->kept >= kShownFindings)
                return; // counted by the report, not kept
            ++job->kept;
            // The name is copied into a QString of its own and the view cleared, so the kept
            // finding holds no view into the text it was read from.
            KeptFinding k{finding, finding.name.toString()};
            k.finding.name = {};
            // Only the hand-over is locked, and the window swaps the whole vector out under the
            // same lock.
            const std::lock_guard guard(job->lock);
            job->news.push_back(std::move(k));
        };
        // Stores where the check is for the timer to read. Returning false asks the check to stop,
        // which happens once Cancel or stop() sets cancel.
        const auto progress = [&job](DatabankCheck::Stage stage, qint64 done, qint64 total) {
            job->stage = int(stage);
            job->total = total;
            job->done = done;
            return !job->cancel;
        };
        // Running out of memory ends only this check. done() reads the flag, and the exception
        // never leaves the thread.
        try {
            job->report = DatabankCheck::checkFile(file, pictureFolders, keep, progress);
        } catch (const std::bad_alloc&) {
            job->outOfMemory = true;
        }
    });
    // The slot runs on the window's thread. A thread left from an earlier check finds m_job
    // pointing at another job and does nothing.
    connect(m_thread, &QThread::finished, this, [this, job] {
        if (job == m_job)
            done();
    });
    m_thread->start();
    // Polling starts with the thread, because findings and progress reach the window only through
    // takeNews().
    m_poll->start();
}

void FrmDatabankCheck::takeNews()
{
    if (!m_job)
        return;
    std::vector<KeptFinding> news;
    {
        const std::lock_guard guard(m_job->lock);
        // The swap holds the lock for a constant time, however many findings wait; they go into
        // the model after the lock is let go.
        news.swap(m_job->news);
    }
    static_cast<FindingsModel*>(m_list->model())->append(news);
    // Only a check that goes on for a while shows its progress: a small file is done
    // before a bar could be read.
    if (m_job->clock.elapsed() >= 500 && m_progress->isHidden()) {
        m_progress->show();
        m_cancel->show();
    }
    const qint64 total = m_job->total;
    // total is 0 until the check first reports, and until then the bar is left where it is.
    if (total > 0) {
        // Reading is the first half of the bar, checking the second.
        const int half = int(500 * std::min<qint64>(m_job->done, total) / total);
        m_progress->setValue(m_job->stage == int(DatabankCheck::Stage::Reading) ? half : 500 + half);
    }
}

void FrmDatabankCheck::done()
{
    // Takes the findings sent after the last timer tick, so none is lost at the end.
    takeNews();
    // This copy keeps the job alive after m_job.reset() below, so its report can still be read.
    const std::shared_ptr<Job> job = m_job;
    // The thread is waited for before the QThread object is deleted, because a QThread may not be
    // deleted while it still runs.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_job.reset();
    m_poll->stop();
    m_progress->hide();
    m_cancel->hide();

    auto* model = static_cast<FindingsModel*>(m_list->model());
    const DatabankCheck::Report& report = job->report;
    // Out of memory, cancelled, unreadable and finished are told apart in that order. A cancelled
    // check adds no closing row and keeps the findings shown so far.
    if (job->outOfMemory) {
        DataText::setText(m_summary, QString());
        model->close(tr("There is not enough memory to check the file."));
    } else if (report.cancelled) {
        DataText::setText(m_summary, tr("%1: check cancelled").arg(report.file));
    } else if (!report.readable) {
        DataText::setText(m_summary, report.file);
        model->close(tr("The file could not be read: %1").arg(report.error));
    } else {
        DataText::setText(m_summary, report.summary());
        if (report.findingCount == 0)
            model->close(tr("No problems found."));
        else if (report.findingCount > kShownFindings)
            model->close(tr("… and %1 more: tandemix --check lists every finding.")
                             .arg(numberText(qint64(report.findingCount - kShownFindings))));
    }
    // After a finished check with findings, the list goes back to its first finding.
    if (job->report.findingCount > 0 && !report.cancelled)
        m_list->scrollToTop();
    // Emitted once the summary and list are final, so a receiver can read shownLines().
    emit finished();
}

// Reads through the model's data(), so the lines match what the list displays, the closing row
// included.
QStringList FrmDatabankCheck::shownLines() const
{
    QStringList out;
    const QAbstractItemModel* model = m_list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data().toString();
    return out;
}
