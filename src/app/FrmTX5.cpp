#include "app/FrmTX5.h"

#include "app/FrmAbout.h"
#include "app/frmSplash.h"
#include "batch/FrmBatch.h"
#include "browser/frmTX5Databank.h"
#include "databank/CharsetBuilder.h"
#include "databank/frmSelektor.h"
#include "match/CheatConsole.h"
#include "platform/Announcer.h"
#include "platform/AppInfo.h"
#include "platform/DroppedFile.h"
#include "platform/Look.h"
#include "platform/NumberText.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "stats/FrmStatistics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace
{

// Keys that type into the cheat console: Backspace and the printing characters, a blank too.
bool typesIntoConsole(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace)
        return true;
    const QString text = key.text();
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

} // namespace

FrmTX5::FrmTX5(const Services& services, QWidget* parent)
    : QWidget(parent), m_services(services),
      m_cheat(std::make_unique<CheatConsole>(m_engine.cheatFlags(), CheatConsole::settingsPasscode())), m_view(this),
      m_files(services, m_engine, m_view), m_cardMenu(services, this)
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
    delete m_selector.data();
}

void FrmTX5::connectControls()
{
    connect(m_view.cmdSelectChars, &QPushButton::clicked, this, &FrmTX5::CmdSelectChars_Click);
    connect(m_view.cmdDatabank, &QPushButton::clicked, this, &FrmTX5::CmdDatabank_Click);
    connect(m_view.cmdBatch, &QPushButton::clicked, this, &FrmTX5::CmdBatch_Click);
    connect(m_view.cmdShowStat, &QPushButton::clicked, this, &FrmTX5::CmdShowStat_Click);
    connect(m_view.cmdAbout, &QPushButton::clicked, this, &FrmTX5::CmdAbout_Click);
    connect(m_view.generate, &QPushButton::clicked, this, &FrmTX5::Generate_Click);
    connect(m_view.chkWrite, &QPushButton::toggled, this, &FrmTX5::ChkWrite_Click);
    connect(m_view.cmdClear, &QPushButton::clicked, this, &FrmTX5::CmdClear_Click);
    connect(m_view.cmdCheatEnable, &QPushButton::clicked, this, &FrmTX5::CmdCheatEnable_Click);
    connect(m_view.cmdDump, &QPushButton::clicked, this, &FrmTX5::CmdDump_Click);
    // The window sees typed keys before its controls do, and takes the clicks on its labels
    // and the history list: the filter sits on this window and its own controls only, not on
    // the card's menu, a window of its own whose keys are the menu's.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        if (!child->isWindow())
            child->installEventFilter(this);
    }
}

void FrmTX5::Form_Load()
{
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
    CmdSelectChars_Click();
    selector()->loadDatabank(path);
}

void FrmTX5::MakeLists()
{
    const frmSelektor* s = selector();
    MakeLists(s->charset(0), s->charset(1));
}

void FrmTX5::MakeLists(const Charset& charset1, const Charset& charset2)
{
    const auto outcome = m_engine.takeCharsets(charset1, charset2);
    for (int side = 0; side < 2; ++side) {
        const QString text = tr("Number of Set %1 characters: %2")
                                 .arg(QString::number(side + 1), numberText(m_engine.charset(side).size()));
        m_view.lblChar[side]->setText(text);
        m_view.lblCharShadow[side]->setText(text);
    }
    const bool ready = m_engine.ready();
    for (QPushButton* b : {m_view.generate, m_view.cmdBatch, m_view.cmdShowStat})
        b->setEnabled(ready);
    setStatus(CharsetCheck::statusText(outcome));
}

void FrmTX5::Generate_Click()
{
    if (!m_engine.ready() || !m_services.random)
        return;
    const MatchOutcome m = m_engine.generate(*m_services.random);
    m_view.showMatch(m, m_services.pictures);
    m_cardMenu.matchShown(m);
    m_view.setStatus(m.status);
    m_lastMatch = m;
    if (!m_batchRunning)
        announceMatch(m);
    m_view.lblHistoryStat->setText(tr("History!! -- Item Count: %1").arg(numberText(m_engine.session().matchCount())));
    // Painted when the match returns to the event loop (the batch loop yields after every
    // match): a synchronous repaint here would cost more than the rest of the match.
    m_view.lblHistoryStat->update();
    m_view.chkWrite->setEnabled(true);
}

void FrmTX5::announceMatch(const MatchOutcome& match)
{
    QString text = spokenMatch(match);
    if (!match.status.trimmed().isEmpty())
        text += u' ' + match.status;
    m_view.announcer->announce(text);
}

