#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A dotted frame around whichever control of a window has the keyboard focus, so the user
// always sees where Enter, Space and the arrows go: picture buttons, labels and scroll bars
// draw no focus of their own. It shows whenever the window is active and one of its
// controls has the focus, however the focus got there (Tab, a click, the window opening or
// coming back to the front), and hides while the window is in the background.
class FocusMark : public QWidget
{
public:
    // Watches every control of window that can take the focus.
    FocusMark(QWidget* window, const QColor& colour);

    // The control the mark is drawn around, or nothing while it is hidden.
    QWidget* target() const { return isVisible() ? m_target.data() : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* target);

    QColor m_colour;
    QPointer<QWidget> m_target;
};
