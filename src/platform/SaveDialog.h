#pragma once

#include "platform/Prompter.h"

// A save dialog that keeps its settings and proposes the name chosen last, as a dialog
// control placed on a window does for as long as the window lives.
class SaveDialog
{
public:
    SaveDialog(Prompter* prompter, Prompter::FileRequest request) : m_prompter(prompter), m_request(std::move(request))
    {
    }

    // The chosen file, or std::nullopt for a cancel (or no one to ask).
    std::optional<QString> ask()
    {
        if (!m_prompter)
            return std::nullopt;
        std::optional<QString> path = m_prompter->saveFile(m_request);
        if (path)
            m_request.initialName = *path;
        return path;
    }

private:
    Prompter* m_prompter;
    Prompter::FileRequest m_request;
};
