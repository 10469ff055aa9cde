#pragma once

#include "app/HistoryPanel.h"
#include "app/MainView.h"
#include "app/MatchCardMenu.h"
#include "batch/MatchRunner.h"
#include "databank/Databank.h"
#include "match/MatchEngine.h"
#include "platform/Services.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class CheatConsole;
class frmSelektor;
class FrmBatch;
class QContextMenuEvent;
struct Charset;

// The main window: it creates and opens every other window (Program makes it, after the
// splash). The session itself (charsets, table, history, best and worst, cheat flags) is
// the MatchEngine's; this window shows what the engine decides through its MainView and
// forwards what the user does there to the engine.
class FrmTX5 : public QWidget, public MatchRunner
{
    Q_OBJECT

public:
    explicit FrmTX5(const Services& services, QWidget* parent = nullptr);
    ~FrmTX5() override;

    // The load step: seeds the random source, starts a fresh session.
    void Form_Load();
    // Opens the selector with the databank loaded as Load CharDB... loads it (the command
    // line's FILE, or a file dropped on the window).
    void openDatabank(const QString& path);
    // Takes the selector's charsets over (called when the selector's OK is pressed).
    void MakeLists();
    void MakeLists(const Charset& charset1, const Charset& charset2);
    // One complete match: the engine draws it, the window shows it.
    void Generate_Click();

    // The session as it stands, to read.
    const MatchEngine& engine() const { return m_engine; }
    // Switches one cheat flag as the console's codes do, without typing them (tests, the
    // screenshot tool).
    void setCheatFlag(CheatFlag flag, bool on = true) { m_engine.cheatFlags().set(flag, on); }

    // The selector, created on first use.
    frmSelektor* selector();
    frmSelektor* existingSelector() const;
    const Services& services() const { return m_services; }

    // LblStatus and its shadow LblStatus2 together.
    void setStatus(const QString& text);
    QString status() const;
    // The digit picture id each of Img1, Img2, Img3 shows (k = 0..2).
    int shownDigit(int k) const { return m_view.shownDigit(k); }
    // The file each character picture was last loaded from.
    QString characterPicture(CharsetSide side) const { return m_view.picturePath(side); }

    const CheatConsole& cheatConsole() const { return *m_cheat; }

    // The context menu (right-click anywhere, or the Menu key): the last match as a card.
    MatchCardMenu& cardMenu() { return m_cardMenu; }

signals:
    // The window closes, its child windows with it.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // What the batch window drives.
    void generateOne() override { Generate_Click(); }
    void batchStarted() override;
    void batchEnded() override;

private:
    // What the user's clicks and keys do, each from its control.
    void CmdSelectChars_Click();
    // Double-click on LblChar1 or LblChar2: the drawn character's bio.
    void LblChar_DblClick(CharsetSide side);

    // The cheat console behind the status display.
    void LblStatus_Click();
    // One typed character (CheatConsole::kBackspace for Backspace).
    void Form_KeyPress(QChar key);
    void CmdCheatEnable_Click();

    // The history and table files, and the history's own actions.
    void ChkWrite_Click() { m_historyPanel.ChkWrite_Click(); }
    void CmdDump_Click() { m_historyPanel.CmdDump_Click(); }
    void CmdClear_Click() { m_historyPanel.CmdClear_Click(); }
    void LstHistory_DblClick(int row) { m_historyPanel.LstHistory_DblClick(row); }

    void CmdDatabank_Click();
    void CmdBatch_Click();
    void CmdShowStat_Click();
    void CmdAbout_Click();

    void connectControls();
    // Says a match to a screen reader: both names, the percentage, then the status.
    void announceMatch(const MatchOutcome& match);
    void showClosingHint();
    // Closes the windows that live beside this one, in their order.
    void unloadChildWindows();

    Services m_services;
    // The loaded databank: the selector loads into it, the browser reads it.
    Databank m_databank;
    MatchEngine m_engine;
    std::unique_ptr<CheatConsole> m_cheat;
    MainView m_view;
    HistoryPanel m_historyPanel;
    MatchCardMenu m_cardMenu;
    QPointer<frmSelektor> m_selector;
    QPointer<FrmBatch> m_batch; // hidden between runs, kept with its last count
    // A batch run says only its last match, at its end.
    bool m_batchRunning = false;
    std::optional<MatchOutcome> m_lastMatch;
};
