#pragma once

#include "databank/CharsetBuilder.h"

#include <QStringList>

// A charset of whole databank lines, each named by its text before the first "|".
inline Charset charsetOf(const QStringList& lines)
{
    return Charset::fromLines(lines);
}
