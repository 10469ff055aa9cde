#include "databank/FrmDatabankCheck.h"

#include "platform/DataText.h"
#include "platform/Fonts.h"
#include "platform/Look.h"
#include "platform/NumberText.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace
{

// The findings as rows, each made into text only when the list shows it: a databank of a
// million characters without pictures is a million rows.
class FindingsModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setReport(const DatabankCheck::Report& report)
    {
        beginResetModel();
        m_report = report;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        if (parent.isValid())
            return 0;
        if (!m_report.readable || m_report.findings.empty())
            return 1;
        return int(std::min<size_t>(m_report.findings.size(), size_t(std::numeric_limits<int>::max())));
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return lineAt(index.row());
    }

    QString lineAt(int row) const
    {
        if (!m_report.readable)
            return QStringLiteral("The file could not be read: ") + m_report.error;
        if (m_report.findings.empty())
            return QStringLiteral("No problems found.");
        const DatabankCheck::Finding& f = m_report.findings.at(size_t(row));
        return QStringLiteral("Line ") + numberText(qint64(f.line)) + QStringLiteral(": ") + f.message();
    }

private:
    DatabankCheck::Report m_report;
};

} // namespace

FrmDatabankCheck::FrmDatabankCheck(QWidget* parent)
    : QWidget(parent, Qt::Window), m_summary(new QLabel(this)), m_list(new QListView(this))
{
    setObjectName(QStringLiteral("FrmDatabankCheck"));
    setWindowTitle(QStringLiteral("Databank Check"));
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

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
}

void FrmDatabankCheck::showReport(const DatabankCheck::Report& report)
{
    DataText::setText(m_summary, report.readable ? report.summary() : report.file);
    static_cast<FindingsModel*>(m_list->model())->setReport(report);
    m_list->scrollToTop();
}

QStringList FrmDatabankCheck::shownLines() const
{
    QStringList out;
    const QAbstractItemModel* model = m_list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data().toString();
    return out;
}
