#include "platform/ScreenReader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QWidget>

namespace
{

const char* const kRole = "screenReaderRole";
const char* const kDrawnOnly = "screenReaderDrawnOnly";
const char* const kNoParts = "screenReaderNoParts";

bool isDrawnOnly(const QWidget* w)
{
    return w->property(kDrawnOnly).toBool();
}

// What a drawn-only widget is to a reader: nothing. Qt drops every event of an object whose
// interface is not valid, so a shadow's text changes are never announced.
class DrawnOnlyAccessible : public QAccessibleWidget
{
public:
    explicit DrawnOnlyAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::NoRole) {}
    bool isValid() const override { return false; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// A widget with the role it was given, whose children are the controls Qt would list
// (windows, menus and focus frames are not children) less the drawn-only ones, or none.
class ContainerAccessible : public QAccessibleWidget
{
public:
    explicit ContainerAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Role(w->property(kRole).toInt())) {}

    // Text drawn as pictures (the percentage) is there to be read, not edited.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::StaticText)
            s.readOnly = true;
        return s;
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> list = children();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> children() const
    {
        QList<QWidget*> out;
        if (widget()->property(kNoParts).toBool())
            return out;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || isDrawnOnly(w) || qobject_cast<QFocusFrame*>(w) || qobject_cast<QMenu*>(w) ||
                w->objectName() == QLatin1String("qt_rubberband"))
                continue;
            out << w;
        }
        return out;
    }
};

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
    auto* w = static_cast<QWidget*>(object);
    if (isDrawnOnly(w))
        return new DrawnOnlyAccessible(w);
    if (pressActionOf(w))
        return new ButtonAccessible(w);
    if (w->property(kRole).isValid())
        return new ContainerAccessible(w);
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

// Clears the current line when the list loses the focus and puts it back when the focus
// returns, before the list itself sees the focus.
class ListFocus : public QObject
{
public:
    explicit ListFocus(QAbstractItemView* list) : QObject(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut && event->type() != QEvent::FocusIn)
            return false;
        // A list being destroyed is a plain widget by now (it loses the focus on the way
        // out): nothing to keep then.
        auto* list = qobject_cast<QAbstractItemView*>(watched);
        QItemSelectionModel* model = list ? list->selectionModel() : nullptr;
        if (!model)
            return false;
        if (event->type() == QEvent::FocusOut && model->currentIndex().isValid()) {
            m_current = model->currentIndex();
            model->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        } else if (event->type() == QEvent::FocusIn && !model->currentIndex().isValid() && m_current.isValid() &&
                   m_current.model() == list->model()) {
            model->setCurrentIndex(m_current, QItemSelectionModel::NoUpdate);
        }
        return false;
    }

private:
    QPersistentModelIndex m_current;
};

} // namespace

namespace ScreenReader
{

void setRole(QWidget* widget, QAccessible::Role role, Parts parts)
{
    installFactory();
    widget->setProperty(kRole, int(role));
    widget->setProperty(kNoParts, parts == Parts::None);
    renew(widget);
}

void drawnOnly(QWidget* widget)
{
    installFactory();
    widget->setProperty(kDrawnOnly, true);
    renew(widget);
    QWidget* parent = widget->parentWidget();
    if (!parent || parent->property(kRole).isValid())
        return;
    // The parent lists its children through us from now on, in the role it had.
    const QAccessibleInterface* before = QAccessible::queryAccessibleInterface(parent);
    setRole(parent, before ? before->role() : QAccessible::Client);
}

void focusOnlyInList(QAbstractItemView* list)
{
    list->installEventFilter(new ListFocus(list));
}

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
        return QCoreApplication::translate("ScreenReader", "No picture");
    return standIn ? QCoreApplication::translate("ScreenReader", "No picture of %1").arg(name)
                   : QCoreApplication::translate("ScreenReader", "Picture of %1").arg(name);
}

} // namespace ScreenReader
