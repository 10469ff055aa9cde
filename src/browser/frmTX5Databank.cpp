#include "browser/frmTX5Databank.h"

#include "browser/BrowserSearch.h"
#include "browser/SearchResultsModel.h"
#include "databank/CharacterRecord.h"
#include "databank/PictureName.h"
#include "platform/AppInfo.h"
#include "platform/DataText.h"
#include "platform/Fonts.h"
#include "platform/KeyboardUse.h"
#include "platform/Look.h"
#include "platform/NumberText.h"
#include "platform/PictureStore.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/ScreenReader.h"
#include "platform/Twips.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace
{

using Twips::px;

// The picture box: larger pictures are scaled down to fit it so they stay inside the frame.
constexpr int kPictureWidth = px(1305);
constexpr int kPictureHeight = px(1200);
constexpr int kMarkerTop = px(4440);

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text, const QFont& font,
                  const QColor& colour = Look::red)
{
    return Look::label(parent, {QLatin1String(name), text, geometry, colour, Qt::AlignLeft | Qt::AlignVCenter, false},
                       font);
}

// Shapes and lines are drawn only: clicks go through to the strip beneath.
QFrame* makeBox(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* box = new QFrame(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(3);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    ScreenReader::drawnOnly(box);
    return box;
}

QFrame* makeLine(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(geometry);
    Look::setFill(line, Look::red);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    ScreenReader::drawnOnly(line);
    return line;
}

// Where the browser stands, as a screen reader says it.
QString positionText(qsizetype p, qsizetype n)
{
    if (n <= 0)
        return frmTX5Databank::tr("No entries");
    return frmTX5Databank::tr("Entry %1 of %2").arg(numberText(qint64(p)), numberText(qint64(n)));
}

// The position strip is a slider to a screen reader: its value is the entry on show, from
// 1 to N, and setting it moves the browser as the keys on the strip do.
class StripAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    StripAccessible(QWidget* strip, frmTX5Databank* browser)
        : QAccessibleWidget(strip, QAccessible::Slider), m_browser(browser)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return positionText(m_browser->position(), m_browser->entries().count());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return int(m_browser->position()); }
    void setCurrentValue(const QVariant& value) override
    {
        if (!m_browser->entries().isEmpty())
            m_browser->setPosition(value.toLongLong());
    }
    QVariant maximumValue() const override
    {
        return int(std::clamp<qsizetype>(m_browser->entries().count(), 1, INT_MAX));
    }
    QVariant minimumValue() const override { return 1; }
    QVariant minimumStepSize() const override { return 1; }

private:
    frmTX5Databank* m_browser;
};

QAccessibleInterface* stripInterface(const QString&, QObject* object)
{
    if (object->objectName() != QLatin1String("Label1"))
        return nullptr;
    if (auto* browser = qobject_cast<frmTX5Databank*>(object->parent()))
        return new StripAccessible(static_cast<QWidget*>(object), browser);
    return nullptr;
}

const char* const kNotice =
    QT_TRANSLATE_NOOP("frmTX5Databank", "NOTE:  These bios are written by people with opinions.  Sometimes STRONG "
                                        "opinions. Therefore...  they may be biased slightly.  Or possibly severely.  "
                                        "Whatever our mood was at the time.  Please take that into account.  Also, "
                                        "some may have SPOILERS.  Be careful.");

} // namespace

const char* const frmTX5Databank::kSearchTitle = QT_TRANSLATE_NOOP("frmTX5Databank", "Searching...");
const char* const frmTX5Databank::kSearchPrompt =
    QT_TRANSLATE_NOOP("frmTX5Databank", "What would you like to search for?\nEnter a short fragment to search for "
                                        "below.  This search is NOT case-sensitive, and does not search the bios or "
                                        "appearances.");

