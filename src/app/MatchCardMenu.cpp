/*
 * Builds a context menu whose two actions turn the last shown match into a rendered card. One
 * action writes the card to a PNG file chosen through the prompter, the other puts it on the
 * clipboard. matchShown stores the outcome and enables both actions. Until then card() returns a
 * null image and both click handlers return without doing anything. Saving remembers the folder of
 * the chosen file, so the next save dialog opens there.
 */
#include "app/MatchCardMenu.h"

#include "match/MatchCard.h"
#include "platform/AppInfo.h"
#include "platform/DataPaths.h"
#include "platform/PictureStore.h"
#include "platform/Prompter.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

MatchCardMenu::MatchCardMenu(const Services& services, QWidget* window)
    : m_services(services), m_menu(new QMenu(window))
{
    m_menu->setObjectName(QStringLiteral("MnuMain"));
    m_saveCard = m_menu->addAction(tr("Save Match Card..."), this, &MatchCardMenu::SaveMatchCard_Click);
    m_saveCard->setObjectName(QStringLiteral("MnuSaveMatchCard"));
    m_copyCard = m_menu->addAction(tr("Copy Match Card"), this, &MatchCardMenu::CopyMatchCard_Click);
    m_copyCard->setObjectName(QStringLiteral("MnuCopyMatchCard"));
    // Both actions start disabled because m_lastMatch is empty until matchShown; the handlers
    // check it as well, so a trigger before then does nothing.
    for (QAction* a : {m_saveCard, m_copyCard})
        a->setEnabled(false);
}

void MatchCardMenu::matchShown(const MatchOutcome& match)
{
    m_lastMatch = match;
    m_saveCard->setEnabled(true);
    m_copyCard->setEnabled(true);
}

void MatchCardMenu::popup(const QPoint& globalPos)
{
    m_menu->popup(globalPos);
}

QImage MatchCardMenu::card() const
{
    if (!m_lastMatch)
        return {};
    MatchCard card(m_services.pictures);
    return card.render(*m_lastMatch);
}

void MatchCardMenu::SaveMatchCard_Click()
{
    if (!m_lastMatch || !m_services.prompter)
        return;
    Prompter::FileRequest request;
    request.title = tr("Save Match Card");
    request.filter = tr("(*.png) PNG picture | *.png");
    request.initialName =
        MatchCard::fileNameFor(m_lastMatch->sides[CharsetSide::One].name, m_lastMatch->sides[CharsetSide::Two].name);
    // The first save opens in the save folder derived from the databank folder, or from an empty
    // string when there is no picture store; later saves reuse the folder of the previous chosen
    // path.
    request.directory =
        m_lastFolder.isEmpty()
            ? DataPaths::saveFolder(m_services.pictures ? m_services.pictures->databankFolder() : QString())
            : m_lastFolder;
    request.defaultSuffix = QStringLiteral("png");
    const std::optional<QString> path = m_services.prompter->saveFile(request);
    if (!path)
        return;
    // The folder is remembered before writing, so it is kept even when the write then fails.
    m_lastFolder = QFileInfo(*path).absolutePath();
    const SaveResult saved = MatchCard::writeFile(card(), *path);
    if (!saved.ok)
        m_services.prompter->message(AppInfo::title(), saved.message, Prompter::Icon::Warning);
}

void MatchCardMenu::CopyMatchCard_Click()
{
    if (m_lastMatch)
        QGuiApplication::clipboard()->setImage(card());
}
