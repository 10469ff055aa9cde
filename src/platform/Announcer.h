#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader a short text without moving the keyboard focus: a match's result,
// a new status message. Screen readers speak a name change only on the focused control, and
// a status label is not focused; what Orca and its kind do speak at once, wherever the focus
// is, is a notification that appears. So the announcer is an invisible notification inside
// its window: each announce() names it with the text and shows it anew. It draws nothing,
// takes no clicks and no focus, and changes nothing a sighted user sees.
class Announcer : public QWidget
{
public:
    explicit Announcer(QWidget* window);

    // Says text (nothing for an empty one). The same text twice is said twice: the user
    // acted twice.
    void announce(const QString& text);
    // The last text said, or an empty one before the first.
    QString lastText() const { return accessibleName(); }
};
