#pragma once

#include <QStringList>
#include <vector>

class Databank;

// Which of the two charsets: member 0 of a pair of controls or lists is Charset 1.
enum class CharsetSide { One = 0, Two = 1 };

// One charset as the selector builds it: the whole databank lines in sorted order and,
// at the same positions, their names.
struct Charset {
    QStringList lines;
    QStringList names;
    qsizetype size() const { return names.size(); }
};

enum class GenderFilter { Males, Females, Both };

// The charset of the chosen sets under a gender filter. A line's gender is its last
// character, upper-cased: "Males only" admits every line not ending in F, "Females only"
// every line not ending in M. Nothing is removed as a duplicate.
Charset buildCharset(const Databank& databank, const std::vector<bool>& selectedSets, GenderFilter filter);
