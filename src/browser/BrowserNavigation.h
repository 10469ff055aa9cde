#pragma once

#include <QtGlobal>

// The browser's position rules. Positions run from 1 to n; with no entries (n = 0) every
// move leaves the position as it is.
namespace BrowserNavigation
{

enum class Move { Back10, Back1, Forward1, Forward10 };

// Width of the position strip, in twips.
inline constexpr double kStripWidth = 8295;

// The single steps wrap around; the steps of ten stop at the first and the last entry.
qsizetype step(Move move, qsizetype p, qsizetype n);
// The entry under x (twips from the strip's left edge): each entry owns an equal slice.
qsizetype fromStrip(double xTwips, qsizetype n, qsizetype p);
// A random entry from r in [0, 1), every entry equally likely.
qsizetype random(double r, qsizetype n);
// Left edge of the marker in twips: 120 for entry 1, 8280 for entry n; a lone entry
// stands at the left end.
float markerLeft(qsizetype p, qsizetype n);

} // namespace BrowserNavigation
