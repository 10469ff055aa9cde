#pragma once

class QWidget;

// The keyboard works the same way in every window. Each window calls apply() once its
// controls are built:
// - Enter and the keypad's Enter press the focused push button, as Space does. No button is
//   a dialog's default, so Enter on a list or a bar presses nothing the user is not on.
namespace KeyboardUse
{

void apply(QWidget* window);

} // namespace KeyboardUse
