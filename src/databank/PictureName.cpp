#include "databank/PictureName.h"

QString StripAlpha(QStringView name)
{
    QString out;
    out.reserve(14);
    appendStripAlpha(name, out);
    return out;
}

void appendStripAlpha(QStringView name, QString& out)
{
    // Gathered first and appended once: the check asks this of every character.
    QChar kept[14];
    int count = 0;
    for (QChar c : name) {
        if (count >= 14)
            break;
        // Plain ASCII without the Unicode tables; other letters may still upper-case to A-Z
        // (the dotless i gives I).
        const char16_t v = c.unicode();
        const QChar u = v < 0x80 ? QChar(v >= u'a' && v <= u'z' ? char16_t(v - 32) : v) : c.toUpper();
        if (u >= u'A' && u <= u'Z')
            kept[count++] = u;
    }
    out.append(kept, count);
}

QString pictureFileName(QStringView name)
{
    return StripAlpha(name) + QStringLiteral(".jpg");
}
