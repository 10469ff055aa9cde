#pragma once

#include "match/MatchSession.h"

#include <QList>
#include <QString>
#include <array>

class CheatFlags;
class RandomSource;

// The digit pictures by id: 1..9 show those digits, 10 shows 0, 11 no lit segment.
namespace DigitPicture
{
constexpr int kZero = 10;
constexpr int kBlank = 11;
constexpr int kCount = 11;
// What a screen reader says for the three shown digits: the percentage as a number
// ("36.0 percent", "0.1 percent"), or "no match yet" while they are blank.
QString spokenText(const std::array<int, 3>& ids);
} // namespace DigitPicture

// The random part of one match: three percentage digits, one character from each charset
// and the choice of status text, drawn in that order from six fresh numbers.
struct MatchDraw {
    // 1..10 as drawn: the digit picture ids, DigitPicture::kZero standing for 0.
    std::array<int, 3> digits{DigitPicture::kZero, DigitPicture::kZero, DigitPicture::kZero};
    // The characters drawn, as positions in the sorted charsets.
    qsizetype pick1 = 0;
    qsizetype pick2 = 0;
    StatusChoice statusChoice = StatusChoice::StatisticsHint;

    // A character is drawn by its place in file order (order1, order2: each charset's
    // Charset::fileOrder()), never by its place in the sorted list, which the locale decides:
    // so a seed draws the same characters in every locale. Every character stays equally
    // likely.
    static MatchDraw draw(RandomSource& random, const QList<qint32>& order1, const QList<qint32>& order2);

    // The digit k (0..2) as a number 0..9.
    int digit(int k) const { return digits[k] % 10; }
    // The percentage in tenths, 0..999, and as a number 0.0..99.9.
    int percentTenths() const { return 100 * digit(0) + 10 * digit(1) + digit(2); }
    double percent() const { return percentTenths() / 10.0; }

    // The digit pictures after the cheat flags have had their say: DigitsLow reads 0 0 1,
    // DigitsHigh reads 9 9 9 and wins over DigitsLow.
    std::array<int, 3> shownDigitIds(const CheatFlags& flags) const;
    // The text that stands in for character 1 under the name flags (the last one in the
    // flag order wins), or a null string when the drawn name is shown.
    static QString cheatName(const CheatFlags& flags);
};
