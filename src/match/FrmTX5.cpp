/*
 * The main match window. It builds its controls by hand, takes two charsets from the selector,
 * draws matches, and shows their names, digits, details and pictures. The selector's
 * charsetsChosen signal leads to MakeLists(), which copies the names and lines and enables
 * Generate, Batch and Statistics only when CharsetCheck reports Ready. Generate_Click() draws with
 * MatchDraw, records each match in the history model, the StatTable and the MatchSession, and
 * refreshes the labels. An application-wide event filter routes double-clicks, status clicks and
 * typed keys, the keys going into the CheatConsole, whose flags change what a match shows. History
 * lines are held back and published by a short single-shot timer, and the background decoration is
 * painted once into a cached pixmap.
 */
#include "match/FrmTX5.h"

#include "app/FrmAbout.h"
#include "app/frmSplash.h"
#include "batch/FrmBatch.h"
#include "browser/frmTX5Databank.h"
#include "databank/CharacterRecord.h"
#include "databank/CharsetBuilder.h"
#include "databank/frmSelektor.h"
#include "match/CharsetCheck.h"
#include "match/CheatConsole.h"
#include "match/HistoryModel.h"
#include "match/HistoryWriter.h"
#include "match/MatchDraw.h"
#include "match/StatTableDump.h"
#include "platform/Fonts.h"
#include "platform/NumberText.h"
#include "platform/PictureStore.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "stats/FrmStatistics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace
{

// Plenty for any charsets that hold two different names; only a cheat text equal to every
// name could need more, and then the match goes ahead with the equal names.
constexpr int kRedrawLimit = 1'000'000;

// The title of every message box of the program.
const QString kAppTitle = QStringLiteral("Tandemix");

// New history lines reach the list within this time; well under what the eye notices.
constexpr int kHistoryDelayMs = 40;

// The fixed client height while the dump button is hidden.
constexpr int kHeight = 385;
// CmdDump sits below the designed client area; the window grows while it is shown so the
// button can be reached.
constexpr int kHeightWithDump = 415;

// Each side has a bright, a dark and a deep shade: bright for live text, dark for the offset
// shadow labels, deep for the large lettering behind them.
const QColor kRed(255, 0, 0);
const QColor kDarkRed(128, 0, 0);
const QColor kDeepRed(64, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kDarkGreen(0, 128, 0);
const QColor kDeepGreen(0, 64, 0);
const QColor kYellow(255, 255, 0);
const QColor kOlive(96, 96, 0);
const QColor kMagenta(255, 0, 255);
const QColor kGrey(128, 128, 128);

// All three text roles are set, so one call colours labels, item views and buttons alike.
void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::ButtonText, colour);
    w->setPalette(pal);
}

// The label is a child of parent, which deletes it. Word wrap is on by default, and callers turn
// it off where a single line is wanted.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place, const QColor& colour,
                  const QFont& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    auto* l = new QLabel(parent);
    // Names come from the databank: never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(align);
    l->setWordWrap(true);
    setTextColour(l, colour);
    return l;
}

// The line the centre of a one- to three-line source text sits on.
constexpr int kSourceCentreY = 114;

} // namespace

FrmTX5::FrmTX5(const Services& services, QWidget* parent)
    : QWidget(parent), m_services(services),
      m_cheat(std::make_unique<CheatConsole>(m_cheatFlags, CheatConsole::settingsPasscode()))
{
    // Controls are built before the filter is installed, because eventFilter() compares against
    // the labels and dereferences m_historyView.
    buildControls();
    Form_Load();
    // One filter on the application: typed characters reach the cheat console before the
    // focused control sees them, and clicks on labels and the history list come here.
    qApp->installEventFilter(this);
}

FrmTX5::~FrmTX5()
{
    // Removed first, so no event reaches the filter while members are being torn down.
    qApp->removeEventFilter(this);
    // selector() creates the selector without a parent, so Qt's child cleanup never deletes it and
    // this window has to.
    delete m_selector.data();
}

void FrmTX5::Form_Load()
{
    // Seeds only when a random source was supplied; Generate_Click() and showClosingHint() check
    // for it as well.
    if (m_services.random)
        m_services.random->seedFromClock();
    m_session = MatchSession();
}

