/*
 * Builds the program's version and licence texts from the build's Version values, passing each
 * user-facing line through the AppInfo translation context so it can be translated.
 */
#include "platform/AppInfo.h"

#include "platform/NumberText.h"

#include "Version.h"

#include <QCoreApplication>

namespace AppInfo
{

QString versionLine()
{
    // The patch number fills the Build place: 5, 2 and 0 read "Version 5.2, Build 0".
    return QCoreApplication::translate("AppInfo", "Version %1.%2, Build %3")
        .arg(numberText(Version::major), numberText(Version::minor), numberText(Version::patch));
}

QString versionText()
{
    return QString::fromLatin1(Version::text);
}

QString copyrightLine()
{
    return QCoreApplication::translate("AppInfo", "Copyright (C) 2026 The Tandemix developers");
}

QStringList licenceLines()
{
    return {
        copyrightLine(),
        QCoreApplication::translate(
            "AppInfo", "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>"),
        QCoreApplication::translate("AppInfo", "This is free software: you are free to change and redistribute it."),
        QCoreApplication::translate("AppInfo", "There is NO WARRANTY, to the extent permitted by law.")};
}

} // namespace AppInfo
