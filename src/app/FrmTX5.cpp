/*
 * Runs the main window: every control lives in the view, whose signals are routed to the slots
 * here, and the engine holds the charsets, draws and history those slots read and change. The
 * selector is made on first need and kept, and so is the batch window; statistics and about
 * windows are made fresh for each opening. batchStarted and batchEnded bracket a batch, holding
 * back announcements of single draws. Closing settles the selector first, then may show a hint and
 * tears the child windows down.
 */
#include "app/FrmTX5.h"

#include "app/FrmAbout.h"
#include "batch/FrmBatch.h"
#include "browser/frmTX5Databank.h"
#include "databank/CharsetBuilder.h"
#include "databank/frmSelektor.h"
#include "match/CheatConsole.h"
#include "platform/AppInfo.h"
#include "platform/DroppedFile.h"
#include "platform/Look.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "stats/FrmStatistics.h"

#include <QCloseEvent>
#include <QContextMenuEvent>

// Members are built in declaration order, so the header must declare the engine before the cheat
// console, and the console before the view that takes it.
FrmTX5::FrmTX5(const Services& services, QWidget* parent)
    : QWidget(parent), m_services(services),
      m_cheat(std::make_unique<CheatConsole>(m_engine.cheatFlags(), CheatConsole::settingsPasscode())),
      m_view(this, *m_cheat), m_historyPanel(services, m_engine, m_view), m_cardMenu(services, this)
{
    setWindowTitle(tr("Tandemix5.2 - The Next Iteration"));
    DroppedFile::openOnDrop(this, [this](const QString& path) { openDatabank(path); });
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(MainView::kSize);
    Look::setBlackGround(this);
    m_view.showHistory(&m_engine.history());
    connectControls();
    Form_Load();
}

FrmTX5::~FrmTX5()
{
    // The selector is deleted by hand here; deleting a null pointer does nothing, so a selector
    // never made needs no check.
    delete m_selector.data();
}

void FrmTX5::connectControls()
{
    connect(&m_view, &MainView::selectCharsClicked, this, &FrmTX5::CmdSelectChars_Click);
    connect(&m_view, &MainView::databankClicked, this, &FrmTX5::CmdDatabank_Click);
    connect(&m_view, &MainView::batchClicked, this, &FrmTX5::CmdBatch_Click);
    connect(&m_view, &MainView::statisticsClicked, this, &FrmTX5::CmdShowStat_Click);
    connect(&m_view, &MainView::aboutClicked, this, &FrmTX5::CmdAbout_Click);
    connect(&m_view, &MainView::generateClicked, this, &FrmTX5::Generate_Click);
    connect(&m_view, &MainView::writeHistoryClicked, this, &FrmTX5::ChkWrite_Click);
    connect(&m_view, &MainView::clearClicked, this, &FrmTX5::CmdClear_Click);
    connect(&m_view, &MainView::cheatSubmitClicked, this, &FrmTX5::CmdCheatEnable_Click);
    connect(&m_view, &MainView::dumpClicked, this, &FrmTX5::CmdDump_Click);
    connect(&m_view, &MainView::characterActivated, this, &FrmTX5::LblChar_DblClick);
    connect(&m_view, &MainView::statusActivated, this, &FrmTX5::LblStatus_Click);
    connect(&m_view, &MainView::historyLineActivated, this, &FrmTX5::LstHistory_DblClick);
    connect(&m_view, &MainView::keyTyped, this, &FrmTX5::Form_KeyPress);
}

void FrmTX5::Form_Load()
{
    // Without a random source nothing is seeded, and drawing and the closing hint also stay off.
    if (m_services.random)
        m_services.random->seedSession();
}

void FrmTX5::CmdSelectChars_Click()
{
    frmSelektor* s = selector();
    s->show();
    s->raise();
    s->activateWindow();
    setStatus(tr("Select Charsets..."));
}

void FrmTX5::openDatabank(const QString& path)
{
    // Shows the selector first, creating it if needed, so the databank loads into a visible
    // window.
    CmdSelectChars_Click();
    selector()->loadDatabank(path);
}

void FrmTX5::MakeLists()
{
    const frmSelektor* s = selector();
    // Reads both charsets as the selector holds them now; this runs each time the selector reports
    // a choice.
    MakeLists(s->charset(CharsetSide::One), s->charset(CharsetSide::Two));
}

void FrmTX5::MakeLists(const Charset& charset1, const Charset& charset2)
{
    const auto outcome = m_engine.takeCharsets(charset1, charset2);
    // Sizes come from the engine, not the arguments, so the view shows what the engine kept.
    m_view.showCharsetSizes(m_engine.charset(CharsetSide::One).size(), m_engine.charset(CharsetSide::Two).size());
    m_view.enableMatchActions(m_engine.ready());
    setStatus(CharsetCheck::statusText(outcome));
}

