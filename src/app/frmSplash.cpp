/*
 * Implements the splash window: a fixed 640 by 360 frameless window of labels whose countdown
 * starts at 5 and steps down with a one-second timer. skip() is the only path that hands over. It
 * marks the window unloaded, stops the timer, closes the window and emits finished, and it does
 * this once. closeEvent stops the countdown however the window closes, which is how unloadIfLoaded
 * closes without handing over. Mouse clicks on child controls go through eventFilter, which counts
 * a press and a release on the same control as a click. paintEvent emits firstPainted once,
 * queued.
 */
#include "app/frmSplash.h"

#include "app/AppPicture.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/Look.h"
#include "platform/NumberText.h"
#include "platform/ScreenReader.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

namespace
{

using namespace Look;

} // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    ScreenReader::setRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("frmSplash"));
    // Closing deletes the window through a deferred delete, so anything holding it needs a guarded
    // pointer, as Program's QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(640, 360);
    setBlackGround(this);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(AppInfo::title());

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_frame->setLineWidth(2);
    m_frame->setGeometry(8, 8, 624, 344);
    // An outline around the whole window: it holds the texts and means nothing of its own.
    ScreenReader::setRole(m_frame, QAccessible::Client);

    auto* image = new QLabel(m_frame);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(16, 40, 360, 200);
    image->setPixmap(appPicture(QStringLiteral(":/splash.png")));
    image->setScaledContents(true);
    image->setAccessibleName(tr("Tandemix: two portraits paired"));

    QLabel* companyProduct = addLabel(m_frame, "lblCompanyProduct", tr("Welcome to..."), QRect(16, 8, 360, 28),
                                      Fonts::arial(15, true), yellow);
    m_productName =
        addLabel(m_frame, "lblProductName", tr("Product"), QRect(392, 32, 216, 56), Fonts::arial(30, true), red);
    m_productName->setAlignment(Qt::AlignCenter);
    m_version = addLabel(m_frame, "lblVersion", tr("Version"), QRect(392, 90, 216, 22), Fonts::arial(11, true), green);
    m_version->setAlignment(Qt::AlignCenter);
    QLabel* load =
        addLabel(m_frame, "LblLoad", tr("Quibbleton Sez:"), QRect(392, 128, 216, 22), Fonts::arial(12, true), cyan);
    load->setAlignment(Qt::AlignCenter);
    QLabel* slogan = addLabel(m_frame, "Label1", tr("The Next Iteration!"), QRect(392, 152, 216, 30),
                              Fonts::arial(16, true), magenta);
    slogan->setAlignment(Qt::AlignCenter);
    QLabel* closingIn =
        addLabel(m_frame, "Label2", tr("Closing in..."), QRect(392, 192, 132, 48), Fonts::arial(12, true), yellow);
    closingIn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_countDown =
        addLabel(m_frame, "LblCountDown", QStringLiteral("5"), QRect(528, 184, 72, 64), Fonts::arialBlack(36), red);
    m_countDown->setAlignment(Qt::AlignCenter);
    QLabel* warning = addLabel(
        m_frame, "lblWarning",
        tr("Please note: every character shown belongs to the stories that tell of them. Pairs and percentages are "
           "drawn at random and mean nothing at all; no friendship, rivalry or romance is implied. Click here or "
           "press any key to go straight in."),
        QRect(16, 250, 592, 54), Fonts::arial(9, false), lightGrey);
    warning->setWordWrap(true);
    QLabel* company = addLabel(m_frame, "lblCompany", tr("A Quibbleton production"), QRect(16, 310, 592, 22),
                               Fonts::arial(9, true), green);
    company->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // A click on these skips the countdown; the counter and the small print take no clicks.
    m_skipOnClick = {m_frame, image, slogan, companyProduct, load, m_productName, warning};
    m_noClick = {closingIn, m_countDown, company, m_version};
    for (QObject* o : std::as_const(m_skipOnClick))
        o->installEventFilter(this);
    for (QObject* o : std::as_const(m_noClick))
        o->installEventFilter(this);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &frmSplash::Timer1_Timer);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // This centres the fixed-size window on the primary screen's available area. For an area
        // at (0,0) of 1920 by 1040, the area's centre (959,519) minus the window rect's centre
        // (319,179) gives the position (640,340).
        move(area.center() - rect().center());
    }

    Form_Load();
    // The timer starts last, after the labels exist and Form_Load has filled them, because each
    // tick reads and rewrites the countdown label.
    m_timer->start();
}

frmSplash::~frmSplash() = default;

QLabel* frmSplash::addLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                            const QFont& font, const QColor& color)
{
    return label(parent, {QLatin1String(name), text, geometry, color, Qt::AlignLeft | Qt::AlignVCenter, false}, font);
}

void frmSplash::Form_Load()
{
    m_version->setText(AppInfo::versionLine());
    m_productName->setText(AppInfo::title());
}

void frmSplash::Timer1_Timer()
{
    if (m_unloaded)
        return;
    // The next value is read back from the label text, giving 4, 3, 2, 1, 0; the fifth tick
    // reaches 0 and skips.
    const int left = m_countDown->text().toInt() - 1;
    m_countDown->setText(numberText(left));
    if (left == 0)
        skip();
}

void frmSplash::skip()
{
    if (m_unloaded)
        return;
    // The flag is set before close(). closeEvent sets it too, and it stops a late tick, click or
    // key from handing over a second time.
    m_unloaded = true;
    m_handedOver = true;
    m_timer->stop();
    close();
    // finished is emitted after close(), so Program builds the main window once the splash has
    // closed. The delete is deferred, so the object is still alive here.
    emit finished();
}

void frmSplash::unloadIfLoaded()
{
    // This does nothing after skip or any earlier close, since closeEvent sets m_unloaded.
    if (!m_unloaded)
        close();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    if (m_noClick.contains(watched))
        return true; // eaten here, so it does not reach the frame behind
    if (!m_skipOnClick.contains(watched))
        return QWidget::eventFilter(watched, event);
    // A double-click event counts as a press, so the release that follows it still completes a
    // click.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        m_pressed = watched;
    } else {
        // A click is a press and a release on the same control.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        // Releasing after dragging off the control gives a point outside its rect, so the click is
        // dropped.
        const bool inside = widget->rect().contains(mouse->position().toPoint());
        const bool clicked = m_pressed == watched && inside;
        m_pressed = nullptr;
        if (clicked)
            skip();
    }
    // Every mouse event on a skip control is consumed here, so it never passes on to the controls
    // or window behind it.
    return true;
}

void frmSplash::mousePressEvent(QMouseEvent* event)
{
    // Presses on parts of the window outside any filtered control come here and follow the same
    // press-then-release rule as eventFilter.
    m_pressed = this;
    event->accept();
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = m_pressed == this && rect().contains(event->position().toPoint());
    m_pressed = nullptr;
    event->accept();
    if (clicked)
        skip();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Any key skips, including a lone modifier.
    event->accept();
    skip();
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    // However it closes, the countdown ends with it.
    m_unloaded = true;
    m_timer->stop();
    QWidget::closeEvent(event);
}

void frmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Keys go to the splash, so any key can skip.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void frmSplash::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // m_painted limits firstPainted to a single emission, although paintEvent runs on every
    // repaint.
    if (!m_painted) {
        m_painted = true;
        // Queued, so it arrives once the whole first frame (children included) is drawn.
        QMetaObject::invokeMethod(this, &frmSplash::firstPainted, Qt::QueuedConnection);
    }
}
