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
    // Installed with the first announcer, so after the application object exists: a factory
    // installed before it was never asked here (Qt 6.4, xcb).
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcerInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // No size: nothing of it can ever be seen or covered; screen readers speak it all the same.
    setGeometry(0, 0, 0, 0);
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
