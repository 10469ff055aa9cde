/*
 * Handles the session's file and history buttons on the main view: writing the match history or
 * dumping the stat table to a text file, clearing the history, and showing one history line. Both
 * saves ask for a path through one shared save prompt, m_cdbSaveOut. Its default name is
 * tandemix5.out, and its folder comes from the picture store's databank folder when there is a
 * store. A failed save is reported with a warning message; a cancelled prompt is silent.
 */
#include "app/SessionFiles.h"

#include "app/MainView.h"
#include "match/HistoryWriter.h"
#include "match/MatchEngine.h"
#include "match/StatTableDump.h"
#include "platform/AppInfo.h"
#include "platform/PictureStore.h"
#include "platform/TextWriter.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

SessionFiles::SessionFiles(const Services& services, MatchEngine& engine, MainView& view)
    : m_services(services), m_engine(engine), m_view(view),
      m_cdbSaveOut(services.prompter,
                   {QCoreApplication::translate("SessionFiles", "Save CharTable"),
                    {},
                    QStringLiteral("tandemix5.out"),
                    {},
                    QStringLiteral("out")},
                   [pictures = services.pictures] { return pictures ? pictures->databankFolder() : QString(); })
{
}

void SessionFiles::ChkWrite_Click()
{
    // This acts only when the box is ticked. The box is always unticked again below, whether the
    // save ran, failed or was cancelled.
    if (!m_view.chkWrite->isChecked())
        return;
    SaveResult saved;
    saved.ok = true; // a cancel is no failure
    if (const auto path = m_cdbSaveOut.ask()) {
        const auto progress = [this](const HistoryWriter::Progress& p) {
            m_view.showPercent(p.text);
            // The label is repainted at once because the whole write runs inside this call without
            // returning to the event loop, so an ordinary update would show only at the end.
            m_view.lblPercent->repaint();
            m_view.shpProgBar->resize(p.barWidth, m_view.shpProgBar->height());
        };
        // Whole names in the file; each line is made only as it is written.
        const HistoryModel& history = m_engine.history();
        const HistoryWriter::Lines lines{history.size(), [&history](qsizetype i) { return history.line(i); }};
        saved = saveText(*path, history.encoding(),
                         [&](TextWriter& writer) { HistoryWriter::write(writer, lines, progress); });
    }
    m_view.chkWrite->setChecked(false);
    m_view.showPercent(HistoryWriter::finishedText(saved.ok));
    m_view.shpProgBar->resize(HistoryWriter::kRestBarWidth, m_view.shpProgBar->height());
    if (!saved.ok)
        m_services.prompter->message(AppInfo::title(), saved.message, Prompter::Icon::Warning);
}

void SessionFiles::CmdDump_Click()
{
    const auto path = m_cdbSaveOut.ask();
    if (!path)
        return;
    const StatTable& table = m_engine.statTable();
    const SaveResult saved =
        saveText(*path, table.fileEncoding(), [&table](TextWriter& writer) { StatTableDump::write(writer, table); });
    if (!saved.ok)
        m_services.prompter->message(AppInfo::title(), saved.message, Prompter::Icon::Warning);
}

void SessionFiles::CmdClear_Click()
{
    m_view.publishHistory();
    m_engine.clearHistory();
    m_view.lblHistoryStat->setText(QCoreApplication::translate("SessionFiles", "History!! -- Currently Empty"));
    m_view.chkWrite->setEnabled(false);
}

void SessionFiles::LstHistory_DblClick()
{
    m_view.publishHistory();
    QString line;
    const QModelIndexList rows = m_view.lstHistory->selectionModel()->selectedRows();
    // The row is checked against the history size, so an empty selection or a row past the end
    // gives an empty line, and the message box still appears with no text.
    if (!rows.isEmpty() && rows.first().row() < m_engine.history().size())
        line = m_engine.history().shownLine(rows.first().row());
    if (m_services.prompter)
        m_services.prompter->message(AppInfo::title(), line, Prompter::Icon::None);
}
