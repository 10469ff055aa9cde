/*
 * Carries out the main window's history actions: writing the engine's history to a file, dumping
 * its statistics table, clearing the history and showing one of its lines. The write and the dump
 * ask for their file through one shared save dialog and write it with saveText, each in its own
 * model's encoding. Progress, end texts and counts go to the MainView. A failed save is reported
 * through the prompter as a warning.
 */
#include "app/HistoryPanel.h"

#include "app/MainView.h"
#include "match/HistoryWriter.h"
#include "match/MatchEngine.h"
#include "match/StatTableDump.h"
#include "platform/AppInfo.h"
#include "platform/PictureStore.h"
#include "platform/TextWriter.h"

#include <QCoreApplication>

// The dialog proposes "tandemix5.out" with extension "out". Its folder comes from a callable
// holding a copy of the picture store pointer: the databank folder, or an empty string when
// services has no picture store.
HistoryPanel::HistoryPanel(const Services& services, MatchEngine& engine, MainView& view)
    : m_services(services), m_engine(engine), m_view(view),
      m_cdbSaveOut(services.prompter,
                   {QCoreApplication::translate("HistoryPanel", "Save CharTable"),
                    {},
                    QStringLiteral("tandemix5.out"),
                    {},
                    QStringLiteral("out")},
                   [pictures = services.pictures] { return pictures ? pictures->databankFolder() : QString(); })
{
}

void HistoryPanel::ChkWrite_Click()
{
    SaveResult saved;
    saved.ok = true; // a cancel is no failure
    // A cancelled dialog writes nothing but still reaches the end display below, so ChkWrite is
    // unchecked either way.
    if (const auto path = m_cdbSaveOut.ask()) {
        // Called as the writer advances, so the percentage text and the bar width follow the
        // write.
        const auto progress = [this](const HistoryWriter::Progress& p) {
            m_view.showWriteProgress(p.text, p.barWidth);
        };
        // Whole names in the file; each line is made only as it is written.
        const HistoryModel& history = m_engine.history();
        // The lambda holds history by reference; that is sound here because the body is consumed
        // within this block.
        const HistoryWriter::Lines lines{history.size(), [&history](qsizetype i) { return history.line(i); }};
        saved = saveText(*path, history.encoding(), HistoryWriter::body(lines, progress));
    }
    // Runs after success, failure and cancel alike; showWriteEnded unchecks the checkable ChkWrite
    // so the next click toggles it on again.
    m_view.showWriteEnded(HistoryWriter::finishedText(saved.ok), HistoryWriter::kRestBarWidth);
    if (!saved.ok)
        m_services.prompter->message(AppInfo::title(), saved.message, Prompter::Icon::Warning);
}

void HistoryPanel::CmdDump_Click()
{
    // A cancel returns at once: no file, no message.
    const auto path = m_cdbSaveOut.ask();
    if (!path)
        return;
    const StatTable& table = m_engine.statTable();
    const SaveResult saved = saveText(*path, table.fileEncoding(), StatTableDump::body(table));
    if (!saved.ok)
        m_services.prompter->message(AppInfo::title(), saved.message, Prompter::Icon::Warning);
}

void HistoryPanel::CmdClear_Click()
{
    // Flushes the lines the list still holds back and stops its pending timer before the engine
    // empties the history.
    m_view.publishHistory();
    m_engine.clearHistory();
    m_view.showHistoryCleared();
    // With nothing left to write, ChkWrite stays off until something enables it again.
    m_view.enableHistoryWrite(false);
}

void HistoryPanel::LstHistory_DblClick(int row)
{
    QString line;
    // Any row outside 0..size-1, not only -1, leaves the line empty.
    if (row >= 0 && row < m_engine.history().size())
        line = m_engine.history().shownLine(row);
    // Without a prompter nothing is shown.
    if (m_services.prompter)
        m_services.prompter->message(AppInfo::title(), line, Prompter::Icon::None);
}
