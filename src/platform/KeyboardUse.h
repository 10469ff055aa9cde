#pragma once

class QAbstractItemView;
class QWidget;

// The keyboard works the same way in every window. Each window calls apply() once its
// controls are built:
// - Enter and the keypad's Enter press the focused push button, as Space does. No button is
//   a dialog's default, so Enter on a list or a bar presses nothing the user is not on.
// - The control that has the focus always shows it, from the moment the window opens and
//   not only after the first Tab: the style draws its own focus frames (the current line of
//   a list, an option button), and a dotted FocusMark surrounds the control, which is all a
//   picture button, a label or a scroll bar would show.
// - A group of option buttons is one Tab stop, its checked button; the arrows move to the
//   next button of the group and check it.
namespace KeyboardUse
{

void apply(QWidget* window);

// A list whose Enter acts on one line: focus from the keyboard selects the line under the
// list's cursor (the first line when it has none), so the user sees which line Enter means.
void selectLineOnFocus(QAbstractItemView* list);

} // namespace KeyboardUse
