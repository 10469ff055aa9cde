/*
 * Turns fresh random numbers into one match's draw and reads it back for display. draw() takes
 * five numbers from the source in a fixed order (three digits, one pick per charset, the status
 * choice), each mapped to an index by scaled(). A pick is looked up through the charset's file
 * order, so the stored value is a position in the sorted list. The flag readers apply afterwards,
 * a later test overwriting an earlier one.
 */
#include "match/MatchDraw.h"

#include "match/CheatFlags.h"

#include "platform/RandomSource.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace
{

// floor(r * n) for r in [0, 1), kept inside 0..n-1 whatever the source returns.
qsizetype scaled(double r, qsizetype n)
{
    const auto v = qsizetype(std::floor(r * double(n)));
    // r equal to 1 or below 0 would leave 0..n-1, so the result is clamped: r = 1.0, n = 10 floors
    // to 10 and becomes 9; n = 0 gives 0.
    return std::clamp<qsizetype>(v, 0, std::max<qsizetype>(n - 1, 0));
}

// The position of the character at place floor(r * n) of the file order.
qsizetype picked(double r, const QList<qint32>& order)
{
    // An empty order yields pick 0.
    return order.isEmpty() ? 0 : order.at(scaled(r, order.size()));
}

} // namespace

MatchDraw MatchDraw::draw(RandomSource& random, const QList<qint32>& order1, const QList<qint32>& order2)
{
    MatchDraw d;
    for (int& digit : d.digits)
        digit = int(scaled(random.next(), 10)) + 1;
    d.pick1 = picked(random.next(), order1);
    d.pick2 = picked(random.next(), order2);
    // 0, 1, 2 follow the enum's order: hint, best, worst.
    d.statusChoice = static_cast<StatusChoice>(scaled(random.next(), 3));
    return d;
}

std::array<int, 3> MatchDraw::shownDigitIds(const CheatFlags& flags) const
{
    std::array<int, 3> ids = digits;
    if (flags.test(CheatFlag::DigitsLow))
        ids = {DigitPicture::kZero, DigitPicture::kZero, 1};
    if (flags.test(CheatFlag::DigitsHigh))
        ids = {9, 9, 9};
    return ids;
}

QString DigitPicture::spokenText(const std::array<int, 3>& ids)
{
    for (int id : ids) {
        // Any id outside 1..10, the blank 11 included, means nothing is drawn yet.
        if (id < 1 || id > kZero)
            return QCoreApplication::translate("DigitPicture", "no match yet");
    }
    const auto digit = [&ids](int k) { return ids[k] % 10; };
    // ids {3, 6, 10} read 3, 6, 0 and give "36.0 percent"; {10, 10, 1} give "0.1 percent".
    return QCoreApplication::translate("DigitPicture", "%1.%2 percent")
        .arg(QString::number(10 * digit(0) + digit(1)), QString::number(digit(2)));
}

QString MatchDraw::cheatName(const CheatFlags& flags)
{
    QString name;
    if (flags.test(CheatFlag::NameQuillfeather))
        name = QStringLiteral(" Quillfeather!");
    if (flags.test(CheatFlag::NameBrackenmoor))
        name = QStringLiteral(" Brackenmoor!!");
    if (flags.test(CheatFlag::NameLanternfox))
        name = QStringLiteral(" Lanternfox!");
    if (flags.test(CheatFlag::NameTidewhistle))
        name = QStringLiteral(" Tidewhistle!");
    return name;
}
