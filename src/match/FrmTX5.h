#pragma once

#include "match/MatchSession.h"
#include "match/StatTable.h"
#include "platform/Services.h"

#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class CheatConsole;
class frmSelektor;
class FrmBatch;
class HistoryModel;
class QLabel;
class QPainter;
class QPushButton;
class QTableView;
class QTimer;
struct Charset;

// The main window: takes the two charsets from the selector, generates matches and keeps
// the session's history, per-pair table, best and worst match and cheat flags.
// Controls carry their names as objectName (LblStatus, Generate, LstHistory, ...); the
// paired ones carry the member index (imgChar10/imgChar11, Label10/Label11).
class FrmTX5 : public QWidget
{
    Q_OBJECT

public:
    explicit FrmTX5(const Services& services, QWidget* parent = nullptr);
    ~FrmTX5() override;

    // The load step: seeds the random source, sets the best and worst records.
    void Form_Load();
    void CmdSelectChars_Click();
    // Takes the selector's charsets over (called when the selector's OK is pressed).
    void MakeLists();
    // The same with the charsets given; the window keeps its own copy of names and lines.
    void MakeLists(const Charset& charset1, const Charset& charset2);
    // One complete match, display included.
    void Generate_Click();

    // The selector, created on first use.
    frmSelektor* selector();
    frmSelektor* existingSelector() const;

    // Charset state of the last MakeLists.
    qsizetype set1Count() const { return m_set1Names.size(); }
    qsizetype set2Count() const { return m_set2Names.size(); }
    const QStringList& set1Names() const { return m_set1Names; }
    const QStringList& set2Names() const { return m_set2Names; }
    const QStringList& set1Lines() const { return m_set1Lines; }
    const QStringList& set2Lines() const { return m_set2Lines; }
    // A cheap copy of the table as it stands after the last rebuild or match.
    StatTable publishedStatTable() const { return m_statTable; }

    qint64 matchCount() const { return m_session.matchCount(); }
    qsizetype pick1() const { return m_pick1; }
    qsizetype pick2() const { return m_pick2; }
    QString bestMatchText() const { return m_session.bestMatchText(); }
    QString worstMatchText() const { return m_session.worstMatchText(); }
    float bestPercent() const { return m_session.bestPercent(); }
    float worstPercent() const { return m_session.worstPercent(); }
    std::array<bool, 8>& cheatFlags() { return m_cheatFlags; }

    // LblStatus and its shadow LblStatus2 together.
    void setStatus(const QString& text);
    QString status() const;

    // The history lines, oldest first.
    QStringList historyLines() const;
    // The digit picture (id 1..11) each of Img1, Img2, Img3 shows.
    int shownDigit(int k) const { return m_shownDigits[k]; }
    // The file each character picture was last loaded from (element 0 or 1).
    QString characterPicture(int element) const { return m_picturePath[element]; }

    // Double-click on LblChar1 (SetNum 0) or LblChar2 (SetNum 1): the drawn character's bio.
    void LblChar_DblClick(int SetNum);

    // The cheat console behind the status display.
    void LblStatus_Click();
    // One typed character (8 for Backspace); the key still reaches the focused control.
    void Form_KeyPress(QChar key);
    void CmdCheatEnable_Click();
    const CheatConsole& cheatConsole() const { return *m_cheat; }

    // The history and table files, and the history's own actions.
    void ChkWrite_Click();
    void CmdDump_Click();
    void CmdClear_Click();
    void LstHistory_DblClick();

    // Windows that come with later work; the buttons call these.
    void CmdDatabank_Click();
    void CmdBatch_Click();
    void CmdShowStat_Click();
    void CmdAbout_Click();

    const Services& services() const { return m_services; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void drawDecoration(QPainter& painter);
    QPushButton* pictureButton(const QString& name, const QString& picture, const QString& words, const QRect& place);
    void showDigits(const std::array<int, 3>& ids);
    void setSource(QLabel* label, const QString& text, int left, int width);
    void showPicture(int element, const QString& name);
    void appendHistory(const QString& name1, const QString& name2, double percent);
    void publishHistory();
    void showCheatConsole();
    void setDumpVisible(bool visible);
    // CdbSaveOut: one save dialog for both writers, proposing the name chosen last.
    std::optional<QString> askSaveOut();
    void showClosingHint();
    // Closes the windows that live beside this one, in their order.
    void unloadChildWindows();

    Services m_services;
    QPointer<frmSelektor> m_selector;
    QPointer<FrmBatch> m_batch; // hidden between runs, kept with its last count

    QStringList m_set1Names, m_set2Names;
    QStringList m_set1Lines, m_set2Lines; // whole databank lines at the same positions
    QString m_set2OnlyName;               // set when Charset 2 holds one name only
    bool m_charsetsReady = false;
    StatTable m_statTable;
    MatchSession m_session;
    qsizetype m_pick1 = 0, m_pick2 = 0;
    std::array<bool, 8> m_cheatFlags{};
    std::unique_ptr<CheatConsole> m_cheat;
    QString m_lastSaveName;

    std::array<QPixmap, 12> m_digitPictures; // by id, 1..11
    std::array<int, 3> m_shownDigits{11, 11, 11};
    std::array<QString, 2> m_picturePath;
    QPixmap m_decoration; // outlines and the cross-hatched box, drawn once

    HistoryModel* m_history = nullptr;
    QTableView* m_historyView = nullptr;
    QTimer* m_historyTimer = nullptr;
    QLabel* m_lblChar1 = nullptr;
    QLabel* m_lblChar1a = nullptr;
    QLabel* m_lblChar2 = nullptr;
    QLabel* m_lblChar2a = nullptr;
    QLabel* m_lblGender1 = nullptr;
    QLabel* m_lblGender2 = nullptr;
    QLabel* m_lblSrc1 = nullptr;
    QLabel* m_lblSrc2 = nullptr;
    std::array<QLabel*, 2> m_imgChar{};
    std::array<QLabel*, 3> m_img{};
    QLabel* m_lblStatus = nullptr;
    QLabel* m_lblStatus2 = nullptr;
    QLabel* m_lblStatus3 = nullptr;
    QLabel* m_lblHistoryStat = nullptr;
    QLabel* m_lblPercent = nullptr;
    QWidget* m_shpProgBar = nullptr;
    QPushButton* m_cmdSelectChars = nullptr;
    QPushButton* m_cmdDatabank = nullptr;
    QPushButton* m_cmdBatch = nullptr;
    QPushButton* m_cmdShowStat = nullptr;
    QPushButton* m_cmdAbout = nullptr;
    QPushButton* m_generate = nullptr;
    QPushButton* m_cmdClear = nullptr;
    QPushButton* m_chkWrite = nullptr;
    QPushButton* m_cmdCheatEnable = nullptr;
    QPushButton* m_cmdDump = nullptr;
};
