#pragma once

#include <QString>

struct _XDisplay;

// Real key presses on the X server (XTest), as a keyboard makes them: the program under test
// receives them through the window system, with whatever focus the window manager gave it.
// Keys are named by their X keysym names: "Tab", "Return", "space", "F5", "Down", "a".
class FakeKeyboard
{
public:
    enum Modifier { NoModifier = 0, Shift = 1, Control = 2, Alt = 4 };

    FakeKeyboard();
    ~FakeKeyboard();
    FakeKeyboard(const FakeKeyboard&) = delete;
    FakeKeyboard& operator=(const FakeKeyboard&) = delete;

    // False when there is no display, or the server lacks the XTest extension.
    bool isOpen() const { return m_display != nullptr; }
    QString error() const { return m_error; }

    // Presses and releases one key, with the modifiers held around it.
    bool press(const char* keysymName, int modifiers = NoModifier);
    // Types text key by key (letters, digits, ASCII punctuation), shifting where the
    // keyboard map wants it.
    bool type(const QString& text);

    // A window manager has announced itself on the root window (_NET_SUPPORTING_WM_CHECK).
    bool windowManagerRunning() const;

private:
    bool tap(unsigned long keysym, int modifiers);
    void modifiersDown(int modifiers, bool down);

    _XDisplay* m_display = nullptr;
    QString m_error;
};
