/*
 * Builds the statistics window with fixed positions in twips and connects its controls to the
 * handlers. The combo box picks a character, the radio buttons pick the charset, the checkable
 * button starts the CSV export, and both context menus offer the session charts. Every handler
 * reads the snapshot that takeSnapshot stores, not the live table. Form_Load and each charset
 * switch take a fresh snapshot, refill the name list and show a prompt. A pick in the list builds
 * a report from that snapshot, and the export streams the same snapshot to a file while it redraws
 * the progress bar and label.
 */
#include "stats/FrmStatistics.h"

#include "databank/CharacterRecord.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/KeyboardUse.h"
#include "platform/Look.h"
#include "platform/PictureStore.h"
#include "platform/Prompter.h"
#include "platform/ScreenReader.h"
#include "platform/TextWriter.h"
#include "platform/Twips.h"
#include "stats/DrawFairness.h"
#include "stats/FrmSessionCharts.h"
#include "stats/StatCsvExport.h"
#include "stats/StatReport.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringListModel>

namespace
{

using Twips::px;

// The progress frame's left edge and width: the bar fills it at 100%.
constexpr int kBarLeft = 2760;
// The frame, the filled bar and the percent label share this top edge and height; the label sits
// 30 twips below the bar's bottom.
constexpr int kBarTop = 6180;
constexpr int kBarHeight = 330;

} // namespace

// The save dialog's folder callback copies the picture store into its capture, so it does not
// refer back to the services argument. With no picture store it gives an empty folder.
FrmStatistics::FrmStatistics(const Services& services, std::function<StatTable()> publishedTable,
                             std::function<DrawTally()> drawTally, QWidget* parent)
    : QDialog(parent), m_services(services), m_publishedTable(std::move(publishedTable)),
      m_drawTally(std::move(drawTally)),
      m_cdbSaveOut(services.prompter,
                   {tr("Save CharTable"),
                    tr("Comma Seperated Value (*.csv) | *.csv"),
                    QStringLiteral("sessionStats.csv"),
                    {},
                    QStringLiteral("out")},
                   [pictures = services.pictures] { return pictures ? pictures->databankFolder() : QString(); })
{
    setWindowTitle(tr("Session Statistics!"));
    // buildControls must run first, because Form_Load fills m_names and m_txtStats, which
    // buildControls creates.
    buildControls();
    Form_Load();
}

FrmStatistics::~FrmStatistics() = default;

