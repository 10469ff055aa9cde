#include "platform/QtPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace
{

// Gives the window a modal dialog belonged to its activation back once the dialog is gone.
// Under X11, the window manager can focus the owner while the dialog is still closing; Qt
// then counts the owner as the focused window but, as the dialog still blocked it, leaves
// the widgets without an active window, and nothing makes it look again: nothing has the
// keyboard focus, the first key only wakes the window, and a screen reader falls silent.
// Declared before the dialog, so it acts after the dialog's destructor.
class ReturnActivation
{
public:
    ReturnActivation() : m_owner(QApplication::activeWindow()) {}
    ~ReturnActivation()
    {
        if (!m_owner || !m_owner->isVisible() || QApplication::activeWindow())
            return;
        if (QGuiApplication::focusWindow() && QGuiApplication::focusWindow() == m_owner->windowHandle()) {
            // The window system has done its part; the widgets only need to be told.
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(m_owner);
            QT_WARNING_POP
        } else {
            m_owner->activateWindow();
        }
    }
    ReturnActivation(const ReturnActivation&) = delete;
    ReturnActivation& operator=(const ReturnActivation&) = delete;

private:
    QPointer<QWidget> m_owner;
};

std::optional<QString> runFileDialog(const Prompter::FileRequest& request, QFileDialog::AcceptMode mode)
{
    const ReturnActivation returnActivation;
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Replacing a file without a question is how these dialogs have always worked.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = Prompter::nameFilters(request.filter);
    if (!filters.isEmpty()) {
        // Qt wants the patterns in brackets at the end of each filter; the list shows only
        // the text before them, which is the filter as written.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(filters);
    }
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    const QFileInfo initial(request.initialName);
    if (!request.initialName.isEmpty() && initial.isAbsolute()) {
        dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    } else {
        if (!request.directory.isEmpty())
            dialog.setDirectory(request.directory);
        if (!request.initialName.isEmpty())
            dialog.selectFile(request.initialName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtPrompter::openFile(const FileRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPrompter::saveFile(const FileRequest& request)
{
    auto name = runFileDialog(request, QFileDialog::AcceptSave);
    if (name)
        return withDefaultSuffix(*name, request.defaultSuffix);
    return name;
}

namespace
{

void setUpBox(QMessageBox& box, const QString& title, const QString& text, Prompter::Icon icon)
{
    box.setWindowTitle(title);
    // Names and paths are shown as written: as rich text "<img src=...>" would make Qt read
    // whatever file it names.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case Prompter::Icon::None:
        break;
    case Prompter::Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Prompter::Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Prompter::Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Prompter::Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
}

} // namespace

void QtPrompter::message(const QString& title, const QString& text, Icon icon)
{
    const ReturnActivation returnActivation;
    QMessageBox box(QApplication::activeWindow());
    setUpBox(box, title, text, icon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

int QtPrompter::choose(const QString& title, const QString& text, const QStringList& buttons, Icon icon)
{
    if (buttons.isEmpty())
        return -1;
    const ReturnActivation returnActivation;
    QMessageBox box(QApplication::activeWindow());
    setUpBox(box, title, text, icon);
    QList<QAbstractButton*> pressed;
    for (const QString& words : buttons)
        pressed << box.addButton(words, pressed.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
    box.setDefaultButton(qobject_cast<QPushButton*>(pressed.constFirst()));
    box.setEscapeButton(pressed.constLast());
    box.exec();
    const qsizetype at = pressed.indexOf(box.clickedButton());
    return at < 0 ? int(buttons.size() - 1) : int(at);
}

std::optional<QString> QtPrompter::input(const QString& title, const QString& prompt, const QString& defaultText)
{
    const ReturnActivation returnActivation;
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // The prompt is never markup, whatever it holds.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
