#pragma once

#include <QString>
#include <QStringList>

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

// Who holds the copyright, as the package's copyright file says it.
QString copyrightLine();
// What --version prints after the program's name and version: the copyright and the
// licence, in the words GNU programs use, one line each.
QStringList licenceLines();

} // namespace AppInfo
