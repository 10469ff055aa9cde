/*
 * Answers each question from a first-in, first-out queue and records the question in m_asked
 * before answering, so a test can see what was asked even when the answer was a cancel. take()
 * pops one answer; an empty queue and a queued cancel both give nullopt. message() records its
 * question but takes no answer.
 */
#include "ScriptedPrompter.h"

std::optional<QString> ScriptedPrompter::take()
{
    if (m_answers.empty())
        return std::nullopt;
    const Answer a = m_answers.front();
    m_answers.pop_front();
    if (a.cancel)
        return std::nullopt;
    return a.text;
}

std::optional<QString> ScriptedPrompter::openFile(const FileRequest& request)
{
    m_asked.append({Kind::Open, request.title, {}, request, Icon::None, {}});
    return take();
}

std::optional<QString> ScriptedPrompter::saveFile(const FileRequest& request)
{
    m_asked.append({Kind::Save, request.title, {}, request, Icon::None, {}});
    auto a = take();
    // The default suffix is applied only to a real answer; a cancel stays nullopt.
    if (a)
        return withDefaultSuffix(*a, request.defaultSuffix);
    return a;
}

void ScriptedPrompter::message(const QString& title, const QString& text, Icon icon)
{
    m_asked.append({Kind::Message, title, text, {}, icon, {}});
}

std::optional<QString> ScriptedPrompter::input(const QString& title, const QString& prompt, const QString& defaultText)
{
    FileRequest r;
    r.initialName = defaultText;
    m_asked.append({Kind::Input, title, prompt, r, Icon::None, {}});
    return take();
}

int ScriptedPrompter::choose(const QString& title, const QString& text, const QStringList& buttons, Icon icon)
{
    m_asked.append({Kind::Choice, title, text, {}, icon, buttons});
    const std::optional<QString> a = take();
    // For example, with buttons {"Yes", "No", "Cancel"}: the answer "No" gives 1, while "Maybe" or
    // a cancel gives index -1, which falls back to 2.
    const qsizetype at = a ? buttons.indexOf(*a) : -1;
    return at < 0 ? int(buttons.size() - 1) : int(at);
}

QList<ScriptedPrompter::Question> ScriptedPrompter::messages() const
{
    QList<Question> out;
    for (const auto& q : m_asked)
        if (q.kind == Kind::Message)
            out.append(q);
    return out;
}
