#pragma once

// The title a window manager shows for a window. Qt's X11 plugin does not hand over the
// title as set: it passes it through QPlatformWindow::formatWindowTitle, which appends the
// application display name when one is set. The offscreen plugin the tests run on skips
// that step, so the tests take it themselves, through Qt's platform window API.
#include <QString>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace WindowSystemTitle
{

// The formatting is protected: a platform window's own.
struct Format : QPlatformWindow {
    using QPlatformWindow::formatWindowTitle;
};

// The text X11 gets as _NET_WM_NAME for a shown window.
inline QString of(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    if (!handle)
        return QStringLiteral("<no window>");
    return Format::formatWindowTitle(handle->title(), QString::fromUtf8(" \u2014 "));
}

} // namespace WindowSystemTitle
