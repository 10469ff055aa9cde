#include "app/FrmTX5.h"

#include "app/FrmAbout.h"
#include "app/frmSplash.h"
#include "batch/FrmBatch.h"
#include "browser/frmTX5Databank.h"
#include "databank/CharsetBuilder.h"
#include "databank/frmSelektor.h"
#include "match/CheatConsole.h"
#include "match/HistoryWriter.h"
#include "match/MatchCard.h"
#include "match/StatTableDump.h"
#include "platform/AppInfo.h"
#include "platform/Look.h"
#include "platform/NumberText.h"
#include "platform/PictureStore.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "stats/FrmStatistics.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace
{

// New history lines reach the list within this time; well under what the eye notices.
constexpr int kHistoryDelayMs = 40;

// The source labels: left edge and width per side; one to three lines of text are centred
// on the line y = 114, longer texts keep the top they had.
constexpr int kSourceLeft[2] = {117, 600};
constexpr int kSourceWidth[2] = {164, 193};
constexpr int kSourceCentreY = 114;

} // namespace

FrmTX5::FrmTX5(const Services& services, QWidget* parent)
    : QWidget(parent), m_services(services),
      m_cheat(std::make_unique<CheatConsole>(m_engine.cheatFlags(), CheatConsole::settingsPasscode()))
{
    setWindowTitle(QStringLiteral("Tandemix5.2 - The Next Iteration"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(MainControls::kSize);
    Look::setBlackGround(this);
    for (int id = 1; id <= DigitPicture::kCount; ++id)
        m_digitPictures[id] = QPixmap(QStringLiteral(":/digits/digit%1.png").arg(id));
    m_ui = MainControls::build(this);
    m_ui.lstHistory->setModel(&m_engine.history());
    m_historyTimer = new QTimer(this);
    m_historyTimer->setSingleShot(true);
    m_historyTimer->setInterval(kHistoryDelayMs);
    connect(m_historyTimer, &QTimer::timeout, this, &FrmTX5::publishHistory);
    connectControls();
    buildContextMenu();
    Form_Load();
}

FrmTX5::~FrmTX5()
{
    delete m_selector.data();
}

void FrmTX5::connectControls()
{
    connect(m_ui.cmdSelectChars, &QPushButton::clicked, this, &FrmTX5::CmdSelectChars_Click);
    connect(m_ui.cmdDatabank, &QPushButton::clicked, this, &FrmTX5::CmdDatabank_Click);
    connect(m_ui.cmdBatch, &QPushButton::clicked, this, &FrmTX5::CmdBatch_Click);
    connect(m_ui.cmdShowStat, &QPushButton::clicked, this, &FrmTX5::CmdShowStat_Click);
    connect(m_ui.cmdAbout, &QPushButton::clicked, this, &FrmTX5::CmdAbout_Click);
    connect(m_ui.generate, &QPushButton::clicked, this, &FrmTX5::Generate_Click);
    connect(m_ui.chkWrite, &QPushButton::toggled, this, &FrmTX5::ChkWrite_Click);
    connect(m_ui.cmdClear, &QPushButton::clicked, this, &FrmTX5::CmdClear_Click);
    connect(m_ui.cmdCheatEnable, &QPushButton::clicked, this, &FrmTX5::CmdCheatEnable_Click);
    connect(m_ui.cmdDump, &QPushButton::clicked, this, &FrmTX5::CmdDump_Click);
    // The window sees typed keys before its controls do, and takes the clicks on its labels
    // and the history list: the filter sits on this window and its own controls only.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void FrmTX5::buildContextMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("MnuMain"));
    m_saveCard = m_menu->addAction(QStringLiteral("Save Match Card..."), this, &FrmTX5::SaveMatchCard_Click);
    m_saveCard->setObjectName(QStringLiteral("MnuSaveMatchCard"));
    m_copyCard = m_menu->addAction(QStringLiteral("Copy Match Card"), this, &FrmTX5::CopyMatchCard_Click);
    m_copyCard->setObjectName(QStringLiteral("MnuCopyMatchCard"));
    for (QAction* a : {m_saveCard, m_copyCard})
        a->setEnabled(false);
}

void FrmTX5::Form_Load()
{
    if (m_services.random)
        m_services.random->seedFromClock();
}

void FrmTX5::CmdSelectChars_Click()
{
    frmSelektor* s = selector();
    s->show();
    s->raise();
    s->activateWindow();
    setStatus(QStringLiteral("Select Charsets..."));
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
        const QString text =
            QStringLiteral("Number of Set %1 characters: ").arg(side + 1) + numberText(m_engine.names(side).size());
        m_ui.lblChar[side]->setText(text);
        m_ui.lblCharShadow[side]->setText(text);
    }
    const bool ready = m_engine.ready();
    for (QPushButton* b : {m_ui.generate, m_ui.cmdBatch, m_ui.cmdShowStat})
        b->setEnabled(ready);
    setStatus(CharsetCheck::statusText(outcome));
}

void FrmTX5::Generate_Click()
{
    if (!m_engine.ready() || !m_services.random)
        return;
    const MatchOutcome m = m_engine.generate(*m_services.random);
    m_lastMatch = m;
    m_saveCard->setEnabled(true);
    m_copyCard->setEnabled(true);

    m_ui.lblChar[0]->setText(m.shown1);
    m_ui.lblChar[1]->setText(m.shown2);
    showDigits(m.digitPictures);
    m_ui.lblCharShadow[0]->setText(m.shown1);
    m_ui.lblCharShadow[1]->setText(m.shown2);
    // The list shows new lines a moment later, many at once: in a batch run this keeps an
    // append cheap however long the history has grown.
    if (!m_historyTimer->isActive())
        m_historyTimer->start();
    setStatus(m.status);
    m_ui.lblHistoryStat->setText(QStringLiteral("History!! -- Item Count: ") +
                                 numberText(m_engine.session().matchCount()));
    // Painted when the match returns to the event loop (the batch loop yields after every
    // match): a synchronous repaint here would cost more than the rest of the match.
    m_ui.lblHistoryStat->update();
    m_ui.chkWrite->setEnabled(true);

    m_ui.lblGender[0]->setText(m.gender1);
    setSource(0, m.source1);
    showPicture(0, m.name1);
    showPicture(1, m.name2);
    m_ui.lblGender[1]->setText(m.gender2);
    setSource(1, m.source2);
}

void FrmTX5::showDigits(const std::array<int, 3>& ids)
{
    for (int k = 0; k < 3; ++k) {
        if (m_shownDigits[k] == ids[k])
            continue;
        m_shownDigits[k] = ids[k];
        m_ui.img[k]->setPixmap(m_digitPictures[ids[k]]);
    }
}

void FrmTX5::setSource(int side, const QString& text)
{
    QLabel* label = m_ui.lblSrc[side];
    const int width = kSourceWidth[side];
    label->setText(text);
    // Fit the height to the wrapped text.
    const QFontMetrics fm(label->font());
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    const QRect area(0, 0, width, 1 << 20);
    // The height one wrapped line really takes in this font (lineSpacing() rounds apart).
    const int lineHeight = std::max(1, fm.boundingRect(area, flags, QStringLiteral("X")).height());
    const int height = std::max(fm.boundingRect(area, flags, text).height(), lineHeight);
    const int lines = (height + lineHeight / 2) / lineHeight;
    int top = label->y();
    if (lines <= 3)
        top = kSourceCentreY - height / 2;
    label->setGeometry(kSourceLeft[side], top, width, height);
}

void FrmTX5::showPicture(int element, const QString& name)
{
    if (!m_services.pictures)
        return;
    const PictureStore::Result r = m_services.pictures->pictureFor(name);
    // Any failure other than a missing file keeps the picture of the last match.
    if (r.outcome == PictureStore::Outcome::Failed)
        return;
    QLabel* box = m_ui.imgChar[element];
    if (r.path == m_picturePath[element] && !box->pixmap().isNull())
        return;
    // Stretched to the box once per picture, not at every repaint.
    const QSize size = box->contentsRect().size();
    const QString key = QStringLiteral("FrmTX5:%1x%2:").arg(size.width()).arg(size.height()) + r.path;
    QPixmap shown;
    if (!QPixmapCache::find(key, &shown)) {
        shown = r.pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, shown);
    }
    box->setPixmap(shown);
    m_picturePath[element] = r.path;
}

