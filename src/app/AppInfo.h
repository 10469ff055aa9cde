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

} // namespace AppInfo
