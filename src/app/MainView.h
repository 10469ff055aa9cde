#pragma once

#include "match/MatchDraw.h"
#include "platform/CharsetSide.h"

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>

class Announcer;
class CheatConsole;
class HistoryModel;
class PictureStore;
class QLabel;
class QTimer;
class QPushButton;
class QTableView;
class QWidget;
struct MatchOutcome;

// The main window's face: its controls, laid out in pixels as designed, each carrying its
// name as objectName (LblStatus, Generate, LstHistory, ...; the paired ones with their
// member index: imgChar10/imgChar11, Label10/Label11). The view owns them: the window tells
// it what to show (a match, the charsets' sizes, a status text, the history's count, the
// history writer's progress, the cheat console) and hears what the user does through its
// signals (a button pressed, a character or the status display or a history line
// activated, a key typed). Paired arrays hold charset 1 first.
class MainView : public QObject
{
    Q_OBJECT

public:
    static constexpr QSize kSize{820, 385};
    // CmdDump sits below the designed client area: the window grows while it is shown.
    static constexpr int kHeightWithDump = 415;
    // LblPercent's designed width.
    static constexpr int kPercentWidth = 49;

    // Builds every control on window in its initial state (match buttons disabled,
    // CmdCheatEnable and CmdDump hidden), on top of the window's drawn outlines, and
    // watches the window's keys and the clicks on its labels and history list. The console
    // is the one behind the status display; it must outlive the view.
    MainView(QWidget* window, const CheatConsole& console);

    // The history list shows this model's lines.
    void showHistory(HistoryModel* history);
    // Hands the lines added since the last time to the list at once, and scrolls to the end.
    void publishHistory();
    // One match: names and their shadows, digits, gender, source and pictures; the new
    // history line reaches the list a moment later.
    void showMatch(const MatchOutcome& match, PictureStore* pictures);
    // The name labels and their shadows.
    void showNames(const QString& name1, const QString& name2);
    // How many characters each charset holds, where the names show.
    void showCharsetSizes(qsizetype size1, qsizetype size2);
    // LblStatus and its shadow LblStatus2 together.
    void setStatus(const QString& text);
    QString status() const;
    // Says a text to a screen reader, wherever the focus is.
    void announce(const QString& text);
    // The history's heading after a match: how many the session holds.
    void showHistoryCount(qsizetype count);
    // The history's heading once it has been cleared.
    void showHistoryCleared();
    // A batch run hides the two names while it runs and shows the whole display at its end.
    void setNamesVisible(bool visible);

    // GENERATE, Batch Generate! and Session Statistics: usable once both charsets are ready.
    void enableMatchActions(bool enabled);
    bool matchActionsEnabled() const;
    // Char. Databank: usable once a databank has been loaded.
    void enableDatabank();
    // ChkWrite: usable while there is a history to write.
    void enableHistoryWrite(bool enabled);
    // The history writer's percentage and bar while it writes.
    void showWriteProgress(const QString& percent, int barWidth);
    // The write has ended (or was cancelled): ChkWrite is let go, the percentage says how
    // it went, the bar is back at rest.
    void showWriteEnded(const QString& percent, int barWidth);

    // The console's state: its status text (said aloud when announce), its heading, the
    // submit and dump buttons (the window grows with the dump button). While the console
    // waits for input, what the user types is the console's alone: a blank typed on a
    // focused button does not press it, nor a letter search a list.
    void showConsole(bool announce);

    int shownDigit(int k) const { return m_shownDigits[k]; }
    QString picturePath(CharsetSide side) const { return m_picturePath[side]; }

signals:
    void selectCharsClicked();
    void databankClicked();
    void batchClicked();
    void statisticsClicked();
    void aboutClicked();
    void generateClicked();
    void clearClicked();
    // ChkWrite pressed in: the history is to be written.
    void writeHistoryClicked();
    void cheatSubmitClicked();
    void dumpClicked();
    // A double-click on a name, or Enter on its portrait.
    void characterActivated(CharsetSide side);
    // A click on the status display, or Enter on it.
    void statusActivated();
    // A double-click on a history line, or Enter on the list: the selected row, -1 for none.
    void historyLineActivated(int row);
    // A character typed anywhere in the window (CheatConsole::kBackspace for Backspace).
    void keyTyped(QChar key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDigits(const std::array<int, 3>& ids);
    // Fits the label to its wrapped text; one to three lines stay centred on one line.
    void setSource(CharsetSide side, const QString& text);
    void showPicture(CharsetSide side, const QString& name, PictureStore* pictures);
    void showPercent(const QString& text);
    void setDumpVisible(bool visible);
    void activateByKey(QObject* watched, int key);
    void activateHistoryLine();
    void connectControls();

    QWidget* m_window = nullptr;
    PerSide<QLabel*> m_lblChar{};       // LblChar1, LblChar2
    PerSide<QLabel*> m_lblCharShadow{}; // LblChar1a, LblChar2a
    PerSide<QLabel*> m_lblGender{};
    PerSide<QLabel*> m_lblSrc{};
    PerSide<QLabel*> m_imgChar{};
    std::array<QLabel*, 3> m_img{}; // the three digits
    QWidget* m_digits = nullptr;    // holds the digits and the point; one accessible number
    QLabel* m_lblStatus = nullptr;
    QLabel* m_lblStatus2 = nullptr;
    QLabel* m_lblStatus3 = nullptr;
    QLabel* m_lblHistoryStat = nullptr;
    QLabel* m_lblPercent = nullptr;
    QWidget* m_shpProgBar = nullptr;
    QTableView* m_lstHistory = nullptr;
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
    // Says each match and status message to a screen reader, wherever the focus is.
    Announcer* m_announcer = nullptr;
    // The console whose input the typed keys are while it waits for them.
    const CheatConsole& m_console;

    std::array<QPixmap, DigitPicture::kCount + 1> m_digitPictures; // by id
    std::array<int, 3> m_shownDigits{DigitPicture::kBlank, DigitPicture::kBlank, DigitPicture::kBlank};
    PerSide<QString> m_picturePath;
    HistoryModel* m_history = nullptr;
    QTimer* m_historyTimer = nullptr;
};
