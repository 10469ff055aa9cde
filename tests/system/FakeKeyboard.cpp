#include "FakeKeyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <chrono>
#include <thread>

namespace
{

// Between the press and the release, and after the release: the server delivers the key to
// the focused client at once, but a real hand is never faster than this, and some widgets
// (completers, auto-repeat filters) look at the time between events.
constexpr auto kKeyGap = std::chrono::milliseconds(15);
constexpr auto kAfterKey = std::chrono::milliseconds(40);

} // namespace

FakeKeyboard::FakeKeyboard()
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display) {
        m_error = QStringLiteral("cannot open the display \"%1\"").arg(qEnvironmentVariable("DISPLAY"));
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        m_error = QStringLiteral("the X server has no XTest extension");
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

FakeKeyboard::~FakeKeyboard()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool FakeKeyboard::windowManagerRunning() const
{
    if (!m_display)
        return false;
    const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(m_display, DefaultRootWindow(m_display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return found;
}

void FakeKeyboard::modifiersDown(int modifiers, bool down)
{
    const KeySym keys[] = {XK_Shift_L, XK_Control_L, XK_Alt_L};
    const int flags[] = {Shift, Control, Alt};
    for (int i = 0; i < 3; ++i) {
        if (!(modifiers & flags[i]))
            continue;
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, keys[i]), down ? True : False, CurrentTime);
        XSync(m_display, False);
        std::this_thread::sleep_for(kKeyGap);
    }
}

bool FakeKeyboard::tap(unsigned long keysym, int modifiers)
{
    if (!m_display)
        return false;
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    if (code == 0)
        return false;
    // A keysym that sits on the shifted level of its key needs Shift, as a hand would press it.
    if (XkbKeycodeToKeysym(m_display, code, 0, 0) != keysym && XkbKeycodeToKeysym(m_display, code, 0, 1) == keysym)
        modifiers |= Shift;
    modifiersDown(modifiers, true);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XSync(m_display, False);
    std::this_thread::sleep_for(kKeyGap);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
    modifiersDown(modifiers, false);
    std::this_thread::sleep_for(kAfterKey);
    return true;
}

bool FakeKeyboard::press(const char* keysymName, int modifiers)
{
    const KeySym sym = XStringToKeysym(keysymName);
    if (sym == NoSymbol) {
        m_error = QStringLiteral("no keysym named %1").arg(QLatin1String(keysymName));
        return false;
    }
    return tap(sym, modifiers);
}

bool FakeKeyboard::type(const QString& text)
{
    for (QChar c : text) {
        // Latin-1 characters are their own keysyms.
        if (c.unicode() < 0x20 || c.unicode() > 0xff || !tap(c.unicode(), NoModifier)) {
            m_error = QStringLiteral("cannot type \"%1\"").arg(c);
            return false;
        }
    }
    return true;
}
