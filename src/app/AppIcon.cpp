/*
 * Builds one icon from six compiled-in PNG sizes, 16 to 256 pixels.
 */
#include "app/AppIcon.h"

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/tandemix.png").arg(size), QSize(size, size));
    return icon;
}
