#include "platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace
{

QAccessibleInterface* announcerInterface(const QString&, QObject* object)
{
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    // Installed once a widget can exist, so the application object is there: Qt asks the
    // factories only once its accessibility has started.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcerInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One pixel in the corner, painting nothing: a screen reader skips what has no size.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    // Hidden first, so showing it again is news even when the text is the same.
    hide();
    setAccessibleName(text);
    show();
}
