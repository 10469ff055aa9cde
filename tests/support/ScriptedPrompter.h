#pragma once

#include "platform/Prompter.h"

#include <QList>
#include <QStringList>
#include <deque>

// A Prompter for tests: answers come from a queue, and every question is recorded.
// An empty queue answers a file or input question with a cancel.
class ScriptedPrompter : public Prompter
{
public:
    enum class Kind { Open, Save, Message, Input, Choice };
    struct Question {
        Kind kind;
        QString title;
        QString text; // message text, input prompt
        FileRequest request;
        Icon icon = Icon::None;
        QStringList buttons; // a choice's buttons
    };

    void answer(const QString& text) { m_answers.push_back({false, text}); }
    void cancel() { m_answers.push_back({true, {}}); }

    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    void message(const QString& title, const QString& text, Icon icon) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& defaultText) override;
    // Answered with the button whose words are the next answer; a cancel, an empty queue or
    // words of no button give the last button, as Escape does.
    int choose(const QString& title, const QString& text, const QStringList& buttons, Icon icon) override;

    const QList<Question>& asked() const { return m_asked; }
    QList<Question> messages() const;
    void clearAsked() { m_asked.clear(); }

private:
    std::optional<QString> take();

    struct Answer {
        bool cancel;
        QString text;
    };
    std::deque<Answer> m_answers;
    QList<Question> m_asked;
};
