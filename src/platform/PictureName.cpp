#include "platform/PictureName.h"

QString StripAlpha(QStringView name)
{
    QString out;
    out.reserve(14);
    for (QChar c : name) {
        if (out.size() >= 14)
            break;
        const QChar u = c.toUpper();
        if (u >= u'A' && u <= u'Z')
            out.append(u);
    }
    return out;
}

QString pictureFileName(QStringView name)
{
    return StripAlpha(name) + QStringLiteral(".jpg");
}
