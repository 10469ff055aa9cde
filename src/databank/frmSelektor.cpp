#include "databank/frmSelektor.h"

#include "databank/DatabankFile.h"
#include "databank/FrmBioBank.h"
#include "databank/FrmDatabankCheck.h"
#include "databank/FrmDatabankEditor.h"
#include "databank/NameListModel.h"
#include "platform/DataPaths.h"
#include "platform/DroppedFile.h"
#include "platform/Fonts.h"
#include "platform/KeyboardUse.h"
#include "platform/Look.h"
#include "platform/NumberText.h"
#include "platform/PictureFolders.h"
#include "platform/PictureStore.h"
#include "platform/Prompter.h"
#include "platform/ScreenReader.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <new>

namespace
{

using Twips::px;

QString countText(qsizetype n)
{
    return frmSelektor::tr("Total Characters: %1").arg(numberText(qint64(n)));
}

// The two charsets' controls look alike and say alike; a screen reader hears whose they are.
QString ofCharset(CharsetSide side, const QString& text)
{
    return frmSelektor::tr("Charset %1 %2").arg(QString::number(sideNumber(side)), text);
}

} // namespace

frmSelektor::frmSelektor(const Services& services, Databank& databank, QWidget* parent)
    : QWidget(parent), m_services(services), m_databank(databank)
{
    ScreenReader::setRole(this, QAccessible::Window);
    setWindowTitle(tr("Tandemix Character Selector V2.1 "));
    DroppedFile::openOnDrop(this, [this](const QString& path) { loadDatabank(path); });
    buildControls();
}

// What a load's thread and the window share: the thread writes its progress, the window
// reads it on its own timer and asks it to stop.
struct frmSelektor::LoadJob {
    enum Stage { Reading, Sorting };
    std::atomic<bool> cancel{false};
    std::atomic<int> stage{Reading};
    std::atomic<qint64> done{0};
    qint64 total = 0;
    QElapsedTimer clock;

    DatabankFile::Watch watch()
    {
        DatabankFile::Watch w;
        w.reading = [this](qint64 bytes) {
            done = bytes;
            return !cancel;
        };
        w.sorting = [this] {
            stage = Sorting;
            return !cancel.load();
        };
        return w;
    }
};

frmSelektor::~frmSelektor()
{
    // A load still running stops; the call that waits for it learns the window is gone.
    if (m_load) {
        m_load->cancel = true;
        if (m_loadWait)
            m_loadWait->quit();
    }
    // The bio and check windows are top-level windows of their own; they go with the selector.
    delete m_bio.data();
    delete m_check.data();
    // The editor goes with the program: what it has not saved is offered for saving first.
    if (m_editor) {
        m_editor->setOnSaved({}); // nothing left to load it into
        m_editor->offerToSaveBeforeQuit();
    }
    delete m_editor.data();
}

