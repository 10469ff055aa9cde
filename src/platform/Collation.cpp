#include "platform/Collation.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <numeric>
#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uiter.h>
#include <unicode/uset.h>
#include <utility>

namespace
{

// The ICU name of a locale given as ICU names it ("de_DE", "es@collation=traditional") or as
// POSIX does ("sv_SE.UTF-8", "de_DE@euro"): a POSIX codeset or modifier means nothing to the
// order, and C or POSIX in any codeset is the root collation's empty name.
QByteArray icuName(const QString& locale)
{
    QByteArray name = locale.toLatin1();
    QByteArray keywords;
    if (const qsizetype at = name.indexOf('@'); at >= 0) {
        if (name.indexOf('=', at) >= 0)
            keywords = name.sliced(at); // ICU's; a POSIX modifier is dropped
        name.truncate(at);
    }
    if (const qsizetype dot = name.indexOf('.'); dot >= 0)
        name.truncate(dot);
    return name == "C" || name == "POSIX" ? QByteArray() : name + keywords;
}

UCollator* openCollator(const QString& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator* c = ucol_open(icuName(locale).constData(), &status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        c = ucol_open("", &status);
    }
    // Letter case ignored, accents after their base letters. Spaces and punctuation count
    // in every locale, so a name sorts before the longer names it starts.
    ucol_setStrength(c, UCOL_SECONDARY);
    ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    return c;
}

// What a set of characters and strings holds of ASCII: single characters, strings made only
// of ASCII (contractions such as Danish "aa"), and the neighbouring pairs of ASCII characters
// in any string.
struct AsciiInSet {
    bool readable = true;
    bool character = false;
    bool string = false;
    std::bitset<128 * 128> pairs;

    bool any() const { return !readable || character || string; }
};

AsciiInSet asciiIn(const USet* set)
{
    AsciiInSet found;
    UChar buffer[64];
    const int32_t items = uset_getItemCount(set);
    for (int32_t i = 0; i < items; ++i) {
        UErrorCode status = U_ZERO_ERROR;
        UChar32 start = 0, end = 0;
        const int32_t len = uset_getItem(set, i, &start, &end, buffer, 64, &status);
        if (len == 0) { // a range of single characters
            found.character = found.character || start < 0x80;
            continue;
        }
        if (len < 0 || len > 64 || U_FAILURE(status)) {
            found.readable = false;
            return found;
        }
        // A pair of ASCII characters that starts a longer string (Croatian "dz" before a
        // caron) changes their weights as much as an ASCII contraction does.
        for (int32_t k = 0; k + 1 < len; ++k)
            if (buffer[k] < 0x80 && buffer[k + 1] < 0x80)
                found.pairs.set(size_t(buffer[k]) * 128 + buffer[k + 1]);
        found.string = found.string || std::all_of(buffer, buffer + len, [](UChar u) { return u < 0x80; });
    }
    return found;
}

// What every contraction and every expansion of the collator holds of ASCII (slow).
std::pair<AsciiInSet, AsciiInSet> listContractionsAndExpansions(const UCollator* collator)
{
    UErrorCode status = U_ZERO_ERROR;
    USet* contractions = uset_openEmpty();
    USet* expansions = uset_openEmpty();
    ucol_getContractionsAndExpansions(collator, contractions, expansions, true, &status);
    std::pair<AsciiInSet, AsciiInSet> found{asciiIn(contractions), asciiIn(expansions)};
    if (U_FAILURE(status))
        found.first.readable = false;
    uset_close(contractions);
    uset_close(expansions);
    return found;
}

// A character's collation elements at the first two levels, as ICU gives them for the
// character alone: a weight too long for one element goes on in the next (a continuation),
// and elements that weigh nothing at those levels are left out.
struct Weights {
    uint32_t primary;
    uint32_t secondary;
};

bool weightsOf(UCollationElements* elements, char16_t character, std::vector<Weights>& out)
{
    out.clear();
    const UChar text[1] = {character};
    UErrorCode status = U_ZERO_ERROR;
    ucol_setText(elements, text, 1, &status); // one iterator for all: opening one costs more
    if (U_FAILURE(status))
        return false;
    bool ok = true;
    for (int32_t element; (element = ucol_next(elements, &status)) != UCOL_NULLORDER && U_SUCCESS(status);) {
        const auto e = uint32_t(element);
        if ((e & 0xC0) == 0xC0) { // the low halves of the element before
            if (out.empty()) {
                ok = false;
                break;
            }
            out.back().primary |= e >> 16;
            out.back().secondary |= (e >> 8) & 0xFF;
        } else {
            out.push_back({e & 0xFFFF0000u, ((e >> 8) & 0xFF) << 8});
        }
    }
    std::erase_if(out, [](const Weights& w) { return w.primary == 0 && w.secondary == 0; });
    return ok && U_SUCCESS(status);
}

// Calls f(text, length) for each string of the set (its single characters are left out);
// false when one cannot be read.
template <typename F> bool forEachString(const USet* set, F f)
{
    UChar buffer[64];
    for (int32_t i = 0, items = uset_getItemCount(set); i < items; ++i) {
        UErrorCode status = U_ZERO_ERROR;
        UChar32 start = 0, end = 0;
        const int32_t len = uset_getItem(set, i, &start, &end, buffer, 64, &status);
        if (len < 0 || len > 64 || U_FAILURE(status))
            return false;
        if (len > 0)
            f(static_cast<const UChar*>(buffer), len);
    }
    return true;
}

} // namespace

