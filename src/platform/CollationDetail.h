#pragma once

#include "platform/Collation.h"

// What the collation tests ask of a Collator and the program never does: the answer of ICU
// alone, which every shortcut must agree with, the locale's contractions made of ASCII, and
// those the Latin table must leave to ICU.
// Included by tests only.
struct CollatorProbe {
    static int compareByIcu(const Collator& collator, QByteArrayView a, QByteArrayView b)
    {
        return collator.compareByIcu(a, b);
    }
    static bool hasNoAsciiContractions(const Collator& collator) { return collator.hasNoAsciiContractions(); }
    static bool latinTableLeavesContractionsToIcu(const Collator& collator)
    {
        return collator.latinTableLeavesContractionsToIcu();
    }
};
