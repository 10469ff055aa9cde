#include "app/SeedOption.h"

#include <algorithm>
#include <cstdio>

namespace
{

const QString kName = QStringLiteral("seed");

bool refuse(const QString& why)
{
    std::fprintf(stderr, "tandemix: %s\n", qPrintable(why));
    return false;
}

} // namespace

namespace SeedOption
{

bool read(const QStringList& arguments, std::optional<quint64>* seed)
{
    const QString flag = QStringLiteral("--") + kName;
    const QString joined = flag + QLatin1Char('=');
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        QString value;
        if (arg == flag) {
            if (i + 1 >= arguments.size())
                return refuse(QStringLiteral("--seed needs a number"));
            value = arguments.at(++i);
        } else if (arg.startsWith(joined)) {
            value = arg.mid(joined.size());
        } else {
            continue;
        }
        // Digits only: toULongLong alone would also take signs and spaces.
        bool ok = !value.isEmpty() &&
                  std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        const quint64 n = ok ? value.toULongLong(&ok, 10) : 0;
        if (!ok)
            return refuse(
                QStringLiteral("--seed takes a whole number from 0 to 18446744073709551615, not \"%1\"").arg(value));
        *seed = n;
    }
    return true;
}

QCommandLineOption option()
{
    return QCommandLineOption(kName, QStringLiteral("Start the draw from this seed (the about window shows it)."),
                              QStringLiteral("N"));
}

} // namespace SeedOption
