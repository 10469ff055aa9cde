/*
 * Loads a compiled-in picture, or its @2x twin at ratio 2 on a dense screen when that twin exists.
 */
#include "app/AppPicture.h"

#include <QFile>
#include <QGuiApplication>

QPixmap appPicture(const QString& path)
{
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        const QString dense = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
        if (QFile::exists(dense)) {
            QPixmap pix(dense);
            pix.setDevicePixelRatio(2);
            return pix;
        }
    }
    return QPixmap(path);
}
