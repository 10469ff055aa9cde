#pragma once

#include <QSize>
#include <array>

class QLabel;
class QPainter;
class QPushButton;
class QTableView;
class QWidget;

// The main window's controls, laid out in pixels as designed, each carrying its name as
// objectName (LblStatus, Generate, LstHistory, ...; the paired ones with their member
// index: imgChar10/imgChar11, Label10/Label11). Paired arrays hold charset 1 first.
struct MainControls {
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

    // Builds every control on window in its initial state (match buttons disabled,
    // CmdCheatEnable and CmdDump hidden). Nothing is connected.
    static MainControls build(QWidget* window);
    // The outlines, the cross-hatched box and the connecting lines behind the controls.
    static void drawDecoration(QPainter& painter);
};
