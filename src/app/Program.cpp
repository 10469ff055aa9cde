/*
 * Runs the start-up sequence. start() creates and shows the splash, and the splash's finished
 * signal creates the main window exactly once, opens the first command-line file in it and reports
 * to the optional StartupCheck. The splash is held through a QPointer because it deletes itself
 * once closed.
 */
#include "app/Program.h"

#include "app/FrmTX5.h"
#include "app/StartupCheck.h"
#include "app/frmSplash.h"

Program::Program(const Services& services, const QStringList& files, StartupCheck* check)
    : m_services(services), m_files(files), m_check(check)
{
}

Program::~Program()
{
    if (m_splash)
        m_splash->unloadIfLoaded();
    // Deleting a null pointer does nothing, so this deletes only a splash that has not already
    // deleted itself.
    delete m_splash.data();
}

frmSplash* Program::splash() const
{
    return m_splash;
}

void Program::start()
{
    m_splash = new frmSplash;
    connect(m_splash, &frmSplash::finished, this, &Program::showMainWindow);
    if (m_check)
        m_check->watchSplash(m_splash);
    m_splash->show();
}

void Program::showMainWindow()
{
    if (m_mainWindow)
        return;
    m_mainWindow = std::make_unique<FrmTX5>(m_services);
    connect(m_mainWindow.get(), &FrmTX5::unloaded, this, [this] {
        if (m_splash)
            m_splash->unloadIfLoaded();
    });
    m_mainWindow->show();
    // tandemix FILE, or a databank opened from the file manager.
    if (!m_files.isEmpty())
        m_mainWindow->openDatabank(m_files.constFirst());
    if (m_check)
        m_check->mainWindowShown(m_mainWindow.get());
}
