#pragma once

#include <QAccessible>
#include <QString>
#include <functional>

class QAbstractItemView;
class QWidget;

// What a screen reader is told about controls that Qt alone would describe wrongly: windows
// that Qt would call a bare panel, shadows and outlines that are pictures of nothing, a label
// that acts when clicked, a picture and what it shows, the lines of a list.
namespace ScreenReader
{

// What a reader finds inside a widget given a role: the controls as Qt has them (less the
// drawn-only ones), or nothing, for a widget that is one thing made of pieces (a number
// drawn as three digit pictures, a chart drawn in a view).
enum class Parts { Controls, None };

// The role a reader gives the widget, in place of Qt's: QAccessible::Window for a top-level
// window (a plain widget reads as a "filler"), QAccessible::Client (filler) for a frame that
// only holds other controls. Qt's own description of the widget is replaced, so for plain
// widgets, dialogs and frames, or widgets read as one thing.
void setRole(QWidget* widget, QAccessible::Role role, Parts parts = Parts::Controls);

// Drawn only: a drop shadow that repeats a text, an outline, a line, a mark. Left out of what
// its parent shows a reader, so nothing is read twice and no picture of nothing is met.
void drawnOnly(QWidget* widget);

// The list's current line reads as focused only while the list has the focus: Qt keeps it
// "focused" after the focus has left. The keyboard comes back to the same line.
void focusOnlyInList(QAbstractItemView* list);

// A label (or other plain control) that acts when clicked reads as a button, and a reader's
// press action does what the click does. Its look is left alone.
void actAsButton(QWidget* control, std::function<void()> press);

// Qt describes a control to a reader once, the first time it is asked, which may be while
// the control is still being built (setting a text asks). Drops that description, so the
// next question gets one of the finished control.
void renew(QWidget* control);

// A character's picture: "Picture of Ann", or "No picture of Ann" while the stand-in
// picture shows because Ann has none.
QString pictureName(const QString& name, bool standIn);

} // namespace ScreenReader
