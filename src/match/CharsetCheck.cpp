/*
 * Decides whether two charsets can produce matches and turns that verdict into the status line's
 * text. outcome() applies its checks in a fixed order, so the first rule that fails is the one
 * reported. Its last check uses onlyName() on both sides to catch charsets where every character
 * carries one shared name. statusText() maps each outcome to a translated message, and Ready falls
 * through to the go-ahead text.
 */
#include "match/CharsetCheck.h"

#include "databank/CharsetBuilder.h"

#include <QCoreApplication>

CharsetCheck::Outcome CharsetCheck::outcome(const Charset& charset1, const Charset& charset2)
{
    const qsizetype n1 = charset1.size();
    const qsizetype n2 = charset2.size();
    // The combined count is tested before either side alone. With 1 and 1 characters the result is
    // TooFew, not a per-side error. With 0 and 3 it passes here and is reported as Charset1Empty.
    if (n1 + n2 < 3)
        return Outcome::TooFew;
    if (n1 == 0)
        return Outcome::Charset1Empty;
    if (n2 == 0)
        return Outcome::Charset2Empty;
    // A match is redrawn while both names are equal: with one name on both sides no match
    // could ever finish.
    const QString one = onlyName(charset1);
    // A null result for Charset 1 (two different names) skips the comparison. Only one shared name
    // on each side, equal on both, blocks the match.
    if (!one.isNull() && one == onlyName(charset2))
        return Outcome::NoTwoNames;
    return Outcome::Ready;
}

QString CharsetCheck::statusText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::TooFew:
        return QCoreApplication::translate("CharsetCheck", "ERROR>> Too few characters!!  Try again!");
    case Outcome::Charset1Empty:
        return QCoreApplication::translate("CharsetCheck", "ERROR>> Charset1 is empty!  Try again.");
    case Outcome::Charset2Empty:
        return QCoreApplication::translate("CharsetCheck", "ERROR>> Charset2 is empty!  Try again!");
    case Outcome::NoTwoNames:
        return QCoreApplication::translate("CharsetCheck",
                                           "ERROR>> Every character has the same name!  Pick two different ones!");
    case Outcome::Ready:
        break;
    }
    return QCoreApplication::translate("CharsetCheck", "Ready to go!  Press 'GENERATE' now!");
}

QString CharsetCheck::onlyName(const Charset& charset)
{
    if (charset.isEmpty())
        return {};
    // The text is valid UTF-8: equal bytes are equal names.
    const QByteArrayView first = charset.utf8Name(0);
    // Each name is compared as UTF-8 bytes against the first, and the loop returns at the first
    // difference.
    for (qsizetype k = 1; k < charset.size(); ++k)
        if (charset.utf8Name(k) != first)
            return {};
    const QString name = charset.name(0);
    // A null name becomes an empty non-null string, so callers can still tell "one name, empty"
    // from "no single name" with isNull().
    return name.isNull() ? QStringLiteral("") : name;
}
