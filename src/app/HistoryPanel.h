#pragma once

#include "platform/SaveDialog.h"
#include "platform/Services.h"

class MainView;
class MatchEngine;

// What the main window's history panel does, through the view: the history writer behind
// ChkWrite with its progress display, the statTable dump behind CmdDump (both through one
// save dialog, CdbSaveOut, that proposes the name chosen last), clearing the history and
// showing one of its lines.
class HistoryPanel
{
public:
    HistoryPanel(const Services& services, MatchEngine& engine, MainView& view);

    void ChkWrite_Click();
    void CmdDump_Click();
    void CmdClear_Click();
    // Shows one line of the history (row in the list; -1 shows an empty message).
    void LstHistory_DblClick(int row);

private:
    Services m_services;
    MatchEngine& m_engine;
    MainView& m_view;
    SaveDialog m_cdbSaveOut;
};