void frmSelektor::buildControls()
{
    setFixedSize(px(10515), px(3240));
    Look::setBlackGround(this, Look::yellow);

    m_setModel = new NameListModel(this);

    struct Side {
        const char* heading;
        QRect headingRect, setRect, namesRect, frameRect, countRect, allRect, noneRect;
    };
    const PerSide<Side> sides{
        {QT_TR_NOOP("Charset 1..."), Twips::rect(120, 0, 4815, 375), Twips::rect(120, 360, 2415, 1410),
         Twips::rect(2520, 360, 2415, 1425), Twips::rect(120, 1800, 2295, 1335), Twips::rect(2640, 1800, 2055, 240),
         Twips::rect(2520, 2040, 1575, 375), Twips::rect(2520, 2400, 1575, 375)},
        {QT_TR_NOOP("Charset 2..."), Twips::rect(5280, 0, 4815, 375), Twips::rect(7680, 360, 2415, 1410),
         Twips::rect(5280, 360, 2415, 1425), Twips::rect(7800, 1800, 2295, 1335), Twips::rect(5640, 1800, 2055, 240),
         Twips::rect(6120, 2040, 1575, 375), Twips::rect(6120, 2400, 1575, 375)},
    };

    for (const CharsetSide side : kBothSides) {
        const Side& s = sides[side];
        // The handlers of the control arrays take the member's index.
        const int n = int(sideIndex(side));
        const QString suffix = QString::number(sideNumber(side));
        const QString member = QString::number(n);

        auto* heading = new QLabel(tr(s.heading), this);
        heading->setObjectName(QStringLiteral("LblCharset") + suffix);
        heading->setGeometry(s.headingRect);
        heading->setFont(Fonts::arial(12));
        heading->setAlignment(side == CharsetSide::One ? Qt::AlignLeft | Qt::AlignVCenter
                                                       : Qt::AlignRight | Qt::AlignVCenter);
        Look::setTextColour(heading, Look::charsetColour(side));

        auto* sets = new QListView(this);
        sets->setObjectName(QStringLiteral("LstSet") + suffix);
        sets->setGeometry(s.setRect);
        sets->setUniformItemSizes(true);
        sets->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Each click toggles one set.
        sets->setSelectionMode(QAbstractItemView::MultiSelection);
        sets->setModel(m_setModel);
        Look::setTextColour(sets, Look::white);
        sets->setAccessibleName(tr("Charset %1 sets").arg(sideNumber(side)));
        ScreenReader::focusOnlyInList(sets);
        m_setLists[side] = sets;
        connect(sets->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, n] { Builder(n); });

        m_nameModels[side] = new NameListModel(this);
        auto* names = new QListView(this);
        names->setObjectName(QStringLiteral("LstChars") + suffix);
        names->setGeometry(s.namesRect);
        names->setUniformItemSizes(true);
        names->setLayoutMode(QListView::Batched);
        names->setBatchSize(20000);
        names->setEditTriggers(QAbstractItemView::NoEditTriggers);
        names->setSelectionMode(QAbstractItemView::SingleSelection);
        names->setModel(m_nameModels[side]);
        Look::setTextColour(names, Look::charsetColour(side));
        names->setAccessibleName(tr("Charset %1 characters").arg(sideNumber(side)));
        ScreenReader::focusOnlyInList(names);
        // Enter on a name opens its bio, as a double-click does; Tab into the list selects the
        // name Enter would open.
        names->installEventFilter(this);
        KeyboardUse::selectLineOnFocus(names);
        m_nameLists[side] = names;
        connect(names, &QListView::doubleClicked, this, [this, side, n](const QModelIndex& index) {
            m_nameLists[side]->setCurrentIndex(index);
            LstChars_DblClick(n);
        });

        auto* frame = new QGroupBox(tr("Gender..."), this);
        frame->setObjectName(QStringLiteral("FraGender") + member);
        frame->setGeometry(s.frameRect);
        frame->setFont(Fonts::arial(8.25));
        Look::setTextColour(frame, Look::charsetColour(side));
        frame->setAccessibleName(ofCharset(side, frame->title()));
        m_frames[side] = frame;
        const char* captions[3] = {QT_TR_NOOP("Males only"), QT_TR_NOOP("Females only"), QT_TR_NOOP("Both!")};
        const char* names3[3] = {"OptMale", "OptFemale", "OptBoth"};
        const int tops[3] = {360, 600, 840};
        QRadioButton** targets[3] = {&m_optMale[side], &m_optFemale[side], &m_optBoth[side]};
        for (int k = 0; k < 3; ++k) {
            auto* opt = new QRadioButton(tr(captions[k]), frame);
            opt->setObjectName(QString::fromLatin1(names3[k]) + member);
            opt->setGeometry(Twips::rect(120, tops[k], 2055, 240));
            opt->setAccessibleName(ofCharset(side, opt->text()));
            *targets[k] = opt;
        }
        m_optBoth[side]->setChecked(true);
        for (QRadioButton* opt : {m_optMale[side], m_optFemale[side], m_optBoth[side]}) {
            // Either frame rebuilds both charsets, each with its own filter.
            connect(opt, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    rebuildBoth();
            });
        }

        auto* count = new QLabel(tr("Total Characters:"), this);
        count->setObjectName(QStringLiteral("LblCount") + member);
        count->setGeometry(s.countRect);
        count->setFont(Fonts::arial(8.25));
        count->setAccessibleName(ofCharset(side, count->text()));
        m_counts[side] = count;

        auto* all = new QPushButton(tr("Select ALL"), this);
        all->setObjectName(QStringLiteral("CmdAll") + suffix);
        all->setGeometry(s.allRect);
        all->setAccessibleName(ofCharset(side, all->text()));
        connect(all, &QPushButton::clicked, this, [this, n] { CmdAll_Click(n); });

        auto* none = new QPushButton(tr("Select None"), this);
        none->setObjectName(QStringLiteral("CmdNone") + suffix);
        none->setGeometry(s.noneRect);
        none->setAccessibleName(ofCharset(side, none->text()));
        connect(none, &QPushButton::clicked, this, [this, n] { CmdNone_Click(n); });
    }

    auto* load = new QPushButton(tr("Load CharDB..."), this);
    load->setObjectName(QStringLiteral("CmdLoadDb"));
    load->setGeometry(Twips::rect(4200, 2160, 1815, 615));
    connect(load, &QPushButton::clicked, this, &frmSelektor::CmdLoadDb_Click);
    m_loadButton = load;

    // A long load's progress and Cancel take the load button's place while it runs.
    m_loadProgress = new QProgressBar(this);
    m_loadProgress->setObjectName(QStringLiteral("PrgLoad"));
    m_loadProgress->setGeometry(Twips::rect(4200, 2160, 1815, 240));
    m_loadProgress->setRange(0, 1000);
    m_loadProgress->setTextVisible(false);
    m_loadProgress->setAccessibleName(tr("Progress of the load"));
    m_loadProgress->hide();
    m_cancelLoad = new QPushButton(tr("Cancel"), this);
    m_cancelLoad->setObjectName(QStringLiteral("CmdCancelLoad"));
    m_cancelLoad->setGeometry(Twips::rect(4200, 2400, 1815, 375));
    m_cancelLoad->hide();
    connect(m_cancelLoad, &QPushButton::clicked, this, [this] {
        if (m_load)
            m_load->cancel = true;
    });
    m_loadPoll = new QTimer(this);
    m_loadPoll->setInterval(50);
    connect(m_loadPoll, &QTimer::timeout, this, &frmSelektor::showLoadProgress);

    auto* ok = new QPushButton(tr("OK!"), this);
    ok->setObjectName(QStringLiteral("CmdClose"));
    ok->setGeometry(Twips::rect(4200, 2880, 1815, 255));
    connect(ok, &QPushButton::clicked, this, &frmSelektor::CmdClose_Click);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("MnuSelector"));
    m_checkAction = m_menu->addAction(tr("Check Databank..."));
    m_checkAction->setObjectName(QStringLiteral("MnuCheckDatabank"));
    m_checkAction->setEnabled(false);
    connect(m_checkAction, &QAction::triggered, this, &frmSelektor::CheckDatabank_Click);
    m_editAction = m_menu->addAction(tr("Edit Databank..."));
    m_editAction->setObjectName(QStringLiteral("MnuEditDatabank"));
    m_editAction->setEnabled(false);
    connect(m_editAction, &QAction::triggered, this, &frmSelektor::EditDatabank_Click);
    QAction* newAction = m_menu->addAction(tr("New Databank..."));
    newAction->setObjectName(QStringLiteral("MnuNewDatabank"));
    connect(newAction, &QAction::triggered, this, &frmSelektor::NewDatabank_Click);

    // Tab: charset 1 from its sets to its names, the load in the middle, charset 2, then OK.
    QList<QWidget*> order;
    for (const CharsetSide side : kBothSides) {
        order << m_setLists[side] << findChild<QWidget*>(QStringLiteral("CmdAll%1").arg(sideNumber(side)))
              << findChild<QWidget*>(QStringLiteral("CmdNone%1").arg(sideNumber(side))) << m_optMale[side]
              << m_optFemale[side] << m_optBoth[side] << m_nameLists[side];
        if (side == CharsetSide::One)
            order << load;
    }
    order << ok;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    KeyboardUse::apply(this);
}

