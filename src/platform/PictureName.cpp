#include "platform/PictureName.h"

QString StripAlpha(QStringView name)
{
    QString out;
    out.reserve(14);
    appendStripAlpha(name, out);
    return out;
}

void appendStripAlpha(QStringView name, QString& out)
{
    int kept = 0;
    for (QChar c : name) {
        if (kept >= 14)
            break;
        // Plain ASCII without the Unicode tables; other letters may still upper-case to A-Z
        // (the dotless i gives I).
        const char16_t v = c.unicode();
        const QChar u = v < 0x80 ? QChar(v >= u'a' && v <= u'z' ? char16_t(v - 32) : v) : c.toUpper();
        if (u >= u'A' && u <= u'Z') {
            out.append(u);
            ++kept;
        }
    }
}

QString pictureFileName(QStringView name)
{
    return StripAlpha(name) + QStringLiteral(".jpg");
}
