#include "databank/PictureName.h"

QString StripAlpha(QStringView name)
{
    QString out;
    out.reserve(14);
    appendStripAlpha(name, out);
    return out;
}

int stripAlphaInto(QStringView name, char (&stem)[14])
{
    int count = 0;
    for (QChar c : name) {
        if (count >= 14)
            break;
        // Plain ASCII without the Unicode tables; other letters may still upper-case to A-Z
        // (the dotless i gives I).
        const char16_t v = c.unicode();
        const char16_t u = v < 0x80 ? (v >= u'a' && v <= u'z' ? char16_t(v - 32) : v) : c.toUpper().unicode();
        if (u >= u'A' && u <= u'Z')
            stem[count++] = char(u);
    }
    return count;
}

void appendStripAlpha(QStringView name, QString& out)
{
    // Gathered first and appended once: the check asks this of every character.
    char stem[14];
    out.append(QLatin1StringView(stem, stripAlphaInto(name, stem)));
}

QString pictureFileName(QStringView name)
{
    return StripAlpha(name) + QStringLiteral(".jpg");
}
