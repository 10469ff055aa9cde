/*
 * Formats the build's major, minor and patch numbers as a line such as "Version 1.2, Build 3".
 */
#include "app/AppInfo.h"

#include "platform/NumberText.h"

namespace AppInfo
{

QString versionLine()
{
    return QStringLiteral("Version ") + numberText(TANDEMIX_VERSION_MAJOR) + QLatin1Char('.') +
           numberText(TANDEMIX_VERSION_MINOR) + QStringLiteral(", Build ") + numberText(TANDEMIX_VERSION_PATCH);
}

} // namespace AppInfo
