/*
 * Turns button presses, clicks on the strip and random draws into positions from 1 to n, and a
 * position into the marker's place on the strip.
 */
#include "browser/BrowserNavigation.h"

#include <algorithm>
#include <cmath>

namespace BrowserNavigation
{

qsizetype step(Move move, qsizetype p, qsizetype n)
{
    if (n <= 0)
        return p;
    switch (move) {
    case Move::Back10:
        return p > 10 ? p - 10 : 1;
    case Move::Back1:
        return p > 1 ? p - 1 : n;
    case Move::Forward1:
        return p < n ? p + 1 : 1;
    case Move::Forward10:
        return p + 10 < n ? p + 10 : n;
    }
    return p;
}

qsizetype fromStrip(double xTwips, qsizetype n, qsizetype p)
{
    if (n <= 0)
        return p;
    // Slices are counted from the right edge: with n = 4, x = 1000 gives floor(3.52) = 3 and entry
    // 1, while x = 8000 gives floor(0.14) = 0 and entry 4.
    const double slice = std::floor((kStripWidth - xTwips) / kStripWidth * double(n));
    // Clamped as a double first: a drag far past either end must not overflow.
    return qsizetype(std::clamp(double(n) - slice, 1.0, double(n)));
}

qsizetype random(double r, qsizetype n)
{
    if (n <= 0)
        return 1;
    // The clamp holds the result in 1 to n even when r * n rounds up to n.
    return std::clamp(qsizetype(std::floor(r * double(n))) + 1, qsizetype(1), n);
}

float markerLeft(qsizetype p, qsizetype n)
{
    if (n <= 1)
        return 120.0f;
    return float(120.0 + 8160.0 * double(p - 1) / double(n - 1));
}

} // namespace BrowserNavigation