QString Collator::environmentLocale()
{
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

const Collator& Collator::system()
{
    static const Collator collator(environmentLocale());
    return collator;
}

Collator::Collator(const QString& locale) : m_collator(openCollator(locale))
{
    buildAsciiTable();
}

Collator::~Collator()
{
    ucol_close(m_collator);
}

// The Latin table: for each character to U+017F and each combining mark, its place among
// the first-level weights of the table's characters and the places of its second-level
// weights. At secondary strength ICU compares the first-level weights of two texts in order
// and, where they are all equal, the second-level ones; a key of the first places, a
// separator and the second places compares the same way. Text whose every second-level
// weight is the common one (no accents) leaves them out, so it has the key plain ASCII has.
struct Collator::LatinTable {
    static constexpr char16_t kLetters = 0x180;
    static constexpr char16_t kMarksFrom = 0x300, kMarksTo = 0x370;
    static constexpr quint8 kSeparator = 1; // below every first-level place
    enum class Kind : quint8 { Outside, Ignored, Letter, Mark };
    // A letter is one collation element or a few (Œ is O and E, ß two of S), the first with
    // a first-level weight; a mark one element without.
    struct Entry {
        Kind kind = Kind::Outside;
        quint8 elements = 0;
        bool plain = false;                // each element with a first-level weight and the common second-level one
        std::array<quint8, 3> primary{};   // places, from 2; 0 for none
        std::array<quint8, 3> secondary{}; // places, from 1
    };
    std::array<Entry, kLetters> letters;
    std::array<Entry, kMarksTo - kMarksFrom> marks;
    std::bitset<128 * 128> joined; // pairs of ASCII characters in a contraction
    bool anyJoined = false;

    // The entry of the character at byte i of text the table covers; i moves past it.
    const Entry& next(const uchar* p, qsizetype& i) const
    {
        const uchar b = p[i];
        if (b < 0x80) {
            ++i;
            return letters[b];
        }
        const char16_t c = char16_t((b & 0x1F) << 6 | (p[i + 1] & 0x3F));
        i += 2;
        return c < kLetters ? letters[c] : marks[c - kMarksFrom];
    }
};

bool Collator::hasLatinTable() const
{
    std::call_once(m_latinBuilt, [this] {
        UErrorCode status = U_ZERO_ERROR;
        // Settings that order text other than by its weights one level after the other.
        const UColAttribute unsupported[] = {UCOL_FRENCH_COLLATION, UCOL_CASE_LEVEL, UCOL_NUMERIC_COLLATION};
        for (const UColAttribute attribute : unsupported)
            if (ucol_getAttribute(m_collator, attribute, &status) == UCOL_ON)
                return;
        if (ucol_getReorderCodes(m_collator, nullptr, 0, &status) != 0)
            return;

        auto table = std::make_unique<LatinTable>();
        // A character in a contraction weighs differently beside its neighbours: text holding
        // one goes to ICU. Listing every contraction takes tens of milliseconds; those the
        // locale adds are among what it tailors, and the root collation joins only one
        // character of the table's to another of them, the middle dot after an L (Catalan
        // "l·l"). latinTableLeavesContractionsToIcu() lists them all to keep that true.
        status = U_ZERO_ERROR;
        USet* tailored = ucol_getTailoredSet(m_collator, &status);
        const AsciiInSet ascii = asciiIn(tailored);
        std::bitset<LatinTable::kMarksTo> inContraction;
        inContraction.set(0xB7);
        const bool readable = forEachString(tailored, [&](const UChar* text, int32_t len) {
            for (int32_t k = 0; k < len; ++k)
                if (text[k] >= 0x80 && text[k] < LatinTable::kMarksTo)
                    inContraction.set(text[k]);
        });
        uset_close(tailored);
        if (U_FAILURE(status) || !readable || !ascii.readable)
            return;
        table->joined = ascii.pairs;
        table->anyJoined = ascii.pairs.any();

        // Each character's weights, then their places.
        std::map<char16_t, std::vector<Weights>> weights;
        std::vector<Weights> w;
        const UChar none[1] = {u' '};
        const std::unique_ptr<UCollationElements, void (*)(UCollationElements*)> elements(
            ucol_openElements(m_collator, none, 1, &status), ucol_closeElements);
        if (U_FAILURE(status))
            return;
        const auto read = [&](char16_t c, LatinTable::Entry& entry, bool mark) {
            if ((c >= 0x80 && inContraction.test(c)) || !weightsOf(elements.get(), c, w))
                return;
            if (w.empty())
                entry.kind = LatinTable::Kind::Ignored;
            else if (mark ? w.size() == 1 && w[0].primary == 0 : w.size() <= 3 && w[0].primary != 0)
                entry.kind = mark ? LatinTable::Kind::Mark : LatinTable::Kind::Letter;
            if (entry.kind == LatinTable::Kind::Letter || entry.kind == LatinTable::Kind::Mark)
                weights[c] = w;
        };
        for (char16_t c = 0; c < LatinTable::kLetters; ++c)
            read(c, table->letters[c], false);
        for (char16_t c = LatinTable::kMarksFrom; c < LatinTable::kMarksTo; ++c)
            read(c, table->marks[c - LatinTable::kMarksFrom], true);
        const auto entry = [&](char16_t c) -> LatinTable::Entry& {
            return c < LatinTable::kLetters ? table->letters[c] : table->marks[c - LatinTable::kMarksFrom];
        };
        if (entry(u'a').kind != LatinTable::Kind::Letter)
            return;

        // A key byte for each place: first-level places from 2, second-level ones from 1.
        // Too many first-level weights for a byte: the letters past Latin-1 go to ICU.
        std::vector<uint32_t> primaries, secondaries;
        for (char16_t limit : {LatinTable::kMarksTo, char16_t(0x100)}) {
            primaries.clear();
            for (const auto& [c, ws] : weights)
                for (const Weights& x : ws)
                    if (c < limit && x.primary != 0)
                        primaries.push_back(x.primary);
            std::sort(primaries.begin(), primaries.end());
            primaries.erase(std::unique(primaries.begin(), primaries.end()), primaries.end());
            if (primaries.size() <= 254) {
                for (char16_t c = limit; c < LatinTable::kLetters; ++c)
                    if (weights.erase(c) > 0)
                        table->letters[c].kind = LatinTable::Kind::Outside;
                break;
            }
        }
        if (primaries.size() > 254)
            return;
        for (const auto& [c, ws] : weights)
            for (const Weights& x : ws)
                secondaries.push_back(x.secondary);
        std::sort(secondaries.begin(), secondaries.end());
        secondaries.erase(std::unique(secondaries.begin(), secondaries.end()), secondaries.end());
        // Text without accents leaves its second-level weights out: the common weight, the
        // one of a plain letter, must be the lowest.
        const uint32_t common = weights[u'a'][0].secondary;
        if (secondaries.size() > 255 || secondaries.empty() || secondaries.front() != common)
            return;
        const auto place = [](const std::vector<uint32_t>& all, uint32_t weight, int from) {
            return quint8(std::lower_bound(all.begin(), all.end(), weight) - all.begin() + from);
        };
        for (const auto& [c, ws] : weights) {
            LatinTable::Entry& e = entry(c);
            e.elements = quint8(ws.size());
            e.plain = e.kind == LatinTable::Kind::Letter;
            for (size_t k = 0; k < ws.size(); ++k) {
                e.primary[k] = ws[k].primary != 0 ? place(primaries, ws[k].primary, 2) : 0;
                e.secondary[k] = place(secondaries, ws[k].secondary, 1);
                e.plain = e.plain && ws[k].primary != 0 && ws[k].secondary == common;
            }
        }
        m_latin = std::move(table);
    });
    return m_latin != nullptr;
}

bool Collator::latinTableLeavesContractionsToIcu() const
{
    if (!hasLatinTable())
        return true;
    UErrorCode status = U_ZERO_ERROR;
    USet* contractions = uset_openEmpty();
    ucol_getContractionsAndExpansions(m_collator, contractions, nullptr, true, &status);
    bool left = U_SUCCESS(status);
    // After a letter too, for a contraction that starts with a mark.
    const bool read = forEachString(contractions, [&](const UChar* text, int32_t len) {
        const QByteArray utf8 = QStringView(text, len).toUtf8();
        left = left && !coversLatin(utf8) && !coversLatin("a" + utf8);
    });
    uset_close(contractions);
    return read && left;
}

bool Collator::coversLatin(QByteArrayView text) const
{
    const LatinTable& table = *m_latin;
    const auto* p = reinterpret_cast<const uchar*>(text.data());
    const qsizetype n = text.size();
    // A mark only straight after an ASCII letter, which has no accent of its own: after an
    // accented letter, marks in another order can mean the same text, which ICU sorts out.
    bool markMayFollow = false;
    for (qsizetype i = 0; i < n;) {
        const uchar b = p[i];
        const LatinTable::Entry* e;
        if (b < 0x80) {
            if (table.anyJoined && i + 1 < n && p[i + 1] < 0x80 && table.joined[size_t(b) * 128 + p[i + 1]])
                return false;
            e = &table.letters[b];
            ++i;
        } else {
            if (b < 0xC2 || b > 0xDF || i + 1 >= n || (p[i + 1] & 0xC0) != 0x80)
                return false; // U+0800 and above, or not UTF-8
            const char16_t c = char16_t((b & 0x1F) << 6 | (p[i + 1] & 0x3F));
            if (c >= LatinTable::kLetters && (c < LatinTable::kMarksFrom || c >= LatinTable::kMarksTo))
                return false;
            e = c < LatinTable::kLetters ? &table.letters[c] : &table.marks[c - LatinTable::kMarksFrom];
            i += 2;
        }
        switch (e->kind) {
        case LatinTable::Kind::Outside:
            return false;
        case LatinTable::Kind::Mark:
            if (!markMayFollow)
                return false;
            markMayFollow = false;
            break;
        case LatinTable::Kind::Letter:
            markMayFollow = b < 0x80;
            break;
        case LatinTable::Kind::Ignored:
            markMayFollow = false;
            break;
        }
    }
    return true;
}

int Collator::latinKeyPart(QByteArrayView text, qsizetype skip, uint8_t* bytes, int count) const
{
    const LatinTable& table = *m_latin;
    const auto* p = reinterpret_cast<const uchar*>(text.data());
    const qsizetype n = text.size();
    if (count <= 0)
        return 0;
    int written = 0;
    qsizetype at = 0; // the place in the whole key
    // True once `count` bytes are written: the walks stop there.
    const auto full = [&](quint8 byte) {
        if (at++ >= skip)
            bytes[written++] = byte;
        return written == count;
    };
    bool plain = true;
    for (qsizetype i = 0; i < n;) {
        const LatinTable::Entry& e = table.next(p, i);
        if (e.plain && e.elements == 1) { // the common case: a letter without an accent
            if (full(e.primary[0]))
                return written;
            continue;
        }
        plain = plain && (e.plain || e.kind == LatinTable::Kind::Ignored);
        for (int k = 0; k < e.elements; ++k)
            if (e.primary[size_t(k)] != 0 && full(e.primary[size_t(k)]))
                return written;
    }
    if (plain || full(LatinTable::kSeparator))
        return written;
    for (qsizetype i = 0; i < n;) {
        const LatinTable::Entry& e = table.next(p, i);
        for (int k = 0; k < e.elements; ++k)
            if (full(e.secondary[size_t(k)]))
                return written;
    }
    return written;
}

bool Collator::hasNoAsciiContractions() const
{
    const auto [contractions, expansions] = listContractionsAndExpansions(m_collator);
    return !contractions.any() && !expansions.any();
}

void Collator::buildAsciiTable()
{
    // Plain ASCII compares by a table of each character's place where every ASCII character
    // is one collation element. The root collation joins no ASCII letters; a locale can
    // only do so by tailoring them, and asking what it tailors is cheap where listing every
    // contraction is not. Text holding a joined pair is left to ICU.
    UErrorCode status = U_ZERO_ERROR;
    USet* tailored = ucol_getTailoredSet(m_collator, &status);
    const AsciiInSet tailoredAscii = asciiIn(tailored);
    uset_close(tailored);
    if (U_FAILURE(status) || !tailoredAscii.readable)
        return;
    m_joined = tailoredAscii.pairs;
    // A tailored letter could expand into several elements: only the whole list tells.
    if (tailoredAscii.character) {
        const auto [contractions, expansions] = listContractionsAndExpansions(m_collator);
        if (!contractions.readable || expansions.any())
            return;
        m_joined |= contractions.pairs;
    }
    m_anyJoined = m_joined.any();

    std::array<char, 128> chars;
    std::iota(chars.begin(), chars.end(), char(0));
    const auto order = [this](char a, char b) {
        UErrorCode s = U_ZERO_ERROR;
        return ucol_strcollUTF8(m_collator, &a, 1, &b, 1, &s);
    };
    std::stable_sort(chars.begin(), chars.end(), [&](char a, char b) { return order(a, b) < 0; });
    int rank = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char c = chars[i];
        UErrorCode s = U_ZERO_ERROR;
        if (ucol_strcollUTF8(m_collator, &c, 1, "", 0, &s) == 0) {
            m_rank[size_t(c)] = 0; // ignored altogether
            continue;
        }
        if (rank == 0 || order(chars[i - 1], c) != 0)
            ++rank;
        m_rank[size_t(c)] = quint8(rank);
    }
    // Characters apart at the second level only (Lithuanian "y" and "i") would be ordered by
    // their first difference instead of after every first-level weight: no table then.
    ucol_setStrength(m_collator, UCOL_PRIMARY);
    bool secondaryOnly = false;
    for (size_t i = 1; i < chars.size(); ++i) {
        const char a = chars[i - 1], b = chars[i];
        if (m_rank[size_t(a)] != 0 && m_rank[size_t(a)] != m_rank[size_t(b)] && order(a, b) == 0)
            secondaryOnly = true;
    }
    ucol_setStrength(m_collator, UCOL_SECONDARY);
    m_fast = !secondaryOnly;
}