frmTX5Databank::frmTX5Databank(const StoredLines& lstStor, const Services& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_entries(lstStor)
{
    setObjectName(QStringLiteral("frmTX5Databank"));
    setWindowTitle(tr("Databank!"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(px(8475), px(6615));

    Look::setBlackGround(this);

    buildControls();
    // The labels that act when clicked draw no focus of their own: the mark shows it.
    KeyboardUse::apply(this);

    // HScrSelector holds N as its maximum; with no entries it still stands at 1.
    const int n = int(std::min<qsizetype>(m_entries.count(), INT_MAX));
    m_selector->setRange(1, std::max(n, 1));
    m_selector->setValue(1);
    connect(m_selector, &QScrollBar::valueChanged, this, [this](int value) { display(value); });
    display(1);
}

frmTX5Databank::~frmTX5Databank() = default;

void frmTX5Databank::buildControls()
{
    // Created back to front: frames and the motto first, so the texts stand over them.
    makeBox(this, "Shape2", Twips::rect(120, 120, 8295, 4215));
    makeBox(this, "Shape10", Twips::rect(120, 120, 8295, 1215));
    makeBox(this, "Shape11", Twips::rect(7200, 120, 1215, 1215));

    makeLabel(this, "Label4", Twips::rect(120, 240, 8415, 735), tr("Believe the randomness"), Fonts::arial(36),
              Look::deepRed);
    m_name = makeLabel(this, "LblCharName", Twips::rect(240, 120, 6855, 1215), tr("Scroll below for entries!"),
                       Fonts::arial(20.25));
    m_name->setWordWrap(true);
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imgChar"));
    m_picture->setGeometry(Twips::rect(7200, 120, 1305, 1200));
    m_picture->setAccessibleName(tr("No picture yet"));

    QLabel* appearances =
        makeLabel(this, "Label3", Twips::rect(195, 1320, 1455, 255), tr("Appearances:"), Fonts::arial(11.25));
    m_appear = makeLabel(this, "LblAppear", Twips::rect(1680, 1320, 6375, 255), QString(), Fonts::arial(11.25));
    // The caption was measured for Arial; a wider face that stands in for it would run into
    // the source. The caption takes the room its text needs, and the source starts a blank
    // after it, keeping its right edge.
    const QFontMetricsF captionMetrics(appearances->font(), appearances);
    const int captionWidth = int(std::ceil(captionMetrics.horizontalAdvance(appearances->text())));
    if (captionWidth > appearances->width())
        appearances->resize(captionWidth, appearances->height());
    const int sourceLeft = std::max(m_appear->x(), appearances->x() + captionWidth +
                                                       int(std::ceil(captionMetrics.horizontalAdvance(u' '))));
    m_appear->setGeometry(QRect(QPoint(sourceLeft, m_appear->y()), m_appear->geometry().bottomRight()));

    m_bio = new QPlainTextEdit(this);
    m_bio->setObjectName(QStringLiteral("TxtBio"));
    m_bio->setGeometry(Twips::rect(240, 1680, 8055, 2655));
    m_bio->setFont(Fonts::arial(11.25));
    m_bio->setReadOnly(true);
    m_bio->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_bio->setAccessibleName(tr("Bio"));

    makeLine(this, "Line1", QRect(px(120), px(4560), px(8400) - px(120) + 1, 1));
    makeLine(this, "Line50", QRect(px(120), px(4440), 1, px(4680) - px(4440) + 1));
    makeLine(this, "Line51", QRect(px(8400), px(4440), 1, px(4680) - px(4440) + 1));

    m_strip = makeLabel(this, "Label1", Twips::rect(120, 4320, 8295, 495), tr("YOU ARE HERE."), Fonts::arialBlack(18),
                        Look::darkRed);
    m_strip->setAlignment(Qt::AlignCenter);
    m_strip->installEventFilter(this);
    // From the keyboard the strip is a slider: arrows step one entry, Page Up/Down ten,
    // Home and End go to the ends.
    m_strip->setFocusPolicy(Qt::TabFocus);
    m_strip->setAccessibleName(tr("Position in the databank"));
    static const bool stripFactory = [] {
        QAccessible::installFactory(stripInterface);
        return true;
    }();
    Q_UNUSED(stripFactory);
    ScreenReader::renew(m_strip);

    // Drawn at the screen's density, so the dot stays round and sharp at any scale.
    const qreal dpr = qGuiApp->devicePixelRatio();
    QPixmap dot(QSize(px(135), px(135)) * dpr);
    dot.setDevicePixelRatio(dpr);
    dot.fill(Qt::transparent);
    {
        QPainter painter(&dot);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Look::red);
        painter.drawEllipse(QRectF(0, 0, px(135), px(135)));
    }
    auto* marker = new QLabel(this);
    marker->setObjectName(QStringLiteral("ShpMarker"));
    marker->setPixmap(dot);
    marker->setGeometry(px(120), kMarkerTop, px(135), px(135));
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The strip says the position in words.
    ScreenReader::drawnOnly(marker);
    m_marker = marker;

    // The captions are arrows and numbers; a screen reader says them in words.
    const auto addButton = [this](const char* name, const QString& caption, const QString& words, const QRect& geometry,
                                  double points, auto onClick) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(words);
        button->setGeometry(geometry);
        button->setFont(Fonts::arial(points));
        connect(button, &QPushButton::clicked, this, onClick);
    };
    using BrowserNavigation::Move;
    addButton("CmdMoveL10", QStringLiteral("<10"), tr("Back 10"), Twips::rect(120, 4920, 855, 375), 18,
              [this] { CmdMove_Click(Move::Back10); });
    addButton("CmdMoveL1", QStringLiteral("< 1"), tr("Back 1"), Twips::rect(1200, 4920, 855, 375), 18,
              [this] { CmdMove_Click(Move::Back1); });
    addButton("CmdMoveR1", QStringLiteral("1 >"), tr("Forward 1"), Twips::rect(5040, 4920, 855, 375), 18,
              [this] { CmdMove_Click(Move::Forward1); });
    addButton("CmdMoveR10", QStringLiteral("10>"), tr("Forward 10"), Twips::rect(6120, 4920, 855, 375), 18,
              [this] { CmdMove_Click(Move::Forward10); });
    addButton("CmdSearch", tr("Search"), tr("Search"), Twips::rect(7200, 4920, 1215, 375), 14.25,
              [this] { CmdSearch_Click(); });

    m_random = makeLabel(this, "Label2", Twips::rect(2160, 4875, 2655, 495), tr("<CONTROL>"), Fonts::arial(20.25));
    m_random->setAlignment(Qt::AlignCenter);
    m_random->installEventFilter(this);
    // Enter or Space on it does what a click does.
    m_random->setFocusPolicy(Qt::TabFocus);
    m_random->setAccessibleName(tr("Random entry"));
    ScreenReader::actAsButton(m_random, [this] { Label2_Click(); });

    m_frame = new QGroupBox(tr("No searches have been run."), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setGeometry(Twips::rect(120, 5400, 8295, 1095));

    m_results = new SearchResultsModel(m_entries, this);
    m_list = new QListView(m_frame);
    m_list->setObjectName(QStringLiteral("LstResults"));
    m_list->setGeometry(Twips::rect(0, 240, 8295, 840));
    m_list->setUniformItemSizes(true); // a million hits stay fast
    // The chosen name in the window's red, as the main window's history shows its line.
    Look::setListColours(m_list, Look::red);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setModel(m_results);
    m_list->setAccessibleName(tr("Search results"));
    ScreenReader::focusOnlyInList(m_list);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { LstResults_Click(index.row()); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) { LstResults_Click(index.row()); });
    // Moving through the list with the keyboard chooses too. Focus alone does not: the
    // current row the view sets when it gains focus is not selected.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (!selected.indexes().isEmpty())
                    LstResults_Click(selected.indexes().constFirst().row());
            });

    m_selector = new QScrollBar(Qt::Horizontal, this);
    m_selector->setObjectName(QStringLiteral("HScrSelector"));
    m_selector->setGeometry(Twips::rect(6480, 0, 1935, 135));
    m_selector->setSingleStep(1);
    m_selector->setPageStep(10);
    m_selector->setAccessibleName(positionText(1, m_entries.count()));

    // Tab goes along the strip and the row below it as they stand on screen, then into the
    // search results.
    QWidget* order[] = {m_strip,
                        findChild<QWidget*>(QStringLiteral("CmdMoveL10")),
                        findChild<QWidget*>(QStringLiteral("CmdMoveL1")),
                        m_random,
                        findChild<QWidget*>(QStringLiteral("CmdMoveR1")),
                        findChild<QWidget*>(QStringLiteral("CmdMoveR10")),
                        findChild<QWidget*>(QStringLiteral("CmdSearch")),
                        m_list};
    for (size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);
}

