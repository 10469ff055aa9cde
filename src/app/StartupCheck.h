#pragma once

#include <QObject>
#include <QPointer>

class PictureStore;
class QWidget;
class frmSplash;

// A start-up self-check for the install test and the start-up benchmark, switched on by
// the environment variable TANDEMIX_STARTUP_CHECK=1 and invisible otherwise. The program
// starts as usual; when the splash has painted it prints "splash-painted", skips the
// countdown, lets the main window come up and settle, then prints where it found its data
// and its peak memory, and exits: 0 when the sample databank and the pictures were found,
// 1 otherwise. Output, one "key value" line each:
//   splash-painted
//   main-window-shown
//   samples <folder>     databank <file>     picture <file>     noimage <file>
//   peak-kb <resident peak in KiB>
//   result ok|missing
class StartupCheck : public QObject
{
    Q_OBJECT

public:
    static bool requested();

    explicit StartupCheck(PictureStore* pictures, QObject* parent = nullptr);

    void watchSplash(frmSplash* splash);
    void mainWindowShown(QWidget* window);

private:
    void report();

    PictureStore* m_pictures = nullptr;
    QPointer<frmSplash> m_splash;
};
