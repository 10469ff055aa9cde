#pragma once

#include "match/MatchOutcome.h"
#include "platform/Services.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <optional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

// The main window's context menu: the last match as a card to save or copy ("Save Match
// Card...", "Copy Match Card"), both disabled before the first match. The menu is MnuMain,
// its actions MnuSaveMatchCard and MnuCopyMatchCard.
class MatchCardMenu : public QObject
{
    Q_OBJECT

public:
    MatchCardMenu(const Services& services, QWidget* window);

    // A match was shown: it is the one the card shows from now on.
    void matchShown(const MatchOutcome& match);
    // Opens the menu at a point on the screen.
    void popup(const QPoint& globalPos);

    void SaveMatchCard_Click();
    void CopyMatchCard_Click();
    // The card of the last match; a null image before the first.
    QImage card() const;

private:
    Services m_services;
    std::optional<MatchOutcome> m_lastMatch;
    QString m_lastFolder;
    QMenu* m_menu = nullptr;
    QAction* m_saveCard = nullptr;
    QAction* m_copyCard = nullptr;
};
