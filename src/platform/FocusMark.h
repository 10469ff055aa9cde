#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A dotted frame around whichever control of a window has the keyboard focus, for windows
// whose picture buttons and labels draw no focus of their own. It shows only when the focus
// came from the keyboard (Tab, Shift+Tab, a shortcut), so a window looks as designed until
// someone starts moving through it with the keys.
class FocusMark : public QWidget
{
public:
    // Watches every control of window that takes the focus by Tab.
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
