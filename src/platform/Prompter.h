#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The questions the program asks the user: file dialogs, message boxes and the one-line
// input box. Windows never open a dialog themselves; they ask their Prompter, so tests
// answer from a script and the program from real dialogs.
class Prompter
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };

    struct FileRequest {
        QString title;
        QString filter;        // as the user sees it, e.g. "(*.db) Database file | *.db"
        QString initialName;   // file name or full path proposed
        QString directory;     // folder to start in when initialName holds no folder
        QString defaultSuffix; // added to a name typed without an extension
    };

    virtual ~Prompter() = default;

    // std::nullopt means the user cancelled.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    virtual void message(const QString& title, const QString& text, Icon icon = Icon::None) = 0;
    virtual std::optional<QString> input(const QString& title, const QString& prompt, const QString& defaultText) = 0;
    // A question answered with one of the buttons, in the order given; the last one is also
    // what Escape and the close box give. The index of the button pressed.
    virtual int choose(const QString& title, const QString& text, const QStringList& buttons,
                       Icon icon = Icon::Question) = 0;

    // What a save dialog does to a name typed without an extension.
    static QString withDefaultSuffix(const QString& path, const QString& suffix);
    // The name filters a Qt dialog understands, built from a filter written as "(*.db) text | *.db".
    static QStringList nameFilters(const QString& filter);
};
