#pragma once

// The title a window manager shows for a window. Qt's X11 plugin does not hand over the
// title as set: it passes it through QPlatformWindow::formatWindowTitle, which appends the
// application display name when one is set. The offscreen plugin the tests run on skips
// that step, so the tests take it themselves. The function is exported by QtGui, but its
// header is private and not installed: declared here.
#include <QString>
#include <QWidget>
#include <QWindow>

class QPlatformWindow
{
public:
    static QString formatWindowTitle(const QString& title, const QString& separator);
};

namespace WindowSystemTitle
{

// The text X11 gets as _NET_WM_NAME for a shown window.
inline QString of(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    if (!handle)
        return QStringLiteral("<no window>");
    return QPlatformWindow::formatWindowTitle(handle->title(), QString::fromUtf8(" \u2014 "));
}

} // namespace WindowSystemTitle