void FrmStatistics::buildControls()
{
    setFixedSize(px(7320), px(7080));
    Look::setBlackGround(this, Look::red, Look::redButtonGround);
    Look::setHighlight(this, Look::darkRed, Look::white);

    auto* heading = new QLabel(tr("Session Statistics!"), this);
    heading->setObjectName(QStringLiteral("LblHeading"));
    heading->setGeometry(Twips::rect(120, 120, 7080, 600));
    heading->setFont(Fonts::arialBlack(20));
    heading->setAlignment(Qt::AlignCenter);

    m_names = new QStringListModel(this);
    m_cmbTesting = new QComboBox(this);
    m_cmbTesting->setObjectName(QStringLiteral("CmbTesting"));
    m_cmbTesting->setGeometry(Twips::rect(240, 960, 4200, 375));
    m_cmbTesting->setFont(Fonts::arial(10));
    m_cmbTesting->setAccessibleName(tr("Character to report on"));
    // The size is fixed, so never measure every name (a charset can hold 32,767 of them).
    m_cmbTesting->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cmbTesting->setMaxVisibleItems(20);
    // With uniform item sizes the popup does not measure each row, which matters when a charset
    // holds thousands of names.
    auto* popup = new QListView(m_cmbTesting);
    popup->setUniformItemSizes(true);
    m_cmbTesting->setView(popup);
    m_cmbTesting->setModel(m_names);
    // The list has no menu of its own: a right-click on it offers the window's.
    m_cmbTesting->setContextMenuPolicy(Qt::NoContextMenu);
    // The blocker in fillList keeps setCurrentIndex(-1) from reaching this handler.
    // CmbTesting_Click ignores -1 in any case.
    connect(m_cmbTesting, &QComboBox::currentIndexChanged, this, [this] { CmbTesting_Click(); });

    auto* frame = new QGroupBox(tr("Organize by...."), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(Twips::rect(4680, 780, 2400, 1140));
    frame->setFont(Fonts::arial(9));
    m_optSet1 = new QRadioButton(tr("Charset 1"), frame);
    m_optSet1->setObjectName(QStringLiteral("OptSet1"));
    m_optSet1->setGeometry(Twips::rect(180, 360, 2040, 300));
    // This runs before the toggled connection exists, so no handler fires here; Form_Load fills
    // Charset 1 itself.
    m_optSet1->setChecked(true);
    m_optSet2 = new QRadioButton(tr("Charset 2"), frame);
    m_optSet2->setObjectName(QStringLiteral("OptSet2"));
    m_optSet2->setGeometry(Twips::rect(180, 720, 2040, 300));
    // A switch emits toggled on both buttons, once off and once on. Only the button that turns on
    // reacts, so each switch takes one snapshot.
    connect(m_optSet1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptSet1_Click();
    });
    connect(m_optSet2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptSet2_Click();
    });

    m_txtStats = new QPlainTextEdit(this);
    m_txtStats->setObjectName(QStringLiteral("TxtStats"));
    m_txtStats->setGeometry(Twips::rect(240, 2160, 6840, 3720));
    m_txtStats->setFont(Fonts::arial(9.75));
    m_txtStats->setReadOnly(true);
    m_txtStats->setAccessibleName(tr("Report"));
    m_txtStats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtStats->setFrameShape(QFrame::Box);

    m_sessionCharts = new QAction(tr("Session Charts..."), this);
    m_sessionCharts->setObjectName(QStringLiteral("MnuSessionCharts"));
    connect(m_sessionCharts, &QAction::triggered, this, [this] { SessionCharts_Click(); });
    // The report keeps its copy and select actions, with the charts below them.
    m_txtStats->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, which createStandardContextMenu expects and
    // which mapToGlobal turns into screen coordinates for the popup.
    connect(m_txtStats, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu* menu = m_txtStats->createStandardContextMenu(pos);
        menu->addSeparator();
        showMenu(m_txtStats->viewport()->mapToGlobal(pos), menu);
    });

    m_chkWrite = new QPushButton(tr("Write to file..."), this);
    m_chkWrite->setObjectName(QStringLiteral("ChkWrite"));
    m_chkWrite->setGeometry(Twips::rect(240, 6120, 2280, 450));
    m_chkWrite->setFont(Fonts::arial(10));
    // Checking the button starts the export through toggled; ChkWrite_Click unchecks it again when
    // it finishes.
    m_chkWrite->setCheckable(true);
    connect(m_chkWrite, &QPushButton::toggled, this, [this] { ChkWrite_Click(); });

    auto* barFrame = new QFrame(this);
    barFrame->setObjectName(QStringLiteral("ShpProgFrame"));
    // The outline spans kBarTwips, the width the bar reaches at 100%.
    barFrame->setGeometry(Twips::rect(kBarLeft, kBarTop, StatCsvExport::kBarTwips, kBarHeight));
    barFrame->setFrameShape(QFrame::Box);
    barFrame->setStyleSheet(QStringLiteral("#ShpProgFrame { border: 1px solid %1; }").arg(Look::red.name()));
    ScreenReader::drawnOnly(barFrame);

    m_shpProgBar = new QFrame(this);
    m_shpProgBar->setObjectName(QStringLiteral("ShpProgBar"));
    // The bar starts 50 twips wide, and the export resizes it to each Progress::barPixels.
    m_shpProgBar->setGeometry(Twips::rect(kBarLeft, kBarTop, 50, kBarHeight));
    Look::setFill(m_shpProgBar, Look::red);
    // A filled box to the eye, the export's progress to a reader.
    ScreenReader::setRole(m_shpProgBar, QAccessible::ProgressBar);
    m_shpProgBar->setAccessibleName(tr("CSV export progress"));

    m_lblPercent = new QLabel(QStringLiteral("   %"), this);
    m_lblPercent->setObjectName(QStringLiteral("LblPercent"));
    m_lblPercent->setGeometry(Twips::rect(kBarLeft, kBarTop + kBarHeight + 30, StatCsvExport::kBarTwips, 300));
    m_lblPercent->setFont(Fonts::terminal(12));
    m_lblPercent->setAlignment(Qt::AlignCenter);
    m_lblPercent->setAutoFillBackground(true);
    KeyboardUse::apply(this);
}

void FrmStatistics::takeSnapshot()
{
    // The table comes first, because the fallback tally is sized from its two charset counts.
    // Without callbacks the snapshot is a default StatTable.
    m_statSnapshot = m_publishedTable ? m_publishedTable() : StatTable();
    m_tallySnapshot = m_drawTally ? m_drawTally() : DrawTally(m_statSnapshot.set1Count(), m_statSnapshot.set2Count());
}

void FrmStatistics::contextMenuEvent(QContextMenuEvent* event)
{
    // The window's own menu is a fresh one that holds only the charts action.
    showMenu(event->globalPos(), new QMenu(this));
}

