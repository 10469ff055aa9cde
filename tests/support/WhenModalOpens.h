#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

// Runs check on the modal window of type T (a child of owner) once its exec() has started,
// then closes it: the way a test reaches a window that blocks in exec().
template <typename T> void whenModalOpens(QWidget& owner, std::function<void(T&)> check)
{
    QTimer::singleShot(0, &owner, [&owner, check] {
        T* dialog = owner.findChild<T*>();
        if (!dialog || !dialog->isVisible()) {
            whenModalOpens<T>(owner, check);
            return;
        }
        check(*dialog);
        dialog->reject();
    });
}
