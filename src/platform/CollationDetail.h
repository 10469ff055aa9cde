#pragma once

#include "platform/Collation.h"

// What the collation tests ask of a Collator and the program never does: the answer of ICU
// alone, which every shortcut must agree with, and the locale's contractions made of ASCII.
// Included by tests only.
struct CollatorProbe {
    static int compareByIcu(const Collator& collator, QByteArrayView a, QByteArrayView b)
    {
        return collator.compareByIcu(a, b);
    }
    static bool hasNoAsciiContractions(const Collator& collator) { return collator.hasNoAsciiContractions(); }
};
