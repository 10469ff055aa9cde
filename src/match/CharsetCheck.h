#pragma once

#include <QString>
#include <QStringList>

// What the main window makes of the two charsets it is handed: whether matches can be
// drawn from them and what the status line says.
class CharsetCheck
{
public:
    enum class Outcome { TooFew, Charset1Empty, Charset2Empty, NoTwoNames, Ready };

    static Outcome outcome(const QStringList& names1, const QStringList& names2);
    static QString statusText(Outcome outcome);
    // The one name every entry of the list carries, or a null string when the list is
    // empty or holds two different names.
    static QString onlyName(const QStringList& names);
};
