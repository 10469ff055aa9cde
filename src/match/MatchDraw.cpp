#include "match/MatchDraw.h"

#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace
{

// floor(r * n) for r in [0, 1), kept inside 0..n-1 whatever the source returns.
qsizetype scaled(double r, qsizetype n)
{
    const auto v = qsizetype(std::floor(r * double(n)));
    return std::clamp<qsizetype>(v, 0, std::max<qsizetype>(n - 1, 0));
}

} // namespace

MatchDraw MatchDraw::draw(RandomSource& random, qsizetype count1, qsizetype count2)
{
    MatchDraw d;
    for (int& digit : d.digits)
        digit = int(scaled(random.next(), 10)) + 1;
    d.pick1 = scaled(random.next(), count1);
    d.pick2 = scaled(random.next(), count2);
    d.statusChoice = int(scaled(random.next(), 3));
    return d;
}

std::array<int, 3> MatchDraw::shownDigitIds(const std::array<bool, 8>& cheatFlags) const
{
    std::array<int, 3> ids = digits;
    if (cheatFlags[0])
        ids = {10, 10, 1};
    if (cheatFlags[1])
        ids = {9, 9, 9};
    return ids;
}

QString MatchDraw::cheatName(const std::array<bool, 8>& cheatFlags)
{
    QString name;
    if (cheatFlags[2])
        name = QStringLiteral(" Quillfeather!");
    if (cheatFlags[3])
        name = QStringLiteral(" Brackenmoor!!");
    if (cheatFlags[4])
        name = QStringLiteral(" Lanternfox!");
    if (cheatFlags[5])
        name = QStringLiteral(" Tidewhistle!");
    return name;
}
