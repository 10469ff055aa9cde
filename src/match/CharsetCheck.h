#pragma once

#include <QString>

struct Charset;

// What the main window makes of the two charsets it is handed: whether matches can be
// drawn from them and what the status line says.
class CharsetCheck
{
public:
    enum class Outcome { TooFew, Charset1Empty, Charset2Empty, NoTwoNames, Ready };

    static Outcome outcome(const Charset& charset1, const Charset& charset2);
    static QString statusText(Outcome outcome);
    // The one name every character of the charset carries, or a null string when it is
    // empty or holds two different names.
    static QString onlyName(const Charset& charset);
};