void frmSelektor::CmdLoadDb_Click()
{
    if (!m_services.prompter)
        return;
    Prompter::FileRequest request;
    request.title = tr("Open Character Databank");
    request.filter = tr("(*.db) Database file | *.db");
    request.directory = m_lastFolder.isEmpty() ? DataPaths::samplesFolder() : m_lastFolder;
    const std::optional<QString> path = m_services.prompter->openFile(request);
    if (!path)
        return; // cancelled: the loaded databank and the selections stay
    loadDatabank(*path);
}

bool frmSelektor::LoadListFromFile(TextLines& cListBox, const QString& sCurrentFile)
{
    cListBox = {};
    const bool ownJob = !m_load;
    if (ownJob) {
        m_load = std::make_shared<LoadJob>();
        m_load->clock.start();
    }
    const std::shared_ptr<LoadJob> job = m_load;
    job->total = QFileInfo(sCurrentFile).size();
    DatabankFile::Read read;
    const DatabankFile::Watch watch = job->watch();
    if (!runBeside([&read, &sCurrentFile, &watch] { read = DatabankFile::read(sCurrentFile, watch); }))
        return false;
    if (ownJob)
        endLoad();
    if (read.cancelled)
        return false;
    showProblem(read.problem);
    // A read that failed part-way still hands over the lines it got.
    cListBox = std::move(read.lines);
    return read.opened;
}