int Collator::compareByIcu(QByteArrayView a, QByteArrayView b) const
{
    UErrorCode status = U_ZERO_ERROR;
    return ucol_strcollUTF8(m_collator, a.data(), int32_t(a.size()), b.data(), int32_t(b.size()), &status);
}

bool Collator::needsIcu(const uchar* text, qsizetype size, qsizetype from) const
{
    for (qsizetype k = from > 0 ? from - 1 : 0; k < size; ++k) {
        if (text[k] >= 0x80)
            return true;
        if (m_anyJoined && k + 1 < size && text[k + 1] < 0x80 && joined(text[k], text[k + 1]))
            return true;
    }
    return false;
}

bool Collator::coversAscii(QByteArrayView text) const
{
    return m_fast && !needsIcu(reinterpret_cast<const uchar*>(text.data()), text.size(), 0);
}

int Collator::fastCompare(QByteArrayView a, QByteArrayView b) const
{
    const auto* pa = reinterpret_cast<const uchar*>(a.data());
    const auto* pb = reinterpret_cast<const uchar*>(b.data());
    const qsizetype na = a.size(), nb = b.size();
    qsizetype i = 0, j = 0;
    // Equal bytes are equal weights: skip the shared start at once. Where the locale joins
    // letters, a joined pair from the last shared byte on hands both texts to ICU.
    while (i < na && i < nb && pa[i] == pb[i] && pa[i] < 0x80)
        ++i;
    if (m_anyJoined && (needsIcu(pa, na, i) || needsIcu(pb, nb, i)))
        return compareByIcu(a, b);
    j = i;
    for (;;) {
        int ra = 0, rb = 0;
        while (i < na) {
            if (pa[i] >= 0x80)
                return compareByIcu(a, b);
            ra = m_rank[pa[i++]];
            if (ra)
                break;
        }
        while (j < nb) {
            if (pb[j] >= 0x80)
                return compareByIcu(a, b);
            rb = m_rank[pb[j++]];
            if (rb)
                break;
        }
        if (ra != rb) {
            // A mark or letter after the deciding one can join it into another letter
            // (Swedish "O" with U+0308 is "Ö", after "Z"): only ICU knows.
            if ((i < na && pa[i] >= 0x80) || (j < nb && pb[j] >= 0x80))
                return compareByIcu(a, b);
            return ra - rb; // an ended text has 0: it sorts first
        }
        if (ra == 0)
            return 0;
    }
}