void FrmTX5::buildControls()
{
    setWindowTitle(QStringLiteral("Tandemix5.2 - The Next Iteration"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Width stays 820 for good; setDumpVisible() later changes only the height.
    setFixedSize(820, kHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Button, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // Digit pictures are loaded by id 1 to 11, and id 11 fills all three boxes before the first
    // match.
    for (int id = 1; id <= 11; ++id)
        m_digitPictures[id] = QPixmap(QStringLiteral(":/digits/digit%1.png").arg(id));

    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    // Back to front: lettering, shadows, then the labels that take the clicks.
    makeLabel(this, QStringLiteral("Label10"), QStringLiteral("V i c t i m   1"), {8, 0, 393, 73}, kDeepRed,
              Fonts::arialBlack(36));
    makeLabel(this, QStringLiteral("Label11"), QStringLiteral("V i c t i m   2"), {416, 0, 353, 73}, kDeepGreen,
              Fonts::arialBlack(36));
    const QString title1 = QStringLiteral("Tandemix5.2: The Next  Iteration!");
    const QString title2 = QStringLiteral("Press the Select Charsets button!");
    // The "a" labels are copies offset by one pixel in a darker shade, forming a shadow. Every
    // later text change is mirrored to them.
    m_lblChar1a =
        makeLabel(this, QStringLiteral("LblChar1a"), title1, {9, 10, 374, 53}, kDarkRed, Fonts::arial(18), centred);
    m_lblChar2a =
        makeLabel(this, QStringLiteral("LblChar2a"), title2, {409, 9, 382, 53}, kDarkGreen, Fonts::arial(18), centred);
    // Widgets created later stack above earlier ones, so the bright labels sit over their shadows
    // and are the ones whose double-clicks the filter sees.
    m_lblChar1 = makeLabel(this, QStringLiteral("LblChar1"), title1, {8, 8, 374, 53}, kRed, Fonts::arial(18), centred);
    m_lblChar2 =
        makeLabel(this, QStringLiteral("LblChar2"), title2, {408, 8, 382, 53}, kGreen, Fonts::arial(18), centred);

    const auto right = Qt::AlignRight | Qt::AlignTop;
    m_lblGender1 =
        makeLabel(this, QStringLiteral("LblGender1"), {}, {16, 104, 89, 25}, kRed, Fonts::arial(15.75), right);
    m_lblGender2 =
        makeLabel(this, QStringLiteral("LblGender2"), {}, {504, 104, 89, 25}, kGreen, Fonts::arial(15.75), right);
    const auto top = Qt::AlignHCenter | Qt::AlignTop;
    m_lblSrc1 =
        makeLabel(this, QStringLiteral("LblSrc1"), {}, {117, 104, 164, 16}, kRed, Fonts::msSansSerif(9.75), top);
    // These heights and tops are only a start; setSource() fits them to each match's text.
    m_lblSrc2 =
        makeLabel(this, QStringLiteral("LblSrc2"), {}, {599, 96, 195, 16}, kGreen, Fonts::msSansSerif(9.75), top);

    // Index 0 is Charset 1's picture and index 1 is Charset 2's; showPicture() fills them by that
    // index.
    const QRect pictures[2] = {{304, 75, 81, 80}, {408, 75, 81, 81}};
    for (int e = 0; e < 2; ++e) {
        auto* img = new QLabel(this);
        // Gives the names imgChar10 and imgChar11.
        img->setObjectName(QStringLiteral("imgChar1%1").arg(e));
        img->setGeometry(pictures[e]);
        img->setAlignment(Qt::AlignCenter);
        img->setFrameShape(QFrame::Box);
        setTextColour(img, e == 0 ? kRed : kGreen);
        m_imgChar[e] = img;
    }
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("X"), {384, 100, 25, 25}, kRed, Fonts::arialBlack(14.25),
              centred);

    // Three digit boxes 64 pixels apart, at x = 232, 296 and 360.
    for (int k = 0; k < 3; ++k) {
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("Img%1").arg(k + 1));
        img->setGeometry(232 + 64 * k, 168, 61, 76);
        img->setPixmap(m_digitPictures[11]);
        m_img[k] = img;
    }
    // The decimal point sits on the lower right corner of the middle digit.
    QPixmap dot(9, 9);
    // Transparent around the circle, so only the dot shows where it overlaps the digit.
    dot.fill(Qt::transparent);
    {
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(QRectF(1, 1, 7, 7));
    }
    auto* point = new QLabel(this);
    point->setObjectName(QStringLiteral("decimalPoint"));
    point->setPixmap(dot);
    // The middle digit spans x 296..357 and y 168..244, so this 9-pixel square at (351, 236)
    // overlaps its lower right corner.
    point->setGeometry(351, 236, 9, 9);

    m_lblPercent = makeLabel(this, QStringLiteral("LblPercent"), QStringLiteral("   %"), {80, 358, 49, 15}, kMagenta,
                             Fonts::terminal(12));
    m_lblPercent->setWordWrap(false);
    // A plain widget filled with magenta; ChkWrite_Click() changes only its width.
    m_shpProgBar = new QWidget(this);
    m_shpProgBar->setObjectName(QStringLiteral("ShpProgBar"));
    m_shpProgBar->setGeometry(8, 353, 3, 25);
    QPalette barPal = m_shpProgBar->palette();
    barPal.setColor(QPalette::Window, kMagenta);
    m_shpProgBar->setPalette(barPal);
    m_shpProgBar->setAutoFillBackground(true);
    // Raised so the percentage stays readable above the bar as it grows.
    m_lblPercent->raise();

    m_cmdSelectChars = pictureButton(QStringLiteral("CmdSelectChars"), QStringLiteral("selectchars"),
                                     tr("Select Charsets"), {8, 160, 193, 33});
    m_cmdDatabank = pictureButton(QStringLiteral("CmdDatabank"), QStringLiteral("databank"), tr("Char. Databank"),
                                  {8, 200, 193, 33});
    m_cmdBatch =
        pictureButton(QStringLiteral("CmdBatch"), QStringLiteral("batch"), tr("Batch Generate!"), {8, 232, 193, 33});
    m_cmdShowStat = pictureButton(QStringLiteral("CmdShowStat"), QStringLiteral("showstat"), tr("Session Statistics"),
                                  {8, 272, 193, 33});
    m_cmdAbout = pictureButton(QStringLiteral("CmdAbout"), QStringLiteral("about"), tr("About..."), {8, 312, 193, 33});
    m_generate =
        pictureButton(QStringLiteral("Generate"), QStringLiteral("generate"), tr("Generate!!"), {224, 256, 233, 49});
    m_cmdClear =
        pictureButton(QStringLiteral("CmdClear"), QStringLiteral("clear"), tr("Clear History"), {224, 312, 225, 33});
    // These stay disabled until MakeLists() finds the charsets ready, or, for the databank button,
    // until the selector reports a loaded databank.
    m_cmdDatabank->setEnabled(false);
    m_cmdBatch->setEnabled(false);
    m_cmdShowStat->setEnabled(false);
    m_generate->setEnabled(false);
    connect(m_cmdSelectChars, &QPushButton::clicked, this, &FrmTX5::CmdSelectChars_Click);
    connect(m_cmdDatabank, &QPushButton::clicked, this, &FrmTX5::CmdDatabank_Click);
    connect(m_cmdBatch, &QPushButton::clicked, this, &FrmTX5::CmdBatch_Click);
    connect(m_cmdShowStat, &QPushButton::clicked, this, &FrmTX5::CmdShowStat_Click);
    connect(m_cmdAbout, &QPushButton::clicked, this, &FrmTX5::CmdAbout_Click);
    connect(m_generate, &QPushButton::clicked, this, &FrmTX5::Generate_Click);

    // Checkable, so a click toggles it. ChkWrite_Click() acts only when it becomes checked, then
    // unchecks it.
    m_chkWrite = new QPushButton(QStringLiteral("Write history to file..."), this);
    m_chkWrite->setObjectName(QStringLiteral("ChkWrite"));
    m_chkWrite->setCheckable(true);
    m_chkWrite->setGeometry(224, 352, 225, 24);
    m_chkWrite->setFont(Fonts::arial(12));
    setTextColour(m_chkWrite, kMagenta);
    // Enabled by the first generated match and disabled again by Clear History.
    m_chkWrite->setEnabled(false);
    connect(m_chkWrite, &QPushButton::toggled, this, &FrmTX5::ChkWrite_Click);
    connect(m_cmdClear, &QPushButton::clicked, this, &FrmTX5::CmdClear_Click);

    m_lblStatus3 = makeLabel(this, QStringLiteral("LblStatus3"), QStringLiteral("Status"), {488, 160, 153, 17}, kYellow,
                             Fonts::arial(11.25), centred);
    m_lblStatus3->setFrameShape(QFrame::Box);
    auto* special = makeLabel(this, QStringLiteral("LblSpecial"), QStringLiteral("Special"), {640, 160, 153, 17},
                              kOlive, Fonts::arial(12), centred);
    special->setStyleSheet(QStringLiteral("QLabel { color: rgb(96, 96, 0); border: 1px solid rgb(255, 255, 0); }"));
    // Same rectangle as the Special label, so the button covers it while the console shows it.
    m_cmdCheatEnable = pictureButton(QStringLiteral("CmdCheatEnable"), QStringLiteral("cheatenable"),
                                     tr("Enable Cheatcode!"), {640, 160, 153, 17});
    m_cmdCheatEnable->hide();
    connect(m_cmdCheatEnable, &QPushButton::clicked, this, &FrmTX5::CmdCheatEnable_Click);

    const QString welcome = QStringLiteral("Welcome to Tandemix 5.   All systems go!");
    m_lblStatus2 =
        makeLabel(this, QStringLiteral("LblStatus2"), welcome, {481, 177, 297, 126}, kGrey, Fonts::arial(20.25));
    // Created after its grey shadow, so it lies on top; setStatus() writes both.
    m_lblStatus =
        makeLabel(this, QStringLiteral("LblStatus"), welcome, {480, 176, 297, 126}, kYellow, Fonts::arial(20.25));

    m_lblHistoryStat = makeLabel(this, QStringLiteral("LblHistoryStat"), QStringLiteral("History!! -- Currently empty"),
                                 {464, 312, 329, 17}, kMagenta, Fonts::arial(9.75));
    m_lblHistoryStat->setWordWrap(false);

    // Owned by this window through the parent pointer.
    m_history = new HistoryModel(this);
    m_historyTimer = new QTimer(this);
    // Single-shot and started only when idle, so a stream of appends publishes at most once per 40
    // ms.
    m_historyTimer->setSingleShot(true);
    m_historyTimer->setInterval(kHistoryDelayMs);
    connect(m_historyTimer, &QTimer::timeout, this, &FrmTX5::publishHistory);
    m_historyView = new QTableView(this);
    m_historyView->setObjectName(QStringLiteral("LstHistory"));
    m_historyView->setGeometry(456, 328, 361, 56);
    m_historyView->setModel(m_history);
    m_historyView->setFont(Fonts::msSansSerif(8.25));
    m_historyView->horizontalHeader()->hide();
    m_historyView->verticalHeader()->hide();
    m_historyView->horizontalHeader()->setStretchLastSection(true);
    // A fixed row height keeps appends cheap at a million lines.
    m_historyView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is the font's height plus two pixels, fixed for every row.
    m_historyView->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_historyView->font()).height() + 2);
    m_historyView->setShowGrid(false);
    m_historyView->setWordWrap(false);
    m_historyView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_historyView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_historyView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_historyView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setTextColour(m_historyView, kMagenta);
    QPalette listPal = m_historyView->palette();
    listPal.setColor(QPalette::Base, Qt::black);
    listPal.setColor(QPalette::Highlight, kMagenta);
    listPal.setColor(QPalette::HighlightedText, Qt::black);
    m_historyView->setPalette(listPal);

    // Its y range 384..413 lies below kHeight, so it is reachable only once setDumpVisible() grows
    // the window.
    m_cmdDump = new QPushButton(QStringLiteral("Dump statTable to File"), this);
    m_cmdDump->setObjectName(QStringLiteral("CmdDump"));
    m_cmdDump->setGeometry(464, 384, 89, 29);
    m_cmdDump->setFont(Fonts::msSansSerif(6.75));
    m_cmdDump->hide();
    connect(m_cmdDump, &QPushButton::clicked, this, &FrmTX5::CmdDump_Click);
}

