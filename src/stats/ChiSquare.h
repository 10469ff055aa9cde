#pragma once

#include <QList>

// Pearson's chi-square goodness-of-fit test and the function its p-value rests on.
namespace ChiSquare
{

// Q(a, x) = Γ(a, x) / Γ(a): the regularized upper incomplete gamma function, for a > 0 and
// x >= 0 (NaN outside). Series below x = a + 1, continued fraction above, each to full
// double precision.
double regularizedGammaQ(double a, double x);

// The chance that a chi-square variable with `degreesOfFreedom` exceeds `statistic`.
double pValue(double statistic, qsizetype degreesOfFreedom);

// Sum of (observed - expected)^2 / expected over the cells; cells expecting nothing are
// left out (a fair draw can never fill them).
double statistic(const QList<qint64>& observed, const QList<double>& expected);

} // namespace ChiSquare
