/*
 * Defines the --seed option. fromText accepts only a non-empty run of ASCII digits, converts it as
 * a base-10 unsigned 64-bit number and reports anything else through *error.
 */
#include "app/SeedOption.h"

#include <QCoreApplication>
#include <algorithm>

namespace SeedOption
{

std::optional<quint64> fromText(const QString& value, QString* error)
{
    // Digits only: toULongLong alone would also take signs and spaces.
    bool ok =
        !value.isEmpty() && std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // toULongLong clears ok on overflow, so a digit string above the range, such as
    // 18446744073709551616, still fails here.
    const quint64 n = ok ? value.toULongLong(&ok, 10) : 0;
    if (ok)
        return n;
    *error = QCoreApplication::translate("SeedOption",
                                         "--seed takes a whole number from 0 to 18446744073709551615, not \"%1\"")
                 .arg(value);
    return std::nullopt;
}

QCommandLineOption option()
{
    return QCommandLineOption(
        QStringLiteral("seed"),
        QCoreApplication::translate("SeedOption", "Start the draw from this seed (the about window shows it)."),
        QStringLiteral("N"));
}

} // namespace SeedOption
