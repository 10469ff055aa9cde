#pragma once

#include <array>
#include <cstddef>
#include <utility>

// Which of the two charsets a thing belongs to: Charset 1 is side One, and it is member 0
// of every pair of controls, lists or values the program keeps once per charset.
enum class CharsetSide { One = 0, Two = 1 };

// Both sides, Charset 1 first: what a loop over the two charsets walks.
inline constexpr std::array<CharsetSide, 2> kBothSides{CharsetSide::One, CharsetSide::Two};

// A side's place in a pair: 0 for Charset 1.
constexpr std::size_t sideIndex(CharsetSide side)
{
    return std::size_t(side);
}

// The side of member `index` (0 or 1) of a control array.
constexpr CharsetSide sideAt(int index)
{
    return index == 0 ? CharsetSide::One : CharsetSide::Two;
}

// The number the user reads for a side: 1 or 2.
constexpr int sideNumber(CharsetSide side)
{
    return int(side) + 1;
}

constexpr CharsetSide otherSide(CharsetSide side)
{
    return side == CharsetSide::One ? CharsetSide::Two : CharsetSide::One;
}

// One value per side, found by the side.
template <typename T> class PerSide
{
public:
    constexpr PerSide() = default;
    constexpr PerSide(T one, T two) : m_values{std::move(one), std::move(two)} {}

    constexpr T& operator[](CharsetSide side) { return m_values[sideIndex(side)]; }
    constexpr const T& operator[](CharsetSide side) const { return m_values[sideIndex(side)]; }

    constexpr auto begin() { return m_values.begin(); }
    constexpr auto end() { return m_values.end(); }
    constexpr auto begin() const { return m_values.begin(); }
    constexpr auto end() const { return m_values.end(); }

    bool operator==(const PerSide&) const = default;

private:
    std::array<T, 2> m_values{};
};
