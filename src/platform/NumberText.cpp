#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

QString numberText(qint64 value)
{
    return QString::number(value);
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // 15 significant digits hide the noise of binary fractions (28.950000000000003).
    // In this range the 'g' form has no exponent and drops trailing zeros by itself.
    if (std::fabs(value) >= 1e-4 && std::fabs(value) < 1e15)
        return QString::number(value, 'g', 15);
    const int exponent = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(14 - exponent, 0, 30);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == QLatin1Char('0'))
            --end;
        if (end > 0 && text.at(end - 1) == QLatin1Char('.'))
            --end;
        text.truncate(end);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}