bool frmSelektor::runBeside(const std::function<void()>& work)
{
    const std::shared_ptr<LoadJob> job = m_load;
    const QPointer<frmSelektor> alive(this);
    const std::unique_ptr<QThread> thread(QThread::create(work));
    QEventLoop wait;
    connect(thread.get(), &QThread::finished, &wait, &QEventLoop::quit);
    m_loadWait = &wait;
    thread->start();
    m_loadPoll->start();
    wait.exec();
    // The loop also ends when the program quits or the window goes: stop the work then.
    if (!thread->isFinished())
        job->cancel = true;
    thread->wait();
    if (!alive)
        return false;
    m_loadWait = nullptr;
    return true;
}

void frmSelektor::showLoadProgress()
{
    if (!m_load)
        return;
    // Only a load that goes on for a while shows its progress: a small file is loaded
    // before a bar could be read.
    if (m_load->clock.elapsed() >= kProgressAfterMs && m_loadProgress->isHidden()) {
        const bool hadFocus = m_loadButton->hasFocus();
        m_loadProgress->show();
        m_cancelLoad->show();
        m_loadButton->hide();
        if (hadFocus)
            m_cancelLoad->setFocus();
    }
    if (m_load->stage == LoadJob::Sorting) {
        m_loadProgress->setRange(0, 0); // busy: the sort has no count to show
    } else if (m_load->total > 0) {
        m_loadProgress->setValue(int(1000 * std::min(m_load->done.load(), m_load->total) / m_load->total));
    }
}

void frmSelektor::endLoad()
{
    m_load.reset();
    m_loadPoll->stop();
    const bool hadFocus = m_cancelLoad->hasFocus();
    m_loadButton->show();
    m_loadProgress->hide();
    m_loadProgress->setRange(0, 1000);
    m_loadProgress->setValue(0);
    m_cancelLoad->hide();
    if (hadFocus)
        m_loadButton->setFocus();
}

void frmSelektor::showProblem(const QString& problem) const
{
    if (!problem.isEmpty() && m_services.prompter)
        m_services.prompter->message(tr("Unable to Continue"), problem, Prompter::Icon::Warning);
}

