#pragma once

#include <array>

// The eight switches the cheat console sets and the match generator reads, each named by
// what it does.
enum class CheatFlag {
    DigitsLow,        // the digits read 0 0 1
    DigitsHigh,       // the digits read 9 9 9
    NameQuillfeather, // character 1 is shown as " Quillfeather!"
    NameBrackenmoor,  // " Brackenmoor!!"
    NameLanternfox,   // " Lanternfox!"
    NameTidewhistle,  // " Tidewhistle!"
    Unused,           // recorded, read by nothing
    Debug,            // recorded; the console shows the table dump button with it
};

class CheatFlags
{
public:
    static constexpr int kCount = 8;

    bool test(CheatFlag flag) const { return m_on[index(flag)]; }
    void set(CheatFlag flag, bool on = true) { m_on[index(flag)] = on; }
    bool any() const
    {
        for (bool on : m_on)
            if (on)
                return true;
        return false;
    }
    // Whether a match made now shows something other than what was drawn, or (with a name
    // shown in place of character 1) pairs by another rule: such a match is no sample of
    // the fair draw.
    bool rigsMatches() const
    {
        for (CheatFlag f : {CheatFlag::DigitsLow, CheatFlag::DigitsHigh, CheatFlag::NameQuillfeather,
                            CheatFlag::NameBrackenmoor, CheatFlag::NameLanternfox, CheatFlag::NameTidewhistle})
            if (test(f))
                return true;
        return false;
    }
    bool operator==(const CheatFlags&) const = default;

private:
    static constexpr int index(CheatFlag flag) { return static_cast<int>(flag); }
    std::array<bool, kCount> m_on{};
};
