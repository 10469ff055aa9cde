#include "app/MainView.h"

#include "app/AppPicture.h"
#include "databank/CharacterRecord.h"
#include "databank/PictureName.h"
#include "match/CheatConsole.h"
#include "match/HistoryModel.h"
#include "match/MatchOutcome.h"
#include "platform/Announcer.h"
#include "platform/DataText.h"
#include "platform/Fonts.h"
#include "platform/KeyboardUse.h"
#include "platform/Look.h"
#include "platform/NumberText.h"
#include "platform/PictureStore.h"
#include "platform/ScreenReader.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace
{

// New history lines reach the list within this time; well under what the eye notices.
constexpr int kHistoryDelayMs = 40;

// LblSrc1's top as designed; the source re-layout moves it with its text.
constexpr int kSourceTop = 104;

// The source labels: left edge and width per side; one to three lines of text are centred
// on the line y = 114, longer texts keep the top they had.
constexpr PerSide<int> kSourceLeft{117, 600};
constexpr PerSide<int> kSourceWidth{164, 193};
constexpr int kSourceCentreY = 114;
constexpr int kSourceLines = 3;

// A button that shows a picture of glowing words instead of a caption; the words are its
// accessible name and tooltip.
QPushButton* pictureButton(QWidget* window, const QString& name, const QString& picture, const QString& words,
                           const QRect& place)
{
    auto* b = new QPushButton(window);
    b->setObjectName(name);
    b->setGeometry(place);
    // On a dense screen this is NAME@2x.png, which carries its device pixel ratio.
    const QPixmap pix = appPicture(QStringLiteral(":/buttons/%1.png").arg(picture));
    // A disabled button glows dimly on black; the style's own greying would draw a grey slab.
    QPixmap dim(pix.size());
    dim.setDevicePixelRatio(pix.devicePixelRatio());
    dim.fill(Look::black);
    {
        QPainter p(&dim);
        p.setOpacity(0.3);
        p.drawPixmap(0, 0, pix);
    }
    QIcon icon(pix);
    icon.addPixmap(dim, QIcon::Disabled);
    b->setIcon(icon);
    b->setIconSize(pix.isNull() ? place.size() : pix.deviceIndependentSize().toSize());
    b->setFlat(true);
    b->setAutoFillBackground(true);
    b->setAccessibleName(words);
    b->setToolTip(words);
    // Reached by Tab only, so a click leaves no focus behind.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// A new accessible name; setting it tells a screen reader, once. The same name again says
// nothing.
void rename(QWidget* w, const QString& name)
{
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}

QTableView* historyList(QWidget* window)
{
    auto* view = new QTableView(window);
    view->setObjectName(QStringLiteral("LstHistory"));
    view->setGeometry(456, 328, 361, 56);
    view->setFont(Fonts::msSansSerif(8.25));
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    // A fixed row height keeps appends cheap at a million lines.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(QFontMetrics(view->font()).height() + 2);
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on to the next control; the arrows move between lines.
    view->setTabKeyNavigation(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ScreenReader::focusOnlyInList(view);
    Look::setListColours(view, Look::magenta);
    return view;
}

void drawDecoration(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The box behind the digits and the GENERATE button.
    p.fillRect(QRect(224, 160, 233, 89), QBrush(Look::deepRed, Qt::DiagCrossPattern));
    auto frame = [&p](const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
    };
    frame({8, 8, 377, 65}, Look::red);
    frame({408, 8, 393, 65}, Look::green);
    frame({16, 88, 273, 57}, Look::red);
    frame({504, 88, 297, 57}, Look::green);
    frame({472, 176, 337, 129}, Look::yellow);
    frame({456, 312, 361, 73}, Look::magenta);
    // Connecting lines from the name frames down to the details, with small ovals at the joints.
    p.setPen(QPen(Look::red, 1));
    p.drawLine(152, 73, 152, 88);
    p.drawLine(289, 116, 304, 116);
    p.setPen(QPen(Look::green, 1));
    p.drawLine(600, 73, 600, 88);
    p.drawLine(489, 116, 504, 116);
    p.setPen(Qt::NoPen);
    p.setBrush(Look::red);
    p.drawEllipse(QPointF(152, 80), 3, 3);
    p.setBrush(Look::green);
    p.drawEllipse(QPointF(600, 80), 3, 3);
    p.setBrush(Look::yellow);
    p.drawEllipse(QPointF(464, 168), 3, 3);
    // The frame of the history writer's progress bar.
    p.setPen(QPen(Look::magenta, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8.5, 353.5, 192, 24));
}

// The outlines, the cross-hatched box and the connecting lines, behind every control.
// Drawn once into a picture: every label change repaints the ground beneath it.
class Decoration : public QWidget
{
public:
    explicit Decoration(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("decoration"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        ScreenReader::drawnOnly(this);
        setGeometry(0, 0, MainView::kSize.width(), MainView::kHeightWithDump);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const qreal dpr = devicePixelRatioF();
        if (m_picture.isNull() || m_picture.devicePixelRatioF() != dpr) {
            m_picture = QPixmap(size() * dpr);
            m_picture.setDevicePixelRatio(dpr);
            m_picture.fill(Qt::transparent);
            QPainter p(&m_picture);
            drawDecoration(p);
        }
        QPainter p(this);
        for (const QRect& r : event->region())
            p.drawPixmap(r, m_picture, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    }

private:
    QPixmap m_picture;
};

// Keys that type into the cheat console: Backspace and the printing characters, a blank too.
bool typesIntoConsole(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace)
        return true;
    const QString text = key.text();
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

} // namespace

MainView::MainView(QWidget* w, const CheatConsole& console) : m_window(w), m_console(console)
{
    ScreenReader::setRole(w, QAccessible::Window);
    new Decoration(w);
    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignTop;
    const auto top = Qt::AlignHCenter | Qt::AlignTop;

    // Back to front: lettering, shadows, then the labels that take the clicks.
    // Spaced out on screen; a screen reader would spell it letter by letter.
    Look::label(w,
                {QStringLiteral("Label10"),
                 QCoreApplication::translate("MainView", "V i c t i m   1"),
                 {8, 0, 393, 73},
                 Look::deepRed},
                Fonts::arialBlack(36))
        ->setAccessibleName(QCoreApplication::translate("MainView", "Victim 1"));
    Look::label(w,
                {QStringLiteral("Label11"),
                 QCoreApplication::translate("MainView", "V i c t i m   2"),
                 {416, 0, 353, 73},
                 Look::deepGreen},
                Fonts::arialBlack(36))
        ->setAccessibleName(QCoreApplication::translate("MainView", "Victim 2"));
    const QString title1 = QCoreApplication::translate("MainView", "Tandemix5.2: The Next  Iteration!");
    const QString title2 = QCoreApplication::translate("MainView", "Press the Select Charsets button!");
    m_lblCharShadow[CharsetSide::One] = Look::label(
        w, {QStringLiteral("LblChar1a"), title1, {9, 10, 374, 53}, Look::darkRed, centred}, Fonts::arial(18));
    m_lblCharShadow[CharsetSide::Two] = Look::label(
        w, {QStringLiteral("LblChar2a"), title2, {409, 9, 382, 53}, Look::darkGreen, centred}, Fonts::arial(18));
    m_lblChar[CharsetSide::One] =
        Look::label(w, {QStringLiteral("LblChar1"), title1, {8, 8, 374, 53}, Look::red, centred}, Fonts::arial(18));
    m_lblChar[CharsetSide::Two] =
        Look::label(w, {QStringLiteral("LblChar2"), title2, {408, 8, 382, 53}, Look::green, centred}, Fonts::arial(18));
    // The shadows repeat the names: read once, from the names themselves.
    for (QLabel* shadow : m_lblCharShadow)
        ScreenReader::drawnOnly(shadow);

    m_lblGender[CharsetSide::One] =
        Look::label(w, {QStringLiteral("LblGender1"), {}, {16, 104, 89, 25}, Look::red, right}, Fonts::arial(15.75));
    m_lblGender[CharsetSide::Two] =
        Look::label(w, {QStringLiteral("LblGender2"), {}, {504, 104, 89, 25}, Look::green, right}, Fonts::arial(15.75));
    m_lblSrc[CharsetSide::One] = Look::label(
        w, {QStringLiteral("LblSrc1"), {}, {117, kSourceTop, 164, 16}, Look::red, top}, Fonts::msSansSerif(9.75));
    m_lblSrc[CharsetSide::Two] =
        Look::label(w, {QStringLiteral("LblSrc2"), {}, {599, 96, 195, 16}, Look::green, top}, Fonts::msSansSerif(9.75));

    const PerSide<QRect> pictures{{304, 75, 81, 80}, {408, 75, 81, 81}};
    for (const CharsetSide side : kBothSides) {
        auto* picture = new QLabel(w);
        picture->setObjectName(QStringLiteral("imgChar1%1").arg(sideIndex(side)));
        picture->setGeometry(pictures[side]);
        picture->setAlignment(Qt::AlignCenter);
        picture->setFrameShape(QFrame::Box);
        picture->setAccessibleName(QCoreApplication::translate("MainView", "No picture yet"));
        Look::setTextColour(picture, Look::charsetColour(side));
        m_imgChar[side] = picture;
    }
    Look::label(w, {QStringLiteral("Label2"), QStringLiteral("X"), {384, 100, 25, 25}, Look::red, centred},
                Fonts::arialBlack(14.25));

    for (int id = 1; id <= DigitPicture::kCount; ++id)
        m_digitPictures[id] = appPicture(QStringLiteral(":/digits/digit%1.png").arg(id));
    constexpr QPoint digitsAt(232, 168);
    // The three digits and their decimal point: one number to a screen reader, not three
    // unnamed pictures.
    m_digits = new QWidget(w);
    m_digits->setObjectName(QStringLiteral("digits"));
    ScreenReader::setRole(m_digits, QAccessible::StaticText, ScreenReader::Parts::None);
    m_digits->setGeometry(QRect(digitsAt, QSize(64 * 2 + 61, 77)));
    m_digits->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_digits->setAccessibleName(DigitPicture::spokenText(m_shownDigits));
    for (int k = 0; k < 3; ++k) {
        auto* digit = new QLabel(m_digits);
        digit->setObjectName(QStringLiteral("Img%1").arg(k + 1));
        digit->setGeometry(64 * k, 0, 61, 76);
        digit->setPixmap(m_digitPictures[DigitPicture::kBlank]);
        m_img[k] = digit;
    }
    // The decimal point sits on the lower right corner of the middle digit.
    // Drawn at the screen's density, so it stays round and sharp beside the digits.
    const qreal dpr = qGuiApp->devicePixelRatio();
    QPixmap dot(QSize(9, 9) * dpr);
    dot.setDevicePixelRatio(dpr);
    dot.fill(Qt::transparent);
    {
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Look::red);
        p.drawEllipse(QRectF(1, 1, 7, 7));
    }
    auto* point = new QLabel(m_digits);
    point->setObjectName(QStringLiteral("decimalPoint"));
    point->setPixmap(dot);
    point->setGeometry(QRect(QPoint(351, 236) - digitsAt, QSize(9, 9)));

    m_lblPercent = Look::label(
        w,
        {QStringLiteral("LblPercent"), QStringLiteral("   %"), {80, 358, kPercentWidth, 15}, Look::magenta, {}, false},
        Fonts::terminal(12));
    // The history writer's bar, drawn as a filled box.
    m_shpProgBar = new QWidget(w);
    m_shpProgBar->setObjectName(QStringLiteral("ShpProgBar"));
    ScreenReader::setRole(m_shpProgBar, QAccessible::ProgressBar);
    m_shpProgBar->setAccessibleName(QCoreApplication::translate("MainView", "History file progress"));
    m_shpProgBar->setGeometry(8, 353, 3, 25);
    Look::setFill(m_shpProgBar, Look::magenta);
    m_lblPercent->raise();

    m_cmdSelectChars = pictureButton(w, QStringLiteral("CmdSelectChars"), QStringLiteral("selectchars"),
                                     QCoreApplication::translate("MainView", "Select Charsets"), {8, 160, 193, 33});
    m_cmdDatabank = pictureButton(w, QStringLiteral("CmdDatabank"), QStringLiteral("databank"),
                                  QCoreApplication::translate("MainView", "Char. Databank"), {8, 200, 193, 33});
    m_cmdBatch = pictureButton(w, QStringLiteral("CmdBatch"), QStringLiteral("batch"),
                               QCoreApplication::translate("MainView", "Batch Generate!"), {8, 232, 193, 33});
    m_cmdShowStat = pictureButton(w, QStringLiteral("CmdShowStat"), QStringLiteral("showstat"),
                                  QCoreApplication::translate("MainView", "Session Statistics"), {8, 272, 193, 33});
    m_cmdAbout = pictureButton(w, QStringLiteral("CmdAbout"), QStringLiteral("about"),
                               QCoreApplication::translate("MainView", "About..."), {8, 312, 193, 33});
    m_generate = pictureButton(w, QStringLiteral("Generate"), QStringLiteral("generate"),
                               QCoreApplication::translate("MainView", "Generate!!"), {224, 256, 233, 49});
    m_cmdClear = pictureButton(w, QStringLiteral("CmdClear"), QStringLiteral("clear"),
                               QCoreApplication::translate("MainView", "Clear History"), {224, 312, 225, 33});
    for (QPushButton* b : {m_cmdDatabank, m_cmdBatch, m_cmdShowStat, m_generate})
        b->setEnabled(false);

    m_chkWrite = new QPushButton(QCoreApplication::translate("MainView", "Write history to file..."), w);
    m_chkWrite->setObjectName(QStringLiteral("ChkWrite"));
    m_chkWrite->setCheckable(true);
    m_chkWrite->setGeometry(224, 352, 225, 24);
    m_chkWrite->setFont(Fonts::arial(12));
    Look::setTextColour(m_chkWrite, Look::magenta);
    m_chkWrite->setEnabled(false);

    m_lblStatus3 = Look::label(w,
                               {QStringLiteral("LblStatus3"),
                                QCoreApplication::translate("MainView", "Status"),
                                {488, 160, 153, 17},
                                Look::yellow,
                                centred},
                               Fonts::arial(11.25));
    m_lblStatus3->setFrameShape(QFrame::Box);
    auto* special = Look::label(w,
                                {QStringLiteral("LblSpecial"),
                                 QCoreApplication::translate("MainView", "Special"),
                                 {640, 160, 153, 17},
                                 Look::olive,
                                 centred},
                                Fonts::arial(12));
    special->setStyleSheet(QStringLiteral("QLabel { color: rgb(96, 96, 0); border: 1px solid rgb(255, 255, 0); }"));
    m_cmdCheatEnable = pictureButton(w, QStringLiteral("CmdCheatEnable"), QStringLiteral("cheatenable"),
                                     QCoreApplication::translate("MainView", "Enable Cheatcode!"), {640, 160, 153, 17});
    m_cmdCheatEnable->hide();

    const QString welcome = QCoreApplication::translate("MainView", "Welcome to Tandemix 5.   All systems go!");
    m_lblStatus2 = Look::label(w, {QStringLiteral("LblStatus2"), welcome, {481, 177, 297, 126}, Look::shadowGrey},
                               Fonts::arial(20.25));
    m_lblStatus =
        Look::label(w, {QStringLiteral("LblStatus"), welcome, {480, 176, 297, 126}, Look::yellow}, Fonts::arial(20.25));
    ScreenReader::drawnOnly(m_lblStatus2);

    m_lblHistoryStat = Look::label(w,
                                   {QStringLiteral("LblHistoryStat"),
                                    QCoreApplication::translate("MainView", "History!! -- Currently empty"),
                                    {464, 312, 329, 17},
                                    Look::magenta,
                                    Qt::AlignLeft | Qt::AlignTop,
                                    false},
                                   Fonts::arial(9.75));
    m_lstHistory = historyList(w);
    m_historyTimer = new QTimer(w);
    m_historyTimer->setSingleShot(true);
    m_historyTimer->setInterval(kHistoryDelayMs);
    QObject::connect(m_historyTimer, &QTimer::timeout, m_historyTimer, [this] { publishHistory(); });

    // The caption is wider than the button: it wraps onto two lines inside it, in the
    // button's colour (the window's palette would draw it black on the black button).
    const QString dumpCaption = QCoreApplication::translate("MainView", "Dump statTable to File");
    m_cmdDump = new QPushButton(w);
    m_cmdDump->setObjectName(QStringLiteral("CmdDump"));
    m_cmdDump->setGeometry(464, 384, 89, 29);
    m_cmdDump->setAccessibleName(dumpCaption);
    Look::setTextColour(m_cmdDump, Look::magenta);
    QLabel* caption = Look::label(m_cmdDump,
                                  {QStringLiteral("CmdDumpCaption"), dumpCaption,
                                   m_cmdDump->rect().adjusted(2, 1, -2, -1), Look::magenta, Qt::AlignCenter},
                                  Fonts::msSansSerif(6.75));
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cmdDump->hide();

    // Enter on a portrait opens that character's bio, as a double-click on the name does;
    // Enter on the status display starts the cheat console. The percentage is there to be
    // read. A click focuses none of them.
    for (QWidget* l :
         {static_cast<QWidget*>(m_imgChar[CharsetSide::One]), static_cast<QWidget*>(m_imgChar[CharsetSide::Two]),
          m_digits, static_cast<QWidget*>(m_lblStatus)})
        l->setFocusPolicy(Qt::TabFocus);
    m_lstHistory->setAccessibleName(QCoreApplication::translate("MainView", "History"));
    KeyboardUse::selectLineOnFocus(m_lstHistory);
    // Down the left column, through the middle, then the match (both portraits, then the
    // percentage, as a match is said), status and history.
    QWidget* const order[] = {m_cmdSelectChars,
                              m_cmdDatabank,
                              m_cmdBatch,
                              m_cmdShowStat,
                              m_cmdAbout,
                              m_generate,
                              m_cmdClear,
                              m_chkWrite,
                              m_imgChar[CharsetSide::One],
                              m_imgChar[CharsetSide::Two],
                              m_digits,
                              m_lblStatus,
                              m_cmdCheatEnable,
                              m_lstHistory,
                              m_cmdDump};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    KeyboardUse::apply(w);
    m_announcer = new Announcer(w);
    // GENERATE's own keys, wherever the focus is. They type nothing, so the cheat console
    // never misses them; a disabled GENERATE ignores them as it ignores a click.
    auto* generateKeys = new QShortcut(w);
    generateKeys->setObjectName(QStringLiteral("generateKeys"));
    generateKeys->setKeys({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_G)});
    QObject::connect(generateKeys, &QShortcut::activated, m_generate, &QPushButton::click);
    m_generate->setToolTip(m_generate->accessibleName() + QStringLiteral(" (") +
                           generateKeys->keys().constFirst().toString(QKeySequence::NativeText) + QStringLiteral(", ") +
                           generateKeys->keys().constLast().toString(QKeySequence::NativeText) + u')');
    connectControls();
}

void MainView::connectControls()
{
    connect(m_cmdSelectChars, &QPushButton::clicked, this, &MainView::selectCharsClicked);
    connect(m_cmdDatabank, &QPushButton::clicked, this, &MainView::databankClicked);
    connect(m_cmdBatch, &QPushButton::clicked, this, &MainView::batchClicked);
    connect(m_cmdShowStat, &QPushButton::clicked, this, &MainView::statisticsClicked);
    connect(m_cmdAbout, &QPushButton::clicked, this, &MainView::aboutClicked);
    connect(m_generate, &QPushButton::clicked, this, &MainView::generateClicked);
    connect(m_chkWrite, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            emit writeHistoryClicked();
    });
    connect(m_cmdClear, &QPushButton::clicked, this, &MainView::clearClicked);
    connect(m_cmdCheatEnable, &QPushButton::clicked, this, &MainView::cheatSubmitClicked);
    connect(m_cmdDump, &QPushButton::clicked, this, &MainView::dumpClicked);
    // The view sees typed keys before the controls do, and takes the clicks on the labels
    // and the history list: the filter sits on the window and its own controls only, not on
    // a window of its own inside it (the card's menu), whose keys are its own.
    m_window->installEventFilter(this);
    for (QWidget* child : m_window->findChildren<QWidget*>()) {
        if (!child->isWindow())
            child->installEventFilter(this);
    }
}

void MainView::showHistory(HistoryModel* history)
{
    m_history = history;
    m_lstHistory->setModel(history);
}

void MainView::publishHistory()
{
    m_historyTimer->stop();
    if (!m_history || m_history->heldBack() == 0)
        return;
    m_history->publish();
    m_lstHistory->scrollToBottom();
}

void MainView::showMatch(const MatchOutcome& m, PictureStore* pictures)
{
    // The list shows new lines a moment later, many at once: in a batch run this keeps an
    // append cheap however long the history has grown.
    if (!m_historyTimer->isActive())
        m_historyTimer->start();
    for (const CharsetSide side : kBothSides)
        DataText::setText(m_lblChar[side], m.sides[side].shown);
    showDigits(m.digitPictures);
    for (const CharsetSide side : kBothSides)
        DataText::setText(m_lblCharShadow[side], m.sides[side].shown);
    for (const CharsetSide side : kBothSides) {
        const MatchOutcome::Side& drawn = m.sides[side];
        DataText::setText(m_lblGender[side], drawn.gender);
        setSource(side, drawn.source);
        showPicture(side, drawn.name, pictures);
    }
}

void MainView::showNames(const QString& name1, const QString& name2)
{
    DataText::setText(m_lblChar[CharsetSide::One], name1);
    DataText::setText(m_lblCharShadow[CharsetSide::One], name1);
    DataText::setText(m_lblChar[CharsetSide::Two], name2);
    DataText::setText(m_lblCharShadow[CharsetSide::Two], name2);
}

void MainView::setStatus(const QString& text)
{
    // A label that takes the focus lays its text out as a text document, and the status
    // changes with every match (a batch ran a quarter slower for it): set while the label
    // takes no focus, the text is drawn as plain text until the label next gets the focus.
    const Qt::FocusPolicy policy = m_lblStatus->focusPolicy();
    m_lblStatus->setFocusPolicy(Qt::NoFocus);
    DataText::setText(m_lblStatus, text);
    m_lblStatus->setFocusPolicy(policy);
    DataText::setText(m_lblStatus2, text);
}

void MainView::showCharsetSizes(qsizetype size1, qsizetype size2)
{
    const PerSide<qsizetype> sizes{size1, size2};
    for (const CharsetSide side : kBothSides) {
        const QString text = QCoreApplication::translate("MainView", "Number of Set %1 characters: %2")
                                 .arg(QString::number(sideNumber(side)), numberText(sizes[side]));
        m_lblChar[side]->setText(text);
        m_lblCharShadow[side]->setText(text);
    }
}

QString MainView::status() const
{
    return m_lblStatus->text();
}

void MainView::announce(const QString& text)
{
    m_announcer->announce(text);
}

void MainView::showHistoryCount(qsizetype count)
{
    m_lblHistoryStat->setText(
        QCoreApplication::translate("MainView", "History!! -- Item Count: %1").arg(numberText(count)));
    // Painted when the match returns to the event loop (the batch loop yields after every
    // match): a synchronous repaint here would cost more than the rest of the match.
    m_lblHistoryStat->update();
}

void MainView::showHistoryCleared()
{
    m_lblHistoryStat->setText(QCoreApplication::translate("MainView", "History!! -- Currently Empty"));
}

void MainView::enableMatchActions(bool enabled)
{
    for (QPushButton* b : {m_generate, m_cmdBatch, m_cmdShowStat})
        b->setEnabled(enabled);
}

bool MainView::matchActionsEnabled() const
{
    return m_generate->isEnabled();
}

void MainView::enableDatabank()
{
    m_cmdDatabank->setEnabled(true);
}

void MainView::enableHistoryWrite(bool enabled)
{
    m_chkWrite->setEnabled(enabled);
}

void MainView::showWriteProgress(const QString& percent, int barWidth)
{
    showPercent(percent);
    m_lblPercent->repaint();
    m_shpProgBar->resize(barWidth, m_shpProgBar->height());
}

void MainView::showWriteEnded(const QString& percent, int barWidth)
{
    m_chkWrite->setChecked(false);
    showPercent(percent);
    m_shpProgBar->resize(barWidth, m_shpProgBar->height());
}

void MainView::showConsole(bool announce)
{
    setStatus(m_console.statusText());
    if (announce)
        m_announcer->announce(m_console.statusText());
    m_lblStatus3->setText(m_console.heading());
    m_cmdCheatEnable->setVisible(m_console.submitVisible());
    setDumpVisible(m_console.dumpVisible());
}

void MainView::setDumpVisible(bool visible)
{
    m_cmdDump->setVisible(visible);
    m_window->setFixedSize(m_window->width(), visible ? kHeightWithDump : kSize.height());
}

void MainView::showPercent(const QString& text)
{
    m_lblPercent->setText(text);
    // The monospace face that stands in for Terminal is wider than Terminal was: let the
    // label grow to the right, inside the bar's frame, so "Failed" is not cut short.
    const int needed = QFontMetrics(m_lblPercent->font()).horizontalAdvance(text) + 1;
    m_lblPercent->resize(std::max(kPercentWidth, needed), m_lblPercent->height());
}

void MainView::setNamesVisible(bool visible)
{
    for (QLabel* l : m_lblChar)
        l->setVisible(visible);
    if (!visible)
        return;
    for (QLabel* l : m_lblCharShadow)
        l->show();
    for (QLabel* l : m_img)
        l->show();
}

void MainView::showDigits(const std::array<int, 3>& ids)
{
    for (int k = 0; k < 3; ++k) {
        if (m_shownDigits[k] == ids[k])
            continue;
        m_shownDigits[k] = ids[k];
        m_img[k]->setPixmap(m_digitPictures[ids[k]]);
    }
    // The same number twice says nothing new.
    rename(m_digits, DigitPicture::spokenText(m_shownDigits));
}

void MainView::setSource(CharsetSide side, const QString& text)
{
    QLabel* label = m_lblSrc[side];
    const int width = kSourceWidth[side];
    const QFontMetrics fm(label->font());
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    // Three lines fill the frame around the details: a longer source is cut at the end of
    // the third with "…", and its tooltip and a screen reader give it whole.
    const QString shown = DataText::fitLines(text, fm, width, kSourceLines, flags);
    const QString whole = shown == text ? QString() : text;
    label->setToolTip(whole.isEmpty() ? QString() : DataText::toolTip(whole));
    // One change told to a reader, not two: a label without a name of its own tells its new
    // text, so the name is given before the text and taken away after it.
    if (!whole.isEmpty())
        rename(label, whole);
    DataText::setText(label, shown);
    if (whole.isEmpty())
        rename(label, whole);
    const QRect area(0, 0, width, 1 << 20);
    // The height one wrapped line really takes in this font (lineSpacing() rounds apart).
    const int lineHeight = std::max(1, fm.boundingRect(area, flags, QStringLiteral("X")).height());
    const int height = std::max(fm.boundingRect(area, flags, shown).height(), lineHeight);
    const int lines = (height + lineHeight / 2) / lineHeight;
    int top = label->y();
    if (lines <= kSourceLines)
        top = kSourceCentreY - height / 2;
    label->setGeometry(kSourceLeft[side], top, width, height);
}

void MainView::showPicture(CharsetSide side, const QString& name, PictureStore* pictures)
{
    if (!pictures)
        return;
    QLabel* box = m_imgChar[side];
    // Decoded straight to the box's size: a phone photo costs what a thumbnail costs.
    const PictureStore::Result r = pictures->loadFile(pictureFileName(name), box->contentsRect().size());
    // Any failure other than a missing file keeps the picture of the last match.
    if (r.outcome == PictureStore::Outcome::Failed)
        return;
    rename(box, ScreenReader::pictureName(shownText(name), r.outcome == PictureStore::Outcome::Fallback));
    if (r.path == m_picturePath[side] && !box->pixmap().isNull())
        return;
    box->setPixmap(r.pixmap);
    m_picturePath[side] = r.path;
}

void MainView::activateHistoryLine()
{
    publishHistory();
    const QModelIndexList rows = m_lstHistory->selectionModel()->selectedRows();
    emit historyLineActivated(rows.isEmpty() ? -1 : rows.first().row());
}

void MainView::activateByKey(QObject* watched, int key)
{
    // Enter does on the portraits, the status display and the history what a click or
    // double-click does on the names, the status display and the history; the console types
    // nothing for it.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (watched == m_imgChar[CharsetSide::One])
        emit characterActivated(CharsetSide::One);
    else if (watched == m_imgChar[CharsetSide::Two])
        emit characterActivated(CharsetSide::Two);
    else if (watched == m_lblStatus)
        emit statusActivated();
    else if (watched == m_lstHistory && m_lstHistory->currentIndex().isValid()) {
        // The line under the keyboard's cursor, which Tab into the list does not select.
        m_lstHistory->selectionModel()->select(m_lstHistory->currentIndex(),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        activateHistoryLine();
    }
}

bool MainView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (watched == m_lblChar[CharsetSide::One])
            emit characterActivated(CharsetSide::One);
        else if (watched == m_lblChar[CharsetSide::Two])
            emit characterActivated(CharsetSide::Two);
        else if (watched == m_lstHistory->viewport())
            activateHistoryLine();
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_lblStatus && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit statusActivated();
        break;
    case QEvent::KeyPress: {
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || target->window() != m_window)
            break;
        // A key the focused control leaves alone travels on to its parents; take it once,
        // where it arrives first.
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != target && target->isAncestorOf(focus))
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        activateByKey(watched, key->key());
        if (key->key() == Qt::Key_Backspace) {
            emit keyTyped(QChar(CheatConsole::kBackspace));
        } else if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            for (QChar c : key->text())
                emit keyTyped(c);
        }
        // While the console waits for input, what the user types is the console's alone.
        if (m_console.state() != CheatConsole::State::Idle && typesIntoConsole(*key))
            return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
