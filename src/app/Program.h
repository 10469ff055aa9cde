#pragma once

#include "platform/Services.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class FrmTX5;
class StartupCheck;
class frmSplash;

// The program put together: the splash is the only window until it hands over; the main
// window is made then, once, with the services it is given, and opens the command line's
// databank. The splash closes when the main window unloads, and goes with the program.
class Program : public QObject
{
    Q_OBJECT

public:
    // files: the command line's FILE arguments (the first is opened); check, when given,
    // watches the start as StartupCheck.h describes, and must outlive the program.
    Program(const Services& services, const QStringList& files, StartupCheck* check = nullptr);
    ~Program() override;

    // Shows the splash.
    void start();

    // The splash while it exists (it deletes itself once closed), the main window once made.
    frmSplash* splash() const;
    FrmTX5* mainWindow() const { return m_mainWindow.get(); }

private:
    void showMainWindow();

    Services m_services;
    QStringList m_files;
    StartupCheck* m_check = nullptr;
    QPointer<frmSplash> m_splash;
    std::unique_ptr<FrmTX5> m_mainWindow;
};