bool frmSelektor::loadDatabank(const QString& path)
{
    if (m_load)
        return false; // one load at a time
    m_load = std::make_shared<LoadJob>();
    m_load->clock.start();
    const std::shared_ptr<LoadJob> job = m_load;
    const QPointer<frmSelektor> alive(this);
    QString problem;
    {
        TextLines lines;
        if (!LoadListFromFile(lines, path)) {
            if (alive)
                endLoad();
            return false;
        }
        // Built aside, on a copy that shares the lists: the databank there stays as it is
        // until the new one is whole.
        Databank next = m_databank;
        bool loaded = false;
        const DatabankFile::Watch watch = job->watch();
        if (!runBeside([&] { loaded = DatabankFile::loadLines(next, lines, path, problem, watch); }))
            return false;
        // Cancel pressed while the sort ran, which has no place to stop, still keeps
        // everything as it was: the finished load is dropped.
        const bool cancelled = job->cancel;
        endLoad();
        if (cancelled)
            return false;
        if (!loaded) {
            showProblem(problem); // nothing to tell when it was cancelled
            return false;
        }
        m_databank = std::move(next);
    }
    // Replacing the headers clears both set selections; the name lists keep the
    // previous charsets until the next click rebuilds them.
    {
        const QSignalBlocker b0(m_setLists[CharsetSide::One]->selectionModel());
        const QSignalBlocker b1(m_setLists[CharsetSide::Two]->selectionModel());
        m_setModel->setNames(m_databank.setNames());
    }
    const QString folder = QFileInfo(path).absolutePath();
    m_lastFolder = folder;
    m_loadedFile = path;
    m_checkAction->setEnabled(true);
    m_editAction->setEnabled(true);
    if (m_services.pictures)
        m_services.pictures->setDatabankFolder(folder);
    emit databankLoaded();
    return true;
}

GenderFilter frmSelektor::filter(CharsetSide side) const
{
    if (m_optMale[side]->isChecked())
        return GenderFilter::Males;
    if (m_optFemale[side]->isChecked())
        return GenderFilter::Females;
    return GenderFilter::Both;
}

std::vector<bool> frmSelektor::selectedSets(CharsetSide side) const
{
    std::vector<bool> selected(size_t(m_setModel->rowCount()), false);
    // Walk the selection ranges, not every row: Select ALL is one range.
    for (const QItemSelectionRange& range : m_setLists[side]->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (row >= 0 && size_t(row) < selected.size())
                selected[size_t(row)] = true;
    }
    return selected;
}

void frmSelektor::Builder(int SetNum)
{
    const CharsetSide side = sideAt(SetNum);
    Charset& charset = m_charsets[side];
    charset = buildCharset(m_databank, selectedSets(side), filter(side));
    m_nameModels[side]->setCharset(charset);
    const QString count = countText(charset.size());
    m_counts[side]->setText(count);
    // Named, the label tells a reader of the change itself: once, with the new name.
    m_counts[side]->setAccessibleName(ofCharset(side, count));
}

void frmSelektor::rebuildBoth()
{
    Builder(0);
    Builder(1);
}

void frmSelektor::CmdAll_Click(int SetNum)
{
    // One selection call and one rebuild give the lists that a rebuild per set would. No
    // events run in between, so a click on OK already waiting is handled after the rebuild
    // and hands over the charset the window shows.
    const int rows = m_setModel->rowCount();
    if (rows > 0) {
        QItemSelectionModel* selection = m_setLists[sideAt(SetNum)]->selectionModel();
        const QSignalBlocker blocker(selection);
        selection->select(QItemSelection(m_setModel->index(0, 0), m_setModel->index(rows - 1, 0)),
                          QItemSelectionModel::Select);
    }
    Builder(SetNum);
}

void frmSelektor::CmdNone_Click(int SetNum)
{
    {
        QItemSelectionModel* selection = m_setLists[sideAt(SetNum)]->selectionModel();
        const QSignalBlocker blocker(selection);
        selection->clearSelection();
    }
    Builder(SetNum);
}

void frmSelektor::CmdClose_Click()
{
    hide();
    emit charsetsChosen();
}

void frmSelektor::rememberDoubleClick(CharsetSide side)
{
    QListView* list = m_nameLists[side];
    const QModelIndex current = list->currentIndex();
    UseSet2 = int(sideIndex(side));
    LstBoxie = list;
    CharNum = current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}

void frmSelektor::LstChars_DblClick(int SetNum)
{
    const CharsetSide side = sideAt(SetNum);
    rememberDoubleClick(side);
    const Charset& charset = m_charsets[side];
    if (CharNum < 0 || CharNum >= charset.size())
        return;
    showBio(charset.name(CharNum), charset.line(CharNum));
}

