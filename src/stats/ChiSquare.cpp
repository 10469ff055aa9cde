#include "stats/ChiSquare.h"

#include <cmath>
#include <limits>

namespace
{

constexpr double kEpsilon = 1e-16;
// Both expansions need about sqrt(a) terms near x = a; this bounds them far above that for
// any charset the program can hold.
constexpr int kMaxTerms = 1'000'000;

// e^-x x^a / Γ(a), computed in logarithms: both powers overflow for large a.
double prefactor(double a, double x)
{
    return std::exp(a * std::log(x) - x - std::lgamma(a));
}

// P(a, x) by its power series: e^-x x^a / Γ(a+1) * sum x^n / ((a+1)...(a+n)).
double lowerSeries(double a, double x)
{
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < kMaxTerms; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::abs(term) < std::abs(sum) * kEpsilon)
            break;
    }
    return sum * prefactor(a, x);
}

// Q(a, x) by its continued fraction, evaluated with the modified Lentz method.
double upperFraction(double a, double x)
{
    constexpr double tiny = std::numeric_limits<double>::min() / kEpsilon;
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < kMaxTerms; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::abs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::abs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::abs(delta - 1.0) < kEpsilon)
            break;
    }
    return h * prefactor(a, x);
}

} // namespace

namespace ChiSquare
{

double regularizedGammaQ(double a, double x)
{
    if (!(a > 0) || !(x >= 0) || std::isinf(a))
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0)
        return 1.0;
    if (std::isinf(x))
        return 0.0;
    if (x < a + 1.0)
        return 1.0 - lowerSeries(a, x);
    return upperFraction(a, x);
}

double pValue(double statistic, qsizetype degreesOfFreedom)
{
    if (degreesOfFreedom < 1)
        return std::numeric_limits<double>::quiet_NaN();
    return regularizedGammaQ(double(degreesOfFreedom) / 2.0, std::max(statistic, 0.0) / 2.0);
}

double statistic(const QList<qint64>& observed, const QList<double>& expected)
{
    double sum = 0;
    const qsizetype n = std::min(observed.size(), expected.size());
    for (qsizetype i = 0; i < n; ++i) {
        const double e = expected.at(i);
        if (e <= 0)
            continue;
        const double diff = double(observed.at(i)) - e;
        sum += diff * diff / e;
    }
    return sum;
}

} // namespace ChiSquare
