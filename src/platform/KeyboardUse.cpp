#include "platform/KeyboardUse.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace
{

bool isEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Sits on the window's push buttons.
class WindowKeys : public QObject
{
public:
    explicit WindowKeys(QWidget* window) : QObject(window) { setObjectName(QStringLiteral("keyboardUse")); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
            // A held key presses once, as a held Space does.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                static_cast<QAbstractButton*>(watched)->click();
            return true;
        }
        return false;
    }
};

} // namespace

namespace KeyboardUse
{

void apply(QWidget* window)
{
    auto* keys = new WindowKeys(window);
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        // Enter is ours: a dialog's default button would take it from a list or a bar.
        b->setAutoDefault(false);
        b->installEventFilter(keys);
    }
}

} // namespace KeyboardUse
