#include "platform/KeyboardUse.h"

#include "platform/FocusMark.h"
#include "platform/Look.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace
{

bool isEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Sits on the window and on its push buttons.
class WindowKeys : public QObject
{
public:
    explicit WindowKeys(QWidget* window) : QObject(window)
    {
        setObjectName(QStringLiteral("keyboardUse"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()) {
            // Qt's styles draw focus frames only once a window has seen a Tab, and Qt forgets
            // that whenever the window is hidden: say it again each time it is shown.
            if (event->type() == QEvent::Show)
                static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
            return false;
        }
        if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
            // A held key presses once, as a held Space does.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                static_cast<QAbstractButton*>(watched)->click();
            return true;
        }
        return false;
    }
};

// The checked button of a group is its one Tab stop; the others are reached with the arrows,
// which Qt moves along a group from its checked button, checking as they go. Left to Qt, the
// stop is the button that last had the focus, the first of the group until then.
void makeTabStop(QRadioButton* checked)
{
    if (!checked->autoExclusive() || !checked->parentWidget())
        return;
    for (QRadioButton* r : checked->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (r->autoExclusive())
            r->setFocusPolicy(r == checked ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

class LineOnFocus : public QObject
{
public:
    explicit LineOnFocus(QAbstractItemView* list) : QObject(list), m_list(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A click selects the line it lands on by itself.
        if (event->type() != QEvent::FocusIn || static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            return false;
        QItemSelectionModel* selection = m_list->selectionModel();
        const QAbstractItemModel* model = m_list->model();
        if (!selection || !model || model->rowCount() == 0 || selection->hasSelection())
            return false;
        QModelIndex line = m_list->currentIndex();
        if (!line.isValid())
            line = model->index(0, 0);
        selection->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_list->scrollTo(line);
        return false;
    }

private:
    QAbstractItemView* m_list;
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
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    new FocusMark(window, Look::white);
    for (QRadioButton* r : window->findChildren<QRadioButton*>()) {
        if (r->isChecked())
            makeTabStop(r);
        QObject::connect(r, &QAbstractButton::toggled, keys, [r](bool on) {
            if (on)
                makeTabStop(r);
        });
    }
}

void selectLineOnFocus(QAbstractItemView* list)
{
    new LineOnFocus(list);
}

} // namespace KeyboardUse
