#pragma once

#include "platform/CharsetSide.h"

#include <QString>
#include <array>

// Everything one match is made of, as a value: what the window shows and nothing it has
// to work out itself. Texts that come from the databank are already cut for display.
struct MatchOutcome {
    // What the match drew from one charset.
    struct Side {
        qsizetype pick = 0; // the entry drawn, from 0
        QString name;       // the drawn name, whole: the picture is found by it
        QString shown;      // LblChar1 or LblChar2: the drawn name, or the text a cheat flag puts there
        QString gender;     // upper-cased, as shown
        QString source;
    };

    PerSide<Side> sides;
    std::array<int, 3> digitPictures{};
    double percent = 0;
    QString status;
};

// What a screen reader says for a match: both names and the percentage as the window shows
// them (a cheat text in place of a name, forced digits), "Zed and Erik: 87.8 percent.".
QString spokenMatch(const MatchOutcome& match);