// Builds a flat button from a resource image. The words serve only as tooltip and accessible name,
// and the disabled look is a dimmed copy of the image on black.
QPushButton* FrmTX5::pictureButton(const QString& name, const QString& picture, const QString& words,
                                   const QRect& place)
{
    auto* b = new QPushButton(this);
    b->setObjectName(name);
    b->setGeometry(place);
    const QPixmap pix(QStringLiteral(":/buttons/%1.png").arg(picture));
    // A disabled button glows dimly on black; the style's own greying would draw a grey slab.
    QPixmap dim(pix.size());
    dim.fill(Qt::black);
    {
        QPainter p(&dim);
        p.setOpacity(0.3);
        p.drawPixmap(0, 0, pix);
    }
    QIcon icon(pix);
    icon.addPixmap(dim, QIcon::Disabled);
    b->setIcon(icon);
    // When the image fails to load, the icon takes the button's own size.
    b->setIconSize(pix.isNull() ? place.size() : pix.size());
    b->setFlat(true);
    b->setAutoFillBackground(true);
    b->setAccessibleName(words);
    b->setToolTip(words);
    // Tab focus only: a mouse click does not pull focus from the control that holds it.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Only opens the selector, creating it on first use; the chosen charsets arrive later through
// charsetsChosen.
void FrmTX5::CmdSelectChars_Click()
{
    frmSelektor* s = selector();
    s->show();
    s->raise();
    s->activateWindow();
    setStatus(QStringLiteral("Select Charsets..."));
}

// Reads both charsets from the selector, creating it if needed.
void FrmTX5::MakeLists()
{
    const frmSelektor* s = selector();
    MakeLists(s->charset(0), s->charset(1));
}

void FrmTX5::MakeLists(const Charset& charset1, const Charset& charset2)
{
    // Our own copy of names and lines: the selector may change its sets before the next OK,
    // and a name must never meet another character's details or bio.
    m_set1Names = charset1.names;
    m_set2Names = charset2.names;
    m_set1Lines = charset1.lines;
    m_set2Lines = charset2.lines;
    // Worked out once per charset choice, so Generate_Click() does not rescan Charset 2 on every
    // redraw.
    m_set2OnlyName = CharsetCheck::onlyName(m_set2Names);

    m_lblChar1->setText(QStringLiteral("Number of Set 1 characters: ") + numberText(set1Count()));
    m_lblChar2->setText(QStringLiteral("Number of Set 2 characters: ") + numberText(set2Count()));
    m_lblChar1a->setText(m_lblChar1->text());
    m_lblChar2a->setText(m_lblChar2->text());

    // One outcome sets three buttons. A fresh StatTable is made only when ready, so a rejected
    // choice leaves the previous table as it was.
    const auto outcome = CharsetCheck::outcome(m_set1Names, m_set2Names);
    m_charsetsReady = outcome == CharsetCheck::Outcome::Ready;
    m_generate->setEnabled(m_charsetsReady);
    m_cmdBatch->setEnabled(m_charsetsReady);
    m_cmdShowStat->setEnabled(m_charsetsReady);
    if (m_charsetsReady)
        m_statTable = StatTable(m_set1Names, m_set2Names);
    setStatus(CharsetCheck::statusText(outcome));
}

void FrmTX5::Generate_Click()
{
    // Nothing happens before the charsets pass the check or without a random source.
    if (!m_charsetsReady || !m_services.random)
        return;
    // Null when no name flag is set, in which case side 1 shows the drawn name.
    const QString cheat = MatchDraw::cheatName(m_cheatFlags);
    MatchDraw d;
    QString shown1;
    // Redraws while the text shown for side 1 equals the drawn Charset 2 name. With Charset 1 {A,
    // B} and Charset 2 {A}, A against A is redrawn and B against A is kept.
    for (int attempt = 0;; ++attempt) {
        d = MatchDraw::draw(*m_services.random, set1Count(), set2Count());
        shown1 = cheat.isNull() ? m_set1Names.at(d.pick1) : cheat;
        if (shown1 != m_set2Names.at(d.pick2))
            break;
        // A cheat text equal to every Charset 2 name can never differ: pair it as drawn.
        if (!cheat.isNull() && cheat == m_set2OnlyName)
            break;
        // attempt counts from 0, so at most kRedrawLimit + 1 draws are made before the last one is
        // taken as it stands.
        if (attempt >= kRedrawLimit)
            break;
    }
    // The picks of the draw that ended the loop; LblChar_DblClick() reads them later.
    m_pick1 = d.pick1;
    m_pick2 = d.pick2;
    const QString& name1 = m_set1Names.at(m_pick1);
    // name1 is the drawn name even when a cheat text is shown, and the history, statistics and
    // picture all use it.
    const QString& name2 = m_set2Names.at(m_pick2);

    // A name of megabytes would take the window seconds to lay out: show its start.
    m_lblChar1->setText(shownText(shown1));
    m_lblChar2->setText(shownText(name2));
    // Digit flags may change what the boxes show; p below comes from percent(), which is given no
    // flags.
    showDigits(d.shownDigitIds(m_cheatFlags));
    m_lblChar1a->setText(m_lblChar1->text());
    m_lblChar2a->setText(m_lblChar2->text());

    const double p = d.percent();
    appendHistory(name1, name2, p);
    // StatTable is given picks counted from 1, hence the + 1.
    m_statTable.record(m_pick1 + 1, m_pick2 + 1, p);
    m_session.record(name1, name2, p);
    setStatus(m_session.statusText(d.statusChoice));
    m_lblHistoryStat->setText(QStringLiteral("History!! -- Item Count: ") + numberText(m_session.matchCount()));
    // Painted when the match returns to the event loop (the batch loop yields after every
    // match): a synchronous repaint here would cost more than the rest of the match.
    m_lblHistoryStat->update();
    m_chkWrite->setEnabled(true);

    // value() gives an empty string for an index past the lines, so a charset with fewer lines
    // than names yields an empty record rather than failing.
    const CharacterRecord c1 = CharacterRecord::fromLine(m_set1Lines.value(m_pick1));
    m_lblGender1->setText(c1.Gender.toUpper());
    // 117 and 164 are LblSrc1's left edge and width from buildControls().
    setSource(m_lblSrc1, shownText(c1.Source), 117, 164);
    showPicture(0, name1);
    showPicture(1, name2);
    const CharacterRecord c2 = CharacterRecord::fromLine(m_set2Lines.value(m_pick2));
    m_lblGender2->setText(c2.Gender.toUpper());
    setSource(m_lblSrc2, shownText(c2.Source), 600, 193);
}

// Only boxes whose id changed get a new pixmap; m_shownDigits remembers what each box holds.
void FrmTX5::showDigits(const std::array<int, 3>& ids)
{
    for (int k = 0; k < 3; ++k) {
        if (m_shownDigits[k] == ids[k])
            continue;
        m_shownDigits[k] = ids[k];
        m_img[k]->setPixmap(m_digitPictures[ids[k]]);
    }
}

void FrmTX5::setSource(QLabel* label, const QString& text, int left, int width)
{
    label->setText(text);
    // Fit the height to the wrapped text; one to three lines are centred on the line
    // y = 114, longer texts keep the top they had.
    const QFontMetrics fm(label->font());
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    const QRect area(0, 0, width, 1 << 20);
    // The height one wrapped line really takes in this font (lineSpacing() rounds apart).
    const int lineHeight = std::max(1, fm.boundingRect(area, flags, QStringLiteral("X")).height());
    const int height = std::max(fm.boundingRect(area, flags, text).height(), lineHeight);
    // Rounds to the nearest whole line, so small rounding differences between measurements do not
    // add a line.
    const int lines = (height + lineHeight / 2) / lineHeight;
    int top = label->y();
    // In the example, 3 lines put the top at 114 − 50 / 2 = 89. Four or more lines keep the
    // label's current top and only grow downwards.
    if (lines <= 3)
        top = kSourceCentreY - height / 2;
    label->setGeometry(left, top, width, height);
}

// Does nothing without a picture store.
void FrmTX5::showPicture(int element, const QString& name)
{
    if (!m_services.pictures)
        return;
    QLabel* box = m_imgChar[element];
    // Decoded straight to the box's size: a phone photo costs what a thumbnail costs.
    const PictureStore::Result r = m_services.pictures->pictureFor(name, box->contentsRect().size());
    // Any failure other than a missing file keeps the picture of the last match.
    if (r.outcome == PictureStore::Outcome::Failed)
        return;
    // Same file and a picture already shown: the box is left alone, avoiding a needless reset.
    if (r.path == m_picturePath[element] && !box->pixmap().isNull())
        return;
    // Any outcome other than Failed, a missing file included, replaces the picture and remembers
    // its path.
    box->setPixmap(r.pixmap);
    m_picturePath[element] = r.path;
}

// Queues the line in the model and makes sure a publish is pending.
void FrmTX5::appendHistory(const QString& name1, const QString& name2, double percent)
{
    // The list shows new lines a moment later, many at once: in a batch run this keeps an
    // append cheap however long the history has grown.
    m_history->appendHeldBack({name1, name2, percent});
    // Starting the timer only when idle means the first append of a burst fixes the publish time,
    // and later appends join that publish.
    if (!m_historyTimer->isActive())
        m_historyTimer->start();
}

// Also called directly by LstHistory_DblClick(), so a double-click sees every line made so far.
void FrmTX5::publishHistory()
{
    m_historyTimer->stop();
    // With nothing held back there is nothing to show, and the list is not scrolled.
    if (m_history->heldBack() == 0)
        return;
    m_history->publish();
    m_historyView->scrollToBottom();
}

QStringList FrmTX5::historyLines() const
{
    return m_history->lines();
}

// The Generate button's enabled state stands for "charsets passed the check".
void FrmTX5::LblChar_DblClick(int SetNum)
{
    if (!m_generate->isEnabled())
        return;
    const qsizetype pick = SetNum == 0 ? m_pick1 : m_pick2;
    const QStringList& names = SetNum == 0 ? m_set1Names : m_set2Names;
    const QStringList& lines = SetNum == 0 ? m_set1Lines : m_set2Lines;
    // Guards picks that no longer fit, for example after a new, smaller charset choice;
    // MakeLists() does not reset them.
    if (pick < 0 || pick >= names.size())
        return;
    selector()->showBio(names.at(pick), lines.value(pick));
}

// Pushes all four console outputs to the window at once; each console entry point that returns
// true leads here.
void FrmTX5::showCheatConsole()
{
    setStatus(m_cheat->statusText());
    m_lblStatus3->setText(m_cheat->heading());
    m_cmdCheatEnable->setVisible(m_cheat->submitVisible());
    setDumpVisible(m_cheat->dumpVisible());
}

void FrmTX5::setDumpVisible(bool visible)
{
    m_cmdDump->setVisible(visible);
    // The height switches between 385 and 415, so the dump button at y 384..413 comes into reach
    // while shown.
    setFixedSize(width(), visible ? kHeightWithDump : kHeight);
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

// Needs both services: one random number per close decides whether the hint box appears.
void FrmTX5::showClosingHint()
{
    if (!m_services.random || !m_services.prompter)
        return;
    if (const auto hint = m_cheat->closingHint(m_services.random->next()))
        m_services.prompter->message(kAppTitle, *hint, Prompter::Icon::Information);
}

// Returns nothing without a prompter or when the dialog is cancelled.
std::optional<QString> FrmTX5::askSaveOut()
{
    if (!m_services.prompter)
        return std::nullopt;
    Prompter::FileRequest request;
    request.title = QStringLiteral("Save CharTable");
    request.initialName = m_lastSaveName.isEmpty() ? QStringLiteral("tandemix5.out") : m_lastSaveName;
    request.defaultSuffix = QStringLiteral("out");
    const std::optional<QString> path = m_services.prompter->saveFile(request);
    // Only an accepted path becomes the next dialog's initial name.
    if (path)
        m_lastSaveName = *path;
    return path;
}

// Acts only on the toggle into the checked state.
void FrmTX5::ChkWrite_Click()
{
    if (!m_chkWrite->isChecked())
        return;
    bool ok = true;
    QString failure;
    // A cancelled dialog writes nothing and leaves ok true.
    if (const auto path = askSaveOut()) {
        const auto progress = [this](const HistoryWriter::Progress& p) {
            m_lblPercent->setText(p.text);
            // repaint() paints at once, so the percentage updates while writeFile() is still
            // running.
            m_lblPercent->repaint();
            m_shpProgBar->resize(p.barWidth, m_shpProgBar->height());
        };
        // Whole names in the file; each line is made only as it is written.
        ok = HistoryWriter::writeFile(
            *path, m_history->size(), [this](qsizetype i) { return m_history->line(i); }, m_history->encoding(),
            progress, &failure);
    }
    // Unchecking emits toggled again, and that second call returns at the first test.
    m_chkWrite->setChecked(false);
    m_lblPercent->setText(HistoryWriter::finishedText(ok));
    m_shpProgBar->resize(HistoryWriter::kRestBarWidth, m_shpProgBar->height());
    // ok can be false only after askSaveOut() returned a path, which takes a prompter, so
    // m_services.prompter is set here.
    if (!ok)
        m_services.prompter->message(kAppTitle, failure, Prompter::Icon::Warning);
}

// Shares the save dialog, and the remembered name, with the history writer.
void FrmTX5::CmdDump_Click()
{
    const auto path = askSaveOut();
    if (!path)
        return;
    QString failure;
    // Reached only with a path, which again means a prompter exists.
    if (!StatTableDump::writeFile(*path, m_statTable, &failure))
        m_services.prompter->message(kAppTitle, failure, Prompter::Icon::Warning);
}

// The timer is stopped first, so no pending publish runs against the emptied model.
void FrmTX5::CmdClear_Click()
{
    m_historyTimer->stop();
    m_history->clear();
    m_lblHistoryStat->setText(QStringLiteral("History!! -- Currently Empty"));
    // The StatTable is kept; only the list and the session tally are cleared.
    m_session.clear();
    m_chkWrite->setEnabled(false);
}

// Publishes first, so selected row numbers refer to lines the model shows.
void FrmTX5::LstHistory_DblClick()
{
    publishHistory();
    QString line;
    const QModelIndexList rows = m_historyView->selectionModel()->selectedRows();
    // With no selection, or a row past the end, the box shows an empty line.
    if (!rows.isEmpty() && rows.first().row() < m_history->size())
        line = m_history->shownLine(rows.first().row());
    if (m_services.prompter)
        m_services.prompter->message(kAppTitle, line, Prompter::Icon::None);
}

void FrmTX5::CmdDatabank_Click()
{
    openDatabankBrowser(*this);
}
// Created once as a child of this window and reused; exec() runs it modally each time.
void FrmTX5::CmdBatch_Click()
{
    if (!m_batch)
        m_batch = new FrmBatch(*this, this);
    m_batch->exec();
}

// The window gets a callback instead of a table, so it reads publishedStatTable() at the moment it
// needs it.
void FrmTX5::CmdShowStat_Click()
{
    // A fresh window each time: it reads the table as it stands now.
    FrmStatistics statistics(
        m_services, [this] { return publishedStatTable(); }, this);
    // Modal: the statistics window is closed before this returns.
    statistics.exec();
}

void FrmTX5::CmdAbout_Click()
{
    FrmAbout about(this);
    about.exec();
}

// Created on first use without a parent, and its two signals are connected once here.
frmSelektor* FrmTX5::selector()
{
    // Also true after the selector has been deleted, which leads to a new one.
    if (!m_selector) {
        m_selector = new frmSelektor(m_services);
        connect(m_selector, &frmSelektor::charsetsChosen, this, [this] { MakeLists(); });
        connect(m_selector, &frmSelektor::databankLoaded, this, [this] { m_cmdDatabank->setEnabled(true); });
    }
    return m_selector;
}

// Unlike selector(), this never creates one.
frmSelektor* FrmTX5::existingSelector() const
{
    return m_selector;
}

// Writes the status and its grey shadow together.
void FrmTX5::setStatus(const QString& text)
{
    m_lblStatus->setText(text);
    m_lblStatus2->setText(text);
}

QString FrmTX5::status() const
{
    return m_lblStatus->text();
}

// The bio is closed before the selector that owns it is deleted.
void FrmTX5::unloadChildWindows()
{
    if (m_selector)
        m_selector->hide();
    if (m_selector) {
        m_selector->closeBio();
        delete m_selector.data();
    }
    if (m_batch)
        m_batch->close();
    // The statistics window is modal and so already closed.
    frmSplash::unloadIfLoaded();
}

// The hint shows before any child window closes; the close is always accepted.
void FrmTX5::closeEvent(QCloseEvent* event)
{
    showClosingHint();
    unloadChildWindows();
    event->accept();
}

// Watches every object of the application. It returns the base class result, so each event still
// reaches its target.
bool FrmTX5::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (watched == m_lblChar1)
            LblChar_DblClick(0);
        else if (watched == m_lblChar2)
            LblChar_DblClick(1);
        else if (watched == m_historyView->viewport())
            LstHistory_DblClick();
        break;
    case QEvent::MouseButtonPress:
        // Only the left button opens the console.
        if (watched == m_lblStatus && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            LblStatus_Click();
        break;
    case QEvent::KeyPress: {
        // A key event can pass the filter once for each widget it propagates through. The checks
        // below keep only keys in this window, and each key at its first arrival.
        if (!watched->isWidgetType())
            break;
        auto* target = static_cast<QWidget*>(watched);
        if (target->window() != this)
            break;
        // A key the focused control leaves alone travels on to its parents; take it once,
        // where it arrives first.
        QWidget* focus = QApplication::focusWidget();
        // With focus on a button of this window, a key first arrives at the button. If the button
        // ignores it, it arrives again at the window, which is an ancestor of the focus, and that
        // second arrival is skipped.
        if (focus && focus != target && target->isAncestorOf(focus))
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Backspace is passed as kBackspace whatever text the platform attaches to it.
        if (key->key() == Qt::Key_Backspace) {
            Form_KeyPress(QChar(CheatConsole::kBackspace));
        } else if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            // Each character of the key's text goes in separately, and the console drops those
            // that print nothing.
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

// The base paint fills the black background, then exposed areas are copied from the cached
// decoration.
void FrmTX5::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Drawn once: every label change repaints the ground beneath it.
    const qreal dpr = devicePixelRatioF();
    // Rebuilt when the window moves to a screen with another pixel ratio. It covers the taller
    // height, so showing the dump button needs no rebuild.
    if (m_decoration.isNull() || m_decoration.devicePixelRatioF() != dpr) {
        m_decoration = QPixmap(QSize(820, kHeightWithDump) * dpr);
        m_decoration.setDevicePixelRatio(dpr);
        m_decoration.fill(Qt::transparent);
        QPainter p(&m_decoration);
        drawDecoration(p);
    }
    QPainter p(this);
    // Each exposed rectangle reads the same place in the pixmap scaled by dpr: at dpr 2, a 10×10
    // area at (5, 5) reads 20×20 pixels at (10, 10).
    for (const QRect& r : event->region())
        p.drawPixmap(r, m_decoration, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

// Draws only static shapes; every changing text lives in the widgets above it.
void FrmTX5::drawDecoration(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The box behind the digits and the GENERATE button.
    p.fillRect(QRect(224, 160, 233, 89), QBrush(kDeepRed, Qt::DiagCrossPattern));
    auto frame = [&p](const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        // Inset by one pixel so the 2-pixel pen stays inside r.
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
    };
    frame({8, 8, 377, 65}, kRed);
    frame({408, 8, 393, 65}, kGreen);
    frame({16, 88, 273, 57}, kRed);
    frame({504, 88, 297, 57}, kGreen);
    frame({472, 176, 337, 129}, kYellow);
    frame({456, 312, 361, 73}, kMagenta);
    // Connecting lines from the name frames down to the details, with small ovals at the joints.
    p.setPen(QPen(kRed, 1));
    p.drawLine(152, 73, 152, 88);
    p.drawLine(289, 116, 304, 116);
    p.setPen(QPen(kGreen, 1));
    p.drawLine(600, 73, 600, 88);
    p.drawLine(489, 116, 504, 116);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(152, 80), 3, 3);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(600, 80), 3, 3);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(464, 168), 3, 3);
    // The frame of the history writer's progress bar.
    p.setPen(QPen(kMagenta, 1));
    p.setBrush(Qt::NoBrush);
    // Half-pixel offsets place the 1-pixel antialiased line on pixel centres, so it draws sharp.
    p.drawRect(QRectF(8.5, 353.5, 192, 24));
}
