#pragma once

#include <QString>
#include <functional>

class QWidget;

// What a screen reader is told about controls that Qt alone would describe wrongly: a label
// that acts when clicked, a picture and what it shows.
namespace ScreenReader
{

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