void frmSelektor::showDrawnCharacter(CharsetSide side, qsizetype row, const QString& name, const QString& line)
{
    QListView* list = m_nameLists[side];
    if (row >= 0 && row < list->model()->rowCount()) {
        const QModelIndex index = list->model()->index(int(row), 0);
        list->setCurrentIndex(index);
        list->scrollTo(index);
    } else {
        // Rebuilt smaller since the match: no entry of the list is the drawn one.
        list->selectionModel()->clear();
    }
    rememberDoubleClick(side);
    // The lists may have been rebuilt since the match: the caller's copy names the drawn one.
    showBio(name, line);
}

void frmSelektor::showBio(const QString& name, const QString& line)
{
    // An open bio window keeps its character; showing it again only brings it forward.
    if (!m_bio) {
        m_bio = new FrmBioBank(name, line);
        m_bio->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_bio->show();
    m_bio->raise();
    m_bio->activateWindow();
}

FrmBioBank* frmSelektor::bioWindow() const
{
    return m_bio;
}

void frmSelektor::closeBio()
{
    if (m_bio)
        m_bio->close();
}

void frmSelektor::contextMenuEvent(QContextMenuEvent* event)
{
    m_menu->popup(event->globalPos());
    event->accept();
}

void frmSelektor::keyPressEvent(QKeyEvent* event)
{
    // Escape is the close box: hidden, nothing handed over.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmSelektor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (const CharsetSide side : kBothSides) {
            QListView* names = m_nameLists[side];
            if (watched == names && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
                names->currentIndex().isValid()) {
                // The name under the keyboard's cursor, selected or not.
                names->selectionModel()->select(names->currentIndex(), QItemSelectionModel::ClearAndSelect);
                LstChars_DblClick(int(sideIndex(side)));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSelektor::CheckDatabank_Click()
{
    if (m_loadedFile.isEmpty())
        return;
    // Where the picture loader looks now that this databank is loaded.
    const QStringList folders = m_services.pictures ? m_services.pictures->imageFolders()
                                                    : PictureFolders::search(QFileInfo(m_loadedFile).absolutePath());
    if (!m_check) {
        m_check = new FrmDatabankCheck;
        m_check->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_check->check(m_loadedFile, folders);
    m_check->show();
    m_check->raise();
    m_check->activateWindow();
}

FrmDatabankCheck* frmSelektor::checkWindow() const
{
    return m_check;
}

void frmSelektor::EditDatabank_Click()
{
    if (m_editor) {
        showEditor(m_editor);
        return;
    }
    if (m_loadedFile.isEmpty())
        return;
    showEditor(FrmDatabankEditor::open(m_services, m_loadedFile));
}

void frmSelektor::NewDatabank_Click()
{
    showEditor(m_editor ? m_editor.data() : new FrmDatabankEditor(m_services, DatabankDocument::empty(), QString()));
}

void frmSelektor::showEditor(FrmDatabankEditor* editor)
{
    if (!editor)
        return;
    if (editor != m_editor) {
        m_editor = editor;
        editor->setAttribute(Qt::WA_DeleteOnClose);
        // Saved, the databank is loaded again the way "Load CharDB..." loads it, so the sets
        // and the next match are the file's.
        const QPointer<frmSelektor> alive(this);
        editor->setOnSaved([alive](const QString& path) {
            if (alive)
                alive->loadDatabank(path);
        });
    }
    editor->show();
    editor->raise();
    editor->activateWindow();
}

FrmDatabankEditor* frmSelektor::editorWindow() const
{
    return m_editor;
}

bool frmSelektor::mayClose()
{
    if (!m_editor)
        return true;
    if (!m_editor->mayClose())
        return false;
    delete m_editor.data(); // settled: nothing left to ask when the selector goes
    return true;
}

void frmSelektor::closeEvent(QCloseEvent* event)
{
    // The close box hides like OK but hands nothing over: the databank and the
    // selections stay for the next opening.
    event->accept();
    emit closedByCloseBox();
}
