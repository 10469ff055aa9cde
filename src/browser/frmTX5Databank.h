#pragma once

#include "browser/BrowserEntries.h"
#include "browser/BrowserNavigation.h"
#include "platform/Services.h"

#include <QDialog>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QListView;
class QPixmap;
class QPlainTextEdit;
class QScrollBar;
class SearchResultsModel;

// The databank browser: pages through every entry of the loaded databank in sorted order,
// by buttons, by the position strip (Label1) or at random (Label2), and searches the names.
// HScrSelector holds the position; every change of it redisplays the entry.
// Controls carry their names as objectName (CmdMoveL10, Label1, LstResults, Frame1, ...;
// the paired ones as Line50/Line51 and Shape10/Shape11).
class frmTX5Databank : public QDialog
{
    Q_OBJECT

public:
    // Builds the browser's own copy from the selector's LstStor and shows entry 1.
    frmTX5Databank(const StoredLines& lstStor, const Services& services, QWidget* parent = nullptr);
    ~frmTX5Databank() override;

    const BrowserEntries& entries() const { return m_entries; }
    // p, from 1 to N (1 when there are no entries).
    qsizetype position() const;
    void setPosition(qsizetype p);
    // Left edge of ShpMarker in twips, as computed before rounding to pixels.
    float markerLeft() const { return m_markerLeft; }
    // How many times an entry has been displayed since the window was built.
    qint64 displayCount() const { return m_displayCount; }

    void CmdMove_Click(BrowserNavigation::Move move);
    // x in twips from the strip's left edge.
    void Label1_MouseDown(double xTwips);
    void Label1_MouseMove(Qt::MouseButtons buttons, double xTwips);
    void Label2_Click();
    void CmdSearch_Click();
    void LstResults_Click(int row);

    static const char* const kSearchTitle;
    static const char* const kSearchPrompt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void display(qsizetype p);
    // A key on the position strip; false when it is not one the strip takes.
    bool stripKey(int key);
    void showPicture(const QPixmap& picture, const QString& spoken);

    Services m_services;
    BrowserEntries m_entries;
    SearchResultsModel* m_results = nullptr;

    QLabel* m_name = nullptr;
    QLabel* m_appear = nullptr;
    QLabel* m_picture = nullptr;
    QPlainTextEdit* m_bio = nullptr;
    QLabel* m_strip = nullptr;
    QLabel* m_random = nullptr;
    QFrame* m_marker = nullptr;
    QScrollBar* m_selector = nullptr;
    QGroupBox* m_frame = nullptr;
    QListView* m_list = nullptr;

    float m_markerLeft = 120.0f;
    qint64 m_displayCount = 0;
};

// CmdDatabank: the notice, "Character Databank Active" through setStatus, the browser
// shown modally over parent, then "Ready." when it closes.
void openDatabankBrowser(const StoredLines& lstStor, const Services& services, QWidget* parent,
                         const std::function<void(const QString&)>& setStatus);
