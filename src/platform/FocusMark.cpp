/*
 * The mark is a mouse-transparent child of the window. The constructor hooks it onto every
 * focusable control the window holds at that moment. Focus arriving moves the mark around that
 * control, the target losing focus or hiding hides it, and a moved or resized target pulls it
 * along.
 */
#include "platform/FocusMark.h"

#include "platform/ScreenReader.h"

#include <QEvent>
#include <QPainter>

FocusMark::FocusMark(QWidget* window, const QColor& colour) : QWidget(window), m_colour(colour)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    ScreenReader::drawnOnly(this);
    hide();
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // A drop-down's list is a window of its own.
        if (child->focusPolicy() != Qt::NoFocus && child->window() == window)
            child->installEventFilter(this);
    }
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        follow(w);
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        if (w == m_target)
            hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (w == m_target)
            follow(w);
        break;
    default:
        break;
    }
    // Always false: the controls still receive every event they are watched for.
    return false;
}

void FocusMark::follow(QWidget* target)
{
    m_target = target;
    // Two pixels outside the control, so the mark never covers its picture or text.
    const QRect r(target->mapTo(parentWidget(), QPoint(0, 0)), target->size());
    setGeometry(r.adjusted(-2, -2, 2, 2));
    show();
    // Raised so that siblings stacked above it cannot hide the frame.
    raise();
    update();
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(m_colour, 1, Qt::DotLine));
    // Shrunk by one so the one-pixel pen's right and bottom edges stay inside: on 84×28 the frame
    // spans x 0 to 83 and y 0 to 27.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
