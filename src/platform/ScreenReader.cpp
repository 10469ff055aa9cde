#include "platform/ScreenReader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace
{

// Held by the control it serves, so the action goes with it.
class PressAction : public QObject
{
public:
    PressAction(QWidget* control, std::function<void()> press) : QObject(control), m_press(std::move(press))
    {
        setObjectName(QStringLiteral("screenReaderPress"));
    }
    void press() const { m_press(); }

private:
    std::function<void()> m_press;
};

PressAction* pressActionOf(QObject* control)
{
    for (QObject* child : control->children())
        if (auto* action = dynamic_cast<PressAction*>(child))
            return action;
    return nullptr;
}

class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QWidget* control) : QAccessibleWidget(control, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            if (auto* label = qobject_cast<QLabel*>(widget()))
                s = label->text();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (!widget()->isEnabled())
            return;
        if (PressAction* action = pressActionOf(widget()))
            action->press();
    }
};

QAccessibleInterface* screenReaderInterface(const QString&, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    if (pressActionOf(object))
        return new ButtonAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(screenReaderInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

namespace ScreenReader
{

void actAsButton(QWidget* control, std::function<void()> press)
{
    installFactory();
    new PressAction(control, std::move(press));
    renew(control);
}

void renew(QWidget* control)
{
    // Asking makes one if there is none; dropped either way, the next question makes it anew.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

QString pictureName(const QString& name, bool standIn)
{
    if (name.isEmpty())
        return QStringLiteral("No picture");
    return (standIn ? QStringLiteral("No picture of ") : QStringLiteral("Picture of ")) + name;
}

} // namespace ScreenReader