qsizetype frmTX5Databank::position() const
{
    return m_selector->value();
}

void frmTX5Databank::setPosition(qsizetype p)
{
    // The scroll bar redisplays only when the value really changes.
    m_selector->setValue(int(std::clamp<qsizetype>(p, m_selector->minimum(), m_selector->maximum())));
}

void frmTX5Databank::display(qsizetype p)
{
    ++m_displayCount;
    const qsizetype n = m_entries.count();

    m_markerLeft = BrowserNavigation::markerLeft(p, n);
    m_marker->move(Twips::pxNearest(m_markerLeft), kMarkerTop);
    // A reader hears the new position on the strip and the scroll bar, whichever it is on.
    m_selector->setAccessibleName(positionText(p, n));
    QAccessibleValueChangeEvent moved(m_strip, int(p));
    QAccessible::updateAccessibility(&moved);

    // With no entries the window still reads "Entry #1: " with empty texts.
    const bool real = p >= 1 && p <= n;
    const QString name = real ? m_entries.name(p - 1).toString() : QString();
    DataText::setText(m_name, tr("Entry #%1: %2").arg(numberText(qint64(p)), shownText(name)));
    DataText::setText(m_appear, real ? shownText(m_entries.source(p - 1)) : QString());
    m_bio->setPlainText(real ? shownText(m_entries.bio(p - 1)) : QString());

    // A missing picture gives the fallback; any other failure keeps the one on show.
    if (!m_services.pictures)
        return;
    // Shown at its own size, a larger picture shrunk to the box keeping its shape.
    const PictureStore::Result picture = m_services.pictures->loadFile(
        pictureFileName(name), QSize(kPictureWidth, kPictureHeight), PictureStore::Fit::ShrinkToFit);
    if (picture.outcome != PictureStore::Outcome::Failed)
        showPicture(picture.pixmap,
                    ScreenReader::pictureName(shownText(name), picture.outcome == PictureStore::Outcome::Fallback));
}

