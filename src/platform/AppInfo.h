#pragma once

#include <QString>

// What the program calls itself: window titles, message box titles, the splash.
namespace AppInfo
{

inline QString title()
{
    return QStringLiteral("Tandemix");
}

// The version as the splash shows it, from the numbers CMake's project version sets.
QString versionLine();
// The version as programs and packages write it: "5.2.0".
QString versionText();

} // namespace AppInfo
