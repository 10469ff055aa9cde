/*
 * Tells Qt the program's name, version, desktop file and window icon, then installs the user's
 * translations.
 */
#include "app/AppSetup.h"

#include "app/AppIcon.h"
#include "platform/AppInfo.h"
#include "platform/Translations.h"

#include <QApplication>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("tandemix"));
    QApplication::setApplicationVersion(AppInfo::versionText());
    // Given without the .desktop suffix.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tandemix.tandemix"));
    QApplication::setWindowIcon(appIcon());
    Translations::install();
}
