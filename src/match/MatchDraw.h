#pragma once

#include <QString>
#include <array>

class RandomSource;

// The random part of one match: three percentage digits, one character from each charset
// and the choice of status text, drawn in that order from six fresh numbers.
struct MatchDraw {
    std::array<int, 3> digits{10, 10, 10}; // 1..10 as drawn; 10 stands for the digit 0
    qsizetype pick1 = 0;
    qsizetype pick2 = 0;
    int statusChoice = 0; // 0: the statistics hint, 1: the best match, 2: the worst match

    static MatchDraw draw(RandomSource& random, qsizetype count1, qsizetype count2);

    // The digit k (0..2) as a number 0..9.
    int digit(int k) const { return digits[k] % 10; }
    // The percentage in tenths, 0..999, and as a number 0.0..99.9.
    int percentTenths() const { return 100 * digit(0) + 10 * digit(1) + digit(2); }
    double percent() const { return percentTenths() / 10.0; }

    // The digit pictures (ids 1..10, 10 showing 0) after the cheat flags have had their say:
    // flag 0 reads 0 0 1, flag 1 reads 9 9 9 and wins over flag 0.
    std::array<int, 3> shownDigitIds(const std::array<bool, 8>& cheatFlags) const;
    // The text that stands in for character 1 under flags 2 to 5 (the highest set flag
    // wins), or a null string when the drawn name is shown.
    static QString cheatName(const std::array<bool, 8>& cheatFlags);
};
