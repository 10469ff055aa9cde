#pragma once

#include "databank/CharsetBuilder.h"
#include "databank/Databank.h"
#include "platform/Services.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;
class FrmBioBank;
class FrmDatabankCheck;
class FrmDatabankEditor;
class NameListModel;
class QAction;
class QEventLoop;
class QMenu;
class QProgressBar;
class QTimer;

// The charset selector: loads a databank and builds the two charsets from chosen sets and
// a gender filter. OK hides it; it keeps its databank and lists for the rest of the run.
// Controls carry their names as objectName (CmdLoadDb, LstSet1, LstChars2, CmdAll1, ...;
// the paired ones as OptMale0/OptMale1, FraGender0/1, LblCount0/1).
class frmSelektor : public QWidget
{
    Q_OBJECT

public:
    // Loads into `databank`, which its owner keeps (and hands to whatever else reads it).
    frmSelektor(const Services& services, Databank& databank, QWidget* parent = nullptr);
    ~frmSelektor() override;

    const Databank& databank() const { return m_databank; }
    // LstCharAndBio member n with its name list (LstChars1 for n = 0, LstChars2 for n = 1).
    const Charset& charset(CharsetSide side) const { return m_charsets[side]; }

    void CmdLoadDb_Click();
    // Clears cListBox and fills it with the kept lines of the file. Shows the load failure
    // message; returns false when the file could not be opened (nothing was read) or the
    // read was cancelled.
    bool LoadListFromFile(TextLines& cListBox, const QString& sCurrentFile);
    // The load without the dialog: read the file, rebuild the set lists and the table.
    // False (after the message) when the file could not be opened or was refused, and
    // when the load was cancelled; nothing changes then.
    //
    // The reading and the sorting run on a thread of their own while the windows go on
    // painting and answering; the call returns when the load has ended. A load that takes
    // longer than kProgressAfterMs shows its progress with Cancel in place of the load
    // button. One load at a time: a load asked for while one runs is ignored.
    bool loadDatabank(const QString& path);
    static constexpr int kProgressAfterMs = 500;
    bool isLoading() const { return m_load != nullptr; }
    void Builder(int SetNum);
    void CmdAll_Click(int SetNum);
    void CmdNone_Click(int SetNum);
    void CmdClose_Click();
    void LstChars_DblClick(int SetNum);
    // The main window's double-click on a drawn name: selects entry `row` of the name list
    // (left alone when the list no longer holds it) and runs the list's double-click, but
    // the bio shows the name and line given, the caller's own copy of the character.
    void showDrawnCharacter(CharsetSide side, qsizetype row, const QString& name, const QString& line);

    // The set list (LstSet1 / LstSet2) and name list (LstChars1 / LstChars2) of a charset.
    QListView* setList(CharsetSide side) const { return m_setLists[side]; }
    QListView* nameList(CharsetSide side) const { return m_nameLists[side]; }
    GenderFilter filter(CharsetSide side) const;

    // The character whose bio shows: the list double-clicked last (LstChars1 or LstChars2),
    // the row of its entry, and which charset's list that is (0 or 1).
    QListView* LstBoxie = nullptr;
    int CharNum = -1;
    int UseSet2 = 0;

    // Opens the bio window for one character, or brings the open one to the front.
    void showBio(const QString& name, const QString& line);
    FrmBioBank* bioWindow() const;
    void closeBio();

    // The context menu (right-click, or the Menu key) and its "Check Databank...", which is
    // enabled once a databank is loaded: the file loaded last is read again and checked,
    // and the findings are shown in a window of their own.
    QMenu* contextMenu() const { return m_menu; }
    void CheckDatabank_Click();
    FrmDatabankCheck* checkWindow() const;
    // "Edit Databank..." (enabled once a databank is loaded) opens the file loaded last in
    // the editor; "New Databank..." starts an empty one. One editor at a time: while it is
    // open, either brings it forward. Each save loads the saved file again, as
    // "Load CharDB..." loads it.
    void EditDatabank_Click();
    void NewDatabank_Click();
    FrmDatabankEditor* editorWindow() const;
    // The program is about to close: an editor with unsaved changes asks first (Save, Discard
    // or Cancel) and, unless the user stays, goes. False when the program is to stay open.
    bool mayClose();

signals:
    void databankLoaded();   // a load reached its end: the main window enables CmdDatabank
    void charsetsChosen();   // OK: the main window takes the charsets over
    void closedByCloseBox(); // hidden without handing anything over

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct LoadJob;
    // Runs `work` on a thread of its own and waits for it with the windows going on. False
    // when the selector went away meanwhile: the work was stopped and waited for, and
    // nothing of the window may be touched any more.
    bool runBeside(const std::function<void()>& work);
    void showLoadProgress();
    void endLoad();

    // The "Unable to Continue" message, when there is a problem to tell.
    void showProblem(const QString& problem) const;
    void buildControls();
    void rebuildBoth();
    std::vector<bool> selectedSets(CharsetSide side) const;
    // Remembers the double-clicked list and its selected entry for the bio window.
    void rememberDoubleClick(CharsetSide side);

    Services m_services;
    Databank& m_databank;
    PerSide<Charset> m_charsets;
    QPointer<FrmBioBank> m_bio;
    QPointer<FrmDatabankCheck> m_check;
    QPointer<FrmDatabankEditor> m_editor;
    QString m_lastFolder;
    QString m_loadedFile; // the file of the last load that reached its end
    QMenu* m_menu = nullptr;
    QAction* m_checkAction = nullptr;
    QAction* m_editAction = nullptr;
    void showEditor(FrmDatabankEditor* editor);
    std::shared_ptr<LoadJob> m_load; // the load running, shared with its thread
    QEventLoop* m_loadWait = nullptr;
    QPushButton* m_loadButton = nullptr;
    QProgressBar* m_loadProgress = nullptr;
    QPushButton* m_cancelLoad = nullptr;
    QTimer* m_loadPoll = nullptr;

    NameListModel* m_setModel = nullptr; // both set lists show the same headers
    PerSide<NameListModel*> m_nameModels{};
    PerSide<QListView*> m_setLists{};
    PerSide<QListView*> m_nameLists{};
    PerSide<QGroupBox*> m_frames{};
    PerSide<QRadioButton*> m_optMale{};
    PerSide<QRadioButton*> m_optFemale{};
    PerSide<QRadioButton*> m_optBoth{};
    PerSide<QLabel*> m_counts{};
};
