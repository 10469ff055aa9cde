#pragma once

#include "match/MatchDraw.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>

class Announcer;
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
// member index: imgChar10/imgChar11, Label10/Label11), and how a match, a status text and
// the history writer's progress are shown on them. Paired arrays hold charset 1 first.
class MainView
{
public:
    static constexpr QSize kSize{820, 385};
    // CmdDump sits below the designed client area: the window grows while it is shown.
    static constexpr int kHeightWithDump = 415;
    // LblPercent's designed width.
    static constexpr int kPercentWidth = 49;

    std::array<QLabel*, 2> lblChar{};       // LblChar1, LblChar2
    std::array<QLabel*, 2> lblCharShadow{}; // LblChar1a, LblChar2a
    std::array<QLabel*, 2> lblGender{};
    std::array<QLabel*, 2> lblSrc{};
    std::array<QLabel*, 2> imgChar{};
    std::array<QLabel*, 3> img{}; // the three digits
    QWidget* digits = nullptr;    // holds the digits and the point; one accessible number
    QLabel* lblStatus = nullptr;
    QLabel* lblStatus2 = nullptr;
    QLabel* lblStatus3 = nullptr;
    QLabel* lblHistoryStat = nullptr;
    QLabel* lblPercent = nullptr;
    QWidget* shpProgBar = nullptr;
    QTableView* lstHistory = nullptr;
    QPushButton* cmdSelectChars = nullptr;
    QPushButton* cmdDatabank = nullptr;
    QPushButton* cmdBatch = nullptr;
    QPushButton* cmdShowStat = nullptr;
    QPushButton* cmdAbout = nullptr;
    QPushButton* generate = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* chkWrite = nullptr;
    QPushButton* cmdCheatEnable = nullptr;
    QPushButton* cmdDump = nullptr;
    // Says each match and status message to a screen reader, wherever the focus is.
    Announcer* announcer = nullptr;

    // Builds every control on window in its initial state (match buttons disabled,
    // CmdCheatEnable and CmdDump hidden), on top of the window's drawn outlines. Nothing is
    // connected.
    explicit MainView(QWidget* window);

    // The history list shows this model's lines.
    void showHistory(HistoryModel* history);
    // Hands the lines added since the last time to the list at once, and scrolls to the end.
    void publishHistory();
    // One match: names and their shadows, digits, gender, source and pictures; the new
    // history line reaches the list a moment later.
    void showMatch(const MatchOutcome& match, PictureStore* pictures);
    // The name labels and their shadows.
    void showNames(const QString& name1, const QString& name2);
    // LblStatus and its shadow LblStatus2 together.
    void setStatus(const QString& text);
    // LblPercent of the history writer, wide enough for its text.
    void showPercent(const QString& text);
    // A batch run hides the two names while it runs and shows the whole display at its end.
    void setNamesVisible(bool visible);

    int shownDigit(int k) const { return m_shownDigits[k]; }
    QString picturePath(int element) const { return m_picturePath[element]; }

private:
    void showDigits(const std::array<int, 3>& ids);
    // Fits the label to its wrapped text; one to three lines stay centred on one line.
    void setSource(int side, const QString& text);
    void showPicture(int element, const QString& name, PictureStore* pictures);

    std::array<QPixmap, DigitPicture::kCount + 1> m_digitPictures; // by id
    std::array<int, 3> m_shownDigits{DigitPicture::kBlank, DigitPicture::kBlank, DigitPicture::kBlank};
    std::array<QString, 2> m_picturePath;
    HistoryModel* m_history = nullptr;
    QTimer* m_historyTimer = nullptr;
};
