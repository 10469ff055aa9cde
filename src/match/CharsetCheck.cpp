#include "match/CharsetCheck.h"

CharsetCheck::Outcome CharsetCheck::outcome(const QStringList& names1, const QStringList& names2)
{
    const qsizetype n1 = names1.size();
    const qsizetype n2 = names2.size();
    if (n1 + n2 < 3)
        return Outcome::TooFew;
    if (n1 == 0)
        return Outcome::Charset1Empty;
    if (n2 == 0)
        return Outcome::Charset2Empty;
    // A match is redrawn while both names are equal: with one name on both sides no match
    // could ever finish.
    const QString one = onlyName(names1);
    if (!one.isNull() && one == onlyName(names2))
        return Outcome::NoTwoNames;
    return Outcome::Ready;
}

QString CharsetCheck::statusText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::TooFew:
        return QStringLiteral("ERROR>> Too few characters!!  Try again!");
    case Outcome::Charset1Empty:
        return QStringLiteral("ERROR>> Charset1 is empty!  Try again.");
    case Outcome::Charset2Empty:
        return QStringLiteral("ERROR>> Charset2 is empty!  Try again!");
    case Outcome::NoTwoNames:
        return QStringLiteral("ERROR>> Every character has the same name!  Pick two different ones!");
    case Outcome::Ready:
        break;
    }
    return QStringLiteral("Ready to go!  Press 'GENERATE' now!");
}

QString CharsetCheck::onlyName(const QStringList& names)
{
    if (names.isEmpty())
        return {};
    const QString& first = names.constFirst();
    for (const QString& n : names)
        if (n != first)
            return {};
    return first.isNull() ? QStringLiteral("") : first;
}