void frmTX5Databank::showPicture(const QPixmap& picture, const QString& spoken)
{
    m_picture->setPixmap(picture);
    // The box takes the picture's size on screen, not its pixels: on a screen of ratio 2 a
    // picture has twice the pixels in the same place.
    m_picture->resize(picture.deviceIndependentSize().toSize().boundedTo(QSize(kPictureWidth, kPictureHeight)));
    if (m_picture->accessibleName() != spoken)
        m_picture->setAccessibleName(spoken);
}

void frmTX5Databank::CmdMove_Click(BrowserNavigation::Move move)
{
    setPosition(BrowserNavigation::step(move, position(), m_entries.count()));
}

void frmTX5Databank::Label1_MouseDown(double xTwips)
{
    if (m_entries.isEmpty())
        return;
    setPosition(BrowserNavigation::fromStrip(xTwips, m_entries.count(), position()));
}

void frmTX5Databank::Label1_MouseMove(Qt::MouseButtons buttons, double xTwips)
{
    // Dragging is with the left button alone.
    if (buttons != Qt::LeftButton || m_entries.isEmpty())
        return;
    setPosition(BrowserNavigation::fromStrip(xTwips, m_entries.count(), position()));
}

void frmTX5Databank::Label2_Click()
{
    if (m_entries.isEmpty() || !m_services.random)
        return;
    setPosition(BrowserNavigation::random(m_services.random->next(), m_entries.count()));
}

void frmTX5Databank::CmdSearch_Click()
{
    if (!m_services.prompter)
        return;
    const std::optional<QString> answer = m_services.prompter->input(tr(kSearchTitle), tr(kSearchPrompt), QString());
    const QString fragment = BrowserSearch::fragmentFrom(answer.value_or(QString()));
    // A cancel or an empty answer leaves the previous results as they were.
    if (fragment.isEmpty())
        return;
    m_results->setResults(BrowserSearch::run(m_entries, fragment));
    DataText::setTitle(m_frame, BrowserSearch::caption(m_results->rowCount(), fragment));
}

void frmTX5Databank::LstResults_Click(int row)
{
    if (row < 0 || row >= m_results->rowCount())
        return;
    // Several entries may share the name: the last of them is the one shown.
    const qsizetype index = m_entries.lastIndexOfName(m_entries.name(m_results->entryAt(row)));
    if (index >= 0)
        setPosition(index + 1);
}

bool frmTX5Databank::stripKey(int key)
{
    const qsizetype p = position();
    const qsizetype n = m_selector->maximum();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        setPosition(p - 1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Up:
        setPosition(p + 1);
        return true;
    case Qt::Key_PageDown:
        setPosition(p - 10);
        return true;
    case Qt::Key_PageUp:
        setPosition(p + 10);
        return true;
    case Qt::Key_Home:
        setPosition(1);
        return true;
    case Qt::Key_End:
        setPosition(n);
        return true;
    default:
        return false;
    }
}

bool frmTX5Databank::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == m_strip && stripKey(key))
            return true;
        if (watched == m_random && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            Label2_Click();
            return true;
        }
    }
    if (watched == m_strip) {
        if (event->type() == QEvent::MouseButtonPress) {
            Label1_MouseDown(Twips::fromPx(static_cast<QMouseEvent*>(event)->position().x()));
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Label1_MouseMove(mouse->buttons(), Twips::fromPx(mouse->position().x()));
            return true;
        }
    } else if (watched == m_random && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && m_random->rect().contains(mouse->position().toPoint()))
            Label2_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void openDatabankBrowser(const StoredLines& lstStor, const Services& services, QWidget* parent,
                         const std::function<void(const QString&)>& setStatus)
{
    if (services.prompter)
        services.prompter->message(AppInfo::title(), frmTX5Databank::tr(kNotice), Prompter::Icon::None);
    setStatus(frmTX5Databank::tr("Character Databank Active"));

    // Rebuilt at every opening from the databank as it stands now.
    QPointer<QWidget> parentGuard(parent);
    QPointer<frmTX5Databank> browser = new frmTX5Databank(lstStor, services, parent);
    browser->exec();
    delete browser.data();

    if (parentGuard)
        setStatus(frmTX5Databank::tr("Ready."));
}
