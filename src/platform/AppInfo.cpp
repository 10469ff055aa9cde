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

} // namespace AppInfo
