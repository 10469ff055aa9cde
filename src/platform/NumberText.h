#pragma once

#include <QString>

// The one way the program turns a number into text, on screen and in files: whole numbers
// without decimals; other values with up to 15 significant digits, no trailing zeros, never
// in exponent form (7.3, 40, 0.5, 37.5, 28.95).
QString numberText(double value);
QString numberText(qint64 value);
inline QString numberText(int value)
{
    return numberText(qint64(value));
}