int Collator::compare(QByteArrayView a, QByteArrayView b) const
{
    return m_fast ? fastCompare(a, b) : compareByIcu(a, b);
}

int Collator::sortKeyPart(QByteArrayView text, uint32_t state[2], uint8_t* bytes, int count) const
{
    UCharIterator iter;
    uiter_setUTF8(&iter, text.data(), int32_t(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    const int32_t written = ucol_nextSortKeyPart(m_collator, &iter, state, bytes, count, &status);
    return U_FAILURE(status) ? 0 : written;
}

int Collator::sortKeyStart(QByteArrayView text, uint8_t* bytes, int count) const
{
    constexpr qsizetype kShort = 256;
    if (text.size() <= kShort) {
        // UTF-8 to UTF-16 by hand: the text is valid UTF-8, and this is the hot loop of a load.
        UChar utf16[kShort];
        int32_t n = 0;
        const auto* p = reinterpret_cast<const uchar*>(text.data());
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size;) {
            char32_t c = p[i];
            if (c < 0x80) {
                ++i;
            } else if (c < 0xE0) {
                c = (c & 0x1F) << 6 | (p[i + 1] & 0x3F);
                i += 2;
            } else if (c < 0xF0) {
                c = (c & 0x0F) << 12 | (p[i + 1] & 0x3F) << 6 | (p[i + 2] & 0x3F);
                i += 3;
            } else {
                c = (c & 0x07) << 18 | (p[i + 1] & 0x3F) << 12 | (p[i + 2] & 0x3F) << 6 | (p[i + 3] & 0x3F);
                i += 4;
                utf16[n++] = UChar(0xD7C0 + (c >> 10));
                c = 0xDC00 | (c & 0x3FF);
            }
            utf16[n++] = UChar(c);
        }
        uint8_t key[512];
        const int32_t length = ucol_getSortKey(m_collator, utf16, n, key, int32_t(sizeof key));
        // The length counts the closing zero, which is no part of the key.
        if (length > 0 && length <= int32_t(sizeof key)) {
            const int written = std::min(count, int(length - 1));
            std::memcpy(bytes, key, size_t(written));
            return written;
        }
    }
    uint32_t state[2] = {0, 0};
    return sortKeyPart(text, state, bytes, count);
}

int Collator::asciiKeyPart(QByteArrayView text, qsizetype skip, uint8_t* bytes, int count) const
{
    const auto* p = reinterpret_cast<const uchar*>(text.data());
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i < n && skip > 0; ++i)
        if (m_rank[p[i]])
            --skip;
    // Each place is written, and kept only when it is not 0: no branch on the text.
    int written = 0;
    for (; i < n && written < count; ++i) {
        const quint8 r = m_rank[p[i]];
        bytes[written] = r;
        written += r != 0;
    }
    return written;
}
