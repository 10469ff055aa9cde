#include "app/AppSetup.h"

#include "app/AppIcon.h"

#include <QApplication>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("tandemix"));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(TANDEMIX_VERSION_MAJOR).arg(TANDEMIX_VERSION_MINOR).arg(TANDEMIX_VERSION_PATCH));
    QGuiApplication::setDesktopFileName(QStringLiteral("tandemix"));
    QApplication::setWindowIcon(appIcon());
}