void FrmTX5::publishHistory()
{
    m_historyTimer->stop();
    HistoryModel& history = m_engine.history();
    if (history.heldBack() == 0)
        return;
    history.publish();
    m_ui.lstHistory->scrollToBottom();
}

void FrmTX5::LblChar_DblClick(int side)
{
    if (!m_ui.generate->isEnabled())
        return;
    const qsizetype pick = m_engine.pick(side);
    const QStringList& names = m_engine.names(side);
    if (pick < 0 || pick >= names.size())
        return;
    selector()->showDrawnCharacter(side, pick, names.at(pick), m_engine.lines(side).value(pick));
}

void FrmTX5::showCheatConsole()
{
    setStatus(m_cheat->statusText());
    m_ui.lblStatus3->setText(m_cheat->heading());
    m_ui.cmdCheatEnable->setVisible(m_cheat->submitVisible());
    setDumpVisible(m_cheat->dumpVisible());
}

void FrmTX5::setDumpVisible(bool visible)
{
    m_ui.cmdDump->setVisible(visible);
    setFixedSize(width(), visible ? MainControls::kHeightWithDump : MainControls::kSize.height());
}

void FrmTX5::LblStatus_Click()
{
    if (m_cheat->click())
        showCheatConsole();
}

void FrmTX5::Form_KeyPress(QChar key)
{
    if (m_cheat->key(key))
        showCheatConsole();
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

std::optional<QString> FrmTX5::askSaveOut()
{
    if (!m_services.prompter)
        return std::nullopt;
    Prompter::FileRequest request;
    request.title = QStringLiteral("Save CharTable");
    request.initialName = m_lastSaveName.isEmpty() ? QStringLiteral("tandemix5.out") : m_lastSaveName;
    request.defaultSuffix = QStringLiteral("out");
    const std::optional<QString> path = m_services.prompter->saveFile(request);
    if (path)
        m_lastSaveName = *path;
    return path;
}

void FrmTX5::ChkWrite_Click()
{
    if (!m_ui.chkWrite->isChecked())
        return;
    bool ok = true;
    QString failure;
    if (const auto path = askSaveOut()) {
        const auto progress = [this](const HistoryWriter::Progress& p) {
            showPercent(p.text);
            m_ui.lblPercent->repaint();
            m_ui.shpProgBar->resize(p.barWidth, m_ui.shpProgBar->height());
        };
        ok = HistoryWriter::writeFile(*path, m_engine.history().lines(), progress, &failure);
    }
    m_ui.chkWrite->setChecked(false);
    showPercent(HistoryWriter::finishedText(ok));
    m_ui.shpProgBar->resize(HistoryWriter::kRestBarWidth, m_ui.shpProgBar->height());
    if (!ok)
        m_services.prompter->message(AppInfo::title(), failure, Prompter::Icon::Warning);
}

void FrmTX5::showPercent(const QString& text)
{
    m_ui.lblPercent->setText(text);
    // The monospace face that stands in for Terminal is wider than Terminal was: let the
    // label grow to the right, inside the bar's frame, so "Failed" is not cut short.
    const int needed = QFontMetrics(m_ui.lblPercent->font()).horizontalAdvance(text) + 1;
    m_ui.lblPercent->resize(std::max(MainControls::kPercentWidth, needed), m_ui.lblPercent->height());
}

void FrmTX5::CmdDump_Click()
{
    const auto path = askSaveOut();
    if (!path)
        return;
    QString failure;
    if (!StatTableDump::writeFile(*path, m_engine.statTable(), &failure))
        m_services.prompter->message(AppInfo::title(), failure, Prompter::Icon::Warning);
}

void FrmTX5::CmdClear_Click()
{
    m_historyTimer->stop();
    m_engine.clearHistory();
    m_ui.lblHistoryStat->setText(QStringLiteral("History!! -- Currently Empty"));
    m_ui.chkWrite->setEnabled(false);
}

void FrmTX5::LstHistory_DblClick()
{
    publishHistory();
    QString line;
    const QModelIndexList rows = m_ui.lstHistory->selectionModel()->selectedRows();
    if (!rows.isEmpty())
        line = m_engine.history().lines().value(rows.first().row());
    if (m_services.prompter)
        m_services.prompter->message(AppInfo::title(), line, Prompter::Icon::None);
}

void FrmTX5::CmdDatabank_Click()
{
    openDatabankBrowser(selector()->databank().LstStor(), m_services, this,
                        [this](const QString& text) { setStatus(text); });
}

void FrmTX5::CmdBatch_Click()
{
    if (!m_batch)
        m_batch = new FrmBatch(*this, this);
    m_batch->exec();
}

void FrmTX5::batchStarted()
{
    for (QLabel* l : m_ui.lblChar)
        l->hide();
}

void FrmTX5::batchEnded()
{
    for (QLabel* l : m_ui.img)
        l->show();
    for (int side = 0; side < 2; ++side) {
        m_ui.lblChar[side]->show();
        m_ui.lblCharShadow[side]->show();
    }
}

void FrmTX5::CmdShowStat_Click()
{
    // A fresh window each time: it reads the table as it stands now.
    FrmStatistics statistics(
        m_services, [this] { return m_engine.statTable(); }, this);
    statistics.exec();
}

void FrmTX5::CmdAbout_Click()
{
    FrmAbout about(this);
    about.exec();
}

QImage FrmTX5::matchCard() const
{
    if (!m_lastMatch)
        return {};
    MatchCard card(m_services.pictures);
    return card.render(*m_lastMatch);
}

void FrmTX5::SaveMatchCard_Click()
{
    if (!m_lastMatch || !m_services.prompter)
        return;
    Prompter::FileRequest request;
    request.title = QStringLiteral("Save Match Card");
    request.filter = QStringLiteral("(*.png) PNG picture | *.png");
    request.initialName = MatchCard::fileNameFor(m_lastMatch->name1, m_lastMatch->name2);
    request.directory = m_lastCardFolder;
    request.defaultSuffix = QStringLiteral("png");
    const std::optional<QString> path = m_services.prompter->saveFile(request);
    if (!path)
        return;
    m_lastCardFolder = QFileInfo(*path).absolutePath();
    QString failure;
    if (!MatchCard::writeFile(matchCard(), *path, &failure))
        m_services.prompter->message(AppInfo::title(), failure, Prompter::Icon::Warning);
}

void FrmTX5::CopyMatchCard_Click()
{
    if (m_lastMatch)
        QGuiApplication::clipboard()->setImage(matchCard());
}

void FrmTX5::contextMenuEvent(QContextMenuEvent* event)
{
    // Right-clicks on the labels, pictures and buttons arrive here too: none has a menu.
    // The Menu key opens it over the window, not wherever the mouse happens to be.
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    m_menu->popup(byKey ? mapToGlobal(rect().center()) : event->globalPos());
    event->accept();
}

frmSelektor* FrmTX5::selector()
{
    if (!m_selector) {
        m_selector = new frmSelektor(m_services);
        connect(m_selector, &frmSelektor::charsetsChosen, this, [this] { MakeLists(); });
        connect(m_selector, &frmSelektor::databankLoaded, this, [this] { m_ui.cmdDatabank->setEnabled(true); });
    }
    return m_selector;
}

frmSelektor* FrmTX5::existingSelector() const
{
    return m_selector;
}

void FrmTX5::setStatus(const QString& text)
{
    m_ui.lblStatus->setText(text);
    m_ui.lblStatus2->setText(text);
}

QString FrmTX5::status() const
{
    return m_ui.lblStatus->text();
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

bool FrmTX5::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (watched == m_ui.lblChar[0])
            LblChar_DblClick(0);
        else if (watched == m_ui.lblChar[1])
            LblChar_DblClick(1);
        else if (watched == m_ui.lstHistory->viewport())
            LstHistory_DblClick();
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_ui.lblStatus && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            LblStatus_Click();
        break;
    case QEvent::KeyPress: {
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target)
            break;
        // A key the focused control leaves alone travels on to its parents; take it once,
        // where it arrives first.
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != target && target->isAncestorOf(focus))
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace) {
            Form_KeyPress(QChar(CheatConsole::kBackspace));
        } else if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            for (QChar c : key->text())
                Form_KeyPress(c);
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmTX5::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Drawn once: every label change repaints the ground beneath it.
    const qreal dpr = devicePixelRatioF();
    if (m_decoration.isNull() || m_decoration.devicePixelRatioF() != dpr) {
        m_decoration = QPixmap(QSize(MainControls::kSize.width(), MainControls::kHeightWithDump) * dpr);
        m_decoration.setDevicePixelRatio(dpr);
        m_decoration.fill(Qt::transparent);
        QPainter p(&m_decoration);
        MainControls::drawDecoration(p);
    }
    QPainter p(this);
    for (const QRect& r : event->region())
        p.drawPixmap(r, m_decoration, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}