void FrmTX5::Generate_Click()
{
    // Does nothing until both charsets are ready and a random source exists.
    if (!m_engine.ready() || !m_services.random)
        return;
    const MatchOutcome m = m_engine.generate(*m_services.random);
    m_view.showMatch(m, m_services.pictures);
    m_cardMenu.matchShown(m);
    m_view.setStatus(m.status);
    // The last match is kept so that, when a batch ends, only its final draw is announced.
    m_lastMatch = m;
    if (!m_batchRunning)
        announceMatch(m);
    m_view.showHistoryCount(m_engine.session().matchCount());
    m_view.enableHistoryWrite(true);
}

void FrmTX5::announceMatch(const MatchOutcome& match)
{
    // The status is added after a space only when it holds more than whitespace.
    QString text = spokenMatch(match);
    if (!match.status.trimmed().isEmpty())
        text += u' ' + match.status;
    m_view.announce(text);
}

void FrmTX5::LblChar_DblClick(CharsetSide side)
{
    if (!m_view.matchActionsEnabled())
        return;
    const qsizetype pick = m_engine.pick(side);
    // A pick below zero or past the charset's end opens nothing.
    if (pick < 0 || pick >= m_engine.charset(side).size())
        return;
    selector()->showDrawnCharacter(side, pick, m_engine.name(side, pick), m_engine.line(side, pick));
}

void FrmTX5::LblStatus_Click()
{
    if (m_cheat->click())
        m_view.showConsole(true);
}

void FrmTX5::Form_KeyPress(QChar key)
{
    if (m_cheat->key(key))
        m_view.showConsole(false);
}

void FrmTX5::CmdCheatEnable_Click()
{
    if (m_cheat->submit())
        m_view.showConsole(true);
}

void FrmTX5::showClosingHint()
{
    if (!m_services.random || !m_services.prompter)
        return;
    // Each close uses one number from the random source; the console decides from it whether a
    // hint shows.
    if (const auto hint = m_cheat->closingHint(m_services.random->next()))
        m_services.prompter->message(AppInfo::title(), *hint, Prompter::Icon::Information);
}

void FrmTX5::CmdDatabank_Click()
{
    openDatabankBrowser(m_databank.LstStor(), m_services, this, [this](const QString& text) { setStatus(text); });
}

void FrmTX5::CmdBatch_Click()
{
    // Made once with this window as owner and reused; exec shows it modally.
    if (!m_batch)
        m_batch = new FrmBatch(*this, this);
    m_batch->exec();
}

void FrmTX5::batchStarted()
{
    m_batchRunning = true;
    // Forgets any earlier match, so batchEnded announces only a match drawn during the batch, if
    // there is one.
    m_lastMatch.reset();
    m_view.setNamesVisible(false);
}

void FrmTX5::batchEnded()
{
    m_batchRunning = false;
    m_view.setNamesVisible(true);
    if (m_lastMatch)
        announceMatch(*m_lastMatch);
}

void FrmTX5::CmdShowStat_Click()
{
    // A fresh window each time: it reads the table as it stands now.
    FrmStatistics statistics(
        m_services, [this] { return m_engine.statTable(); }, [this] { return m_engine.drawTally(); }, this);
    statistics.exec();
}

void FrmTX5::CmdAbout_Click()
{
    // No random source means no seed, which the about window shows as a scripted draw.
    FrmAbout about(this, m_services.random ? m_services.random->seed() : std::nullopt);
    about.exec();
}

void FrmTX5::contextMenuEvent(QContextMenuEvent* event)
{
    // Right-clicks on the labels, pictures and buttons arrive here too: none has a menu.
    // The Menu key opens it over the window, not wherever the mouse happens to be.
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    m_cardMenu.popup(byKey ? mapToGlobal(rect().center()) : event->globalPos());
    event->accept();
}

frmSelektor* FrmTX5::selector()
{
    // Created on first use; its two connections are made once, here, along with it.
    if (!m_selector) {
        m_selector = new frmSelektor(m_services, m_databank);
        connect(m_selector, &frmSelektor::charsetsChosen, this, [this] { MakeLists(); });
        connect(m_selector, &frmSelektor::databankLoaded, this, [this] { m_view.enableDatabank(); });
    }
    return m_selector;
}

frmSelektor* FrmTX5::existingSelector() const
{
    // Unlike selector(), it never creates one, so the result is null when none has been made.
    return m_selector;
}

void FrmTX5::setStatus(const QString& text)
{
    m_view.setStatus(text);
    m_view.announce(text);
}

QString FrmTX5::status() const
{
    return m_view.status();
}

void FrmTX5::unloadChildWindows()
{
    if (m_selector) {
        m_selector->hide();
        // The biography is closed before the selector is deleted.
        m_selector->closeBio();
        delete m_selector.data();
    }
    if (m_batch)
        m_batch->close();
    // The statistics window is modal and so already closed; the splash is the program's.
    emit unloaded();
}

void FrmTX5::closeEvent(QCloseEvent* event)
{
    // A databank being edited is settled first; Cancel there keeps the program open.
    if (m_selector && !m_selector->mayClose()) {
        event->ignore();
        return;
    }
    showClosingHint();
    unloadChildWindows();
    event->accept();
}
