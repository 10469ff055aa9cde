#include "platform/AppInfo.h"

#include "platform/NumberText.h"

#include "Version.h"

namespace AppInfo
{

QString versionLine()
{
    return QStringLiteral("Version ") + numberText(Version::major) + QLatin1Char('.') + numberText(Version::minor) +
           QStringLiteral(", Build ") + numberText(Version::patch);
}

QString versionText()
{
    return QString::fromLatin1(Version::text);
}

QString copyrightLine()
{
    return QStringLiteral("Copyright (C) 2026 The Tandemix developers");
}

QStringList licenceLines()
{
    return {copyrightLine(),
            QStringLiteral("License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>"),
            QStringLiteral("This is free software: you are free to change and redistribute it."),
            QStringLiteral("There is NO WARRANTY, to the extent permitted by law.")};
}

} // namespace AppInfo
