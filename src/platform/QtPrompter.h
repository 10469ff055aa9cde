#pragma once

#include "platform/Prompter.h"

// The program's Prompter: Qt's own dialogs (the same on every desktop), parented to
// the active window.
class QtPrompter : public Prompter
{
public:
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    void message(const QString& title, const QString& text, Icon icon) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& defaultText) override;
    int choose(const QString& title, const QString& text, const QStringList& buttons, Icon icon) override;
};
