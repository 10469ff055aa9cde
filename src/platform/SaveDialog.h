#pragma once

#include "platform/DataPaths.h"
#include "platform/Prompter.h"

#include <functional>

// A save dialog that keeps its settings and proposes the name chosen last, as a dialog
// control placed on a window does for as long as the window lives. Until a file has been
// chosen it starts in DataPaths::saveFolder() of the folder that `databankFolder` tells.
class SaveDialog
{
public:
    SaveDialog(Prompter* prompter, Prompter::FileRequest request, std::function<QString()> databankFolder = {})
        : m_prompter(prompter), m_request(std::move(request)), m_databankFolder(std::move(databankFolder))
    {
    }

    // The chosen file, or std::nullopt for a cancel (or no one to ask).
    std::optional<QString> ask()
    {
        if (!m_prompter)
            return std::nullopt;
        Prompter::FileRequest request = m_request;
        if (!m_chosen && request.directory.isEmpty())
            request.directory = DataPaths::saveFolder(m_databankFolder ? m_databankFolder() : QString());
        std::optional<QString> path = m_prompter->saveFile(request);
        if (path) {
            m_request.initialName = *path;
            m_chosen = true;
        }
        return path;
    }

private:
    Prompter* m_prompter;
    Prompter::FileRequest m_request;
    std::function<QString()> m_databankFolder;
    bool m_chosen = false;
};