void FrmTX5::LblChar_DblClick(int side)
{
    if (!m_view.generate->isEnabled())
        return;
    const qsizetype pick = m_engine.pick(side);
    if (pick < 0 || pick >= m_engine.charset(side).size())
        return;
    selector()->showDrawnCharacter(side, pick, m_engine.name(side, pick), m_engine.line(side, pick));
}

void FrmTX5::showCheatConsole(bool announce)
{
    if (announce)
        setStatus(m_cheat->statusText());
    else
        m_view.setStatus(m_cheat->statusText());
    m_view.lblStatus3->setText(m_cheat->heading());
    m_view.cmdCheatEnable->setVisible(m_cheat->submitVisible());
    setDumpVisible(m_cheat->dumpVisible());
}

void FrmTX5::setDumpVisible(bool visible)
{
    m_view.cmdDump->setVisible(visible);
    setFixedSize(width(), visible ? MainView::kHeightWithDump : MainView::kSize.height());
}

void FrmTX5::LblStatus_Click()
{
    if (m_cheat->click())
        showCheatConsole();
}

void FrmTX5::Form_KeyPress(QChar key)
{
    if (m_cheat->key(key))
        showCheatConsole(false);
}

void FrmTX5::CmdCheatEnable_Click()
{
    if (m_cheat->submit())
        showCheatConsole();
}

void FrmTX5::showClosingHint()
{
    if (!m_services.random || !m_services.prompter)
        return;
    if (const auto hint = m_cheat->closingHint(m_services.random->next()))
        m_services.prompter->message(AppInfo::title(), *hint, Prompter::Icon::Information);
}

void FrmTX5::CmdDatabank_Click()
{
    openDatabankBrowser(m_databank.LstStor(), m_services, this, [this](const QString& text) { setStatus(text); });
}

void FrmTX5::CmdBatch_Click()
{
    if (!m_batch)
        m_batch = new FrmBatch(*this, this);
    m_batch->exec();
}

void FrmTX5::batchStarted()
{
    m_batchRunning = true;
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
    if (!m_selector) {
        m_selector = new frmSelektor(m_services, m_databank);
        connect(m_selector, &frmSelektor::charsetsChosen, this, [this] { MakeLists(); });
        connect(m_selector, &frmSelektor::databankLoaded, this, [this] { m_view.cmdDatabank->setEnabled(true); });
    }
    return m_selector;
}

frmSelektor* FrmTX5::existingSelector() const
{
    return m_selector;
}

void FrmTX5::setStatus(const QString& text)
{
    m_view.setStatus(text);
    m_view.announcer->announce(text);
}

QString FrmTX5::status() const
{
    return m_view.lblStatus->text();
}

void FrmTX5::unloadChildWindows()
{
    if (m_selector) {
        m_selector->hide();
        m_selector->closeBio();
        delete m_selector.data();
    }
    if (m_batch)
        m_batch->close();
    // The statistics window is modal and so already closed.
    frmSplash::unloadIfLoaded();
}

void FrmTX5::closeEvent(QCloseEvent* event)
{
    showClosingHint();
    unloadChildWindows();
    event->accept();
}

void FrmTX5::activateByKey(QObject* watched, int key)
{
    // Enter does on the portraits, the status display and the history what a click or
    // double-click does on the names, the status display and the history; the console types
    // nothing for it.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (watched == m_view.imgChar[0])
        LblChar_DblClick(0);
    else if (watched == m_view.imgChar[1])
        LblChar_DblClick(1);
    else if (watched == m_view.lblStatus)
        LblStatus_Click();
    else if (watched == m_view.lstHistory && m_view.lstHistory->currentIndex().isValid()) {
        // The line under the keyboard's cursor, which Tab into the list does not select.
        m_view.lstHistory->selectionModel()->select(m_view.lstHistory->currentIndex(),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        LstHistory_DblClick();
    }
}

bool FrmTX5::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (watched == m_view.lblChar[0])
            LblChar_DblClick(0);
        else if (watched == m_view.lblChar[1])
            LblChar_DblClick(1);
        else if (watched == m_view.lstHistory->viewport())
            LstHistory_DblClick();
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_view.lblStatus && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            LblStatus_Click();
        break;
    case QEvent::KeyPress: {
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || target->window() != this)
            break;
        // A key the focused control leaves alone travels on to its parents; take it once,
        // where it arrives first.
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != target && target->isAncestorOf(focus))
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        activateByKey(watched, key->key());
        if (key->key() == Qt::Key_Backspace) {
            Form_KeyPress(QChar(CheatConsole::kBackspace));
        } else if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            for (QChar c : key->text())
                Form_KeyPress(c);
        }
        // While the console waits for input, what the user types is the console's alone: a
        // blank typed on a focused button must not press it, nor a letter search a list.
        if (m_cheat->state() != CheatConsole::State::Idle && typesIntoConsole(*key))
            return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
