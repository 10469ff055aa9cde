#pragma once

#include "databank/CharsetBuilder.h"

#include <QString>

class StatTable;

// The per-character report of the statistics window: one line per partner the character
// has been matched with, in charset order, or "No matches for <name>!".
namespace StatReport
{

// k counts from 1 in charset 1 or 2 (the charset the list shows). Every line ends with CR LF.
QString build(const StatTable& table, CharsetSide charset, qsizetype k);

} // namespace StatReport