void FrmStatistics::showMenu(const QPoint& globalPos, QMenu* menu)
{
    // The action belongs to the window, so deleting a menu on close does not delete the shared
    // action.
    menu->addAction(m_sessionCharts);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

FrmSessionCharts* FrmStatistics::SessionCharts_Click()
{
    // The fairness figures come from the current snapshot at each click. open() shows the charts
    // window-modal and returns at once, so the pointer stays valid only until the user closes
    // them.
    auto* charts = new FrmSessionCharts(DrawFairness(m_statSnapshot, m_tallySnapshot), this);
    charts->setAttribute(Qt::WA_DeleteOnClose);
    charts->open();
    return charts;
}

void FrmStatistics::fillList(CharsetSide charset)
{
    // One model reset, however long the charset: nothing is chosen until the user picks.
    const QSignalBlocker blocker(m_cmbTesting);
    // Names cut as every window shows them (short ones are shared, not copied).
    const Charset& names = m_statSnapshot.charset(charset);
    QStringList shown;
    shown.reserve(names.size());
    for (qsizetype k = 0; k < names.size(); ++k)
        shown.append(shownText(names.name(k)));
    // Setting the string list resets the model once, and index -1 leaves nothing chosen until the
    // user picks.
    m_names->setStringList(shown);
    m_cmbTesting->setCurrentIndex(-1);
}

void FrmStatistics::setReportText(const QString& text)
{
    // m_reportText keeps the CR LF text for reportText(). The box gets a copy with LF endings, and
    // its lines are cut only when the whole text is longer than kLongestShownText.
    m_reportText = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The file gets the whole report; the box shows each line cut, as names are shown.
    if (shown.size() > kLongestShownText) {
        QStringList lines = shown.split(u'\n');
        for (QString& line : lines)
            line = shownText(line);
        shown = lines.join(u'\n');
    }
    m_txtStats->setPlainText(shown);
}

void FrmStatistics::Form_Load()
{
    // The snapshot comes before the list, and the list before the prompt, because fillList reads
    // the snapshot.
    takeSnapshot();
    fillList(CharsetSide::One);
    setReportText(tr("Select Your Victim from the box above!\r\n"));
}

void FrmStatistics::CmbTesting_Click()
{
    // List row 0 is character 1, so the index is shifted to the 1-based k that BuildReport
    // expects; -1 builds nothing.
    const int index = m_cmbTesting->currentIndex();
    if (index >= 0)
        BuildReport(qsizetype(index) + 1);
}

void FrmStatistics::OptSet1_Click()
{
    // Each switch retakes the snapshot, so the list and later reports show the table as it stands
    // at that moment.
    takeSnapshot();
    fillList(CharsetSide::One);
    setReportText(tr("Organized by Charset 1"));
}

void FrmStatistics::OptSet2_Click()
{
    takeSnapshot();
    fillList(CharsetSide::Two);
    setReportText(tr("Organized by Charset 2"));
}

void FrmStatistics::BuildReport(qsizetype k)
{
    // The side comes from OptSet2's state, which matches the charset that fillList last loaded, so
    // k points into the right list.
    setReportText(StatReport::build(m_statSnapshot, m_optSet2->isChecked() ? CharsetSide::Two : CharsetSide::One, k));
}

void FrmStatistics::ChkWrite_Click()
{
    // The final setChecked(false) enters this handler again; returning here keeps it from starting
    // a second export.
    if (!m_chkWrite->isChecked())
        return;
    {
        // A cancelled dialog gives no path, and the handler goes straight to unchecking.
        if (const std::optional<QString> path = m_cdbSaveOut.ask()) {
            // repaint() rather than update(), because the export runs inside this handler and no
            // paint event would be handled until it returns.
            const auto showProgress = [this](const StatCsvExport::Progress& p) {
                m_lblPercent->setText(p.label);
                m_lblPercent->repaint();
                m_shpProgBar->resize(p.barPixels, m_shpProgBar->height());
                m_shpProgBar->repaint();
            };
            const StatTable& table = m_statSnapshot;
            // The body keeps a reference to the table. m_statSnapshot is a member, so it outlives
            // this synchronous call.
            const SaveResult result = saveText(*path, table.fileEncoding(), StatCsvExport::body(table, showProgress));
            // Only a failure is reported; a successful save shows nothing.
            if (!result.ok)
                m_services.prompter->message(AppInfo::title(), result.message, Prompter::Icon::Warning);
        }
    }
    // Unchecking re-enters this handler, which then does nothing.
    m_chkWrite->setChecked(false);
}
