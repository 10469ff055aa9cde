#include "databank/LineOrder.h"

#include "databank/DatabankLine.h"
#include "platform/TextCodec.h"
#include "platform/TextLines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <type_traits>

namespace LineOrder
{

namespace
{

// The lines to sort, by their place in the list given.
class NamedLines
{
public:
    NamedLines(const TextLines& text, const QList<qint32>& lines) : m_text(text), m_lines(lines) {}

    QByteArrayView line(qint32 k) const
    {
        const qint32 at = m_lines.at(k);
        return at < 0 ? QByteArrayView() : m_text.utf8(at);
    }
    QByteArrayView name(qint32 k) const { return DatabankLine::nameOf(line(k)); }
    int compare(qint32 a, qint32 b, const Collator& collator) const { return compareLines(line(a), line(b), collator); }
    int compareRest(qint32 a, qint32 b, const Collator& collator) const
    {
        const QByteArrayView la = line(a), lb = line(b);
        return collator.compare(la.sliced(DatabankLine::nameEnd(la)), lb.sliced(DatabankLine::nameEnd(lb)));
    }
    // Whether line a comes before line b: equal lines in the order given.
    bool before(qint32 a, qint32 b, const Collator& collator) const
    {
        const int c = compare(a, b, collator);
        return c != 0 ? c < 0 : a < b;
    }

private:
    const TextLines& m_text;
    const QList<qint32>& m_lines;
};

constexpr int kKeyBytes = 20;
// Rounds of keys before tied Names are compared whole.
constexpr int kRounds = 4;

// A line with a part of its Name's sort order as a key: the first 20 bytes are enough for
// most Names whole, so few lines need their text read again once the sort has begun. Key
// bytes are never 0, so a key that ends early is padded with zeros and sorts first.
struct Item {
    static constexpr int kPlaces = kKeyBytes + 4; // the key, then the position
    std::array<quint32, kKeyBytes / 4> key;
    qint32 pos;

    // Word by word, inline: the standard comparisons of the array call memcmp for each pair.
    bool operator<(const Item& o) const
    {
        for (size_t w = 0; w < key.size(); ++w)
            if (key[w] != o.key[w])
                return key[w] < o.key[w];
        return pos < o.pos;
    }
    bool sameKey(const Item& o) const
    {
        quint32 differ = 0;
        for (size_t w = 0; w < key.size(); ++w)
            differ |= key[w] ^ o.key[w];
        return differ == 0;
    }
    // Byte b of the key and then of the position, from the most significant.
    size_t byte(int b) const
    {
        if (b < kKeyBytes)
            return size_t(key[size_t(b >> 2)] >> (24 - 8 * (b & 3))) & 0xff;
        return size_t(quint32(pos) >> (8 * (kPlaces - 1 - b))) & 0xff;
    }
    // Whether the Name may go on past the key: its last byte is used.
    bool more() const { return (key.back() & 0xff) != 0; }
    void setKey(const uint8_t* bytes)
    {
        for (size_t w = 0; w < key.size(); ++w)
            key[w] = quint32(bytes[4 * w]) << 24 | quint32(bytes[4 * w + 1]) << 16 | quint32(bytes[4 * w + 2]) << 8 |
                     quint32(bytes[4 * w + 3]);
    }
};

// A million lines sorted cost 24 MB for their keys, no more.
static_assert(sizeof(Item) == 24 && std::is_trivially_copyable_v<Item>);

// Key `round` of a Name: the table's places for plain ASCII, ICU's sort key for the rest.
void asciiKey(Item& item, QByteArrayView name, int round, const Collator& collator)
{
    uint8_t bytes[kKeyBytes] = {};
    collator.asciiKeyPart(name, qsizetype(round) * kKeyBytes, bytes, kKeyBytes);
    item.setKey(bytes);
}

void icuKey(Item& item, QByteArrayView name, int round, const Collator& collator)
{
    uint8_t bytes[kKeyBytes * (kRounds + 1)] = {};
    collator.sortKeyStart(name, bytes, kKeyBytes * (round + 1));
    item.setKey(bytes + kKeyBytes * round);
}

void latinKey(Item& item, QByteArrayView name, int round, const Collator& collator)
{
    uint8_t bytes[kKeyBytes] = {};
    collator.latinKeyPart(name, qsizetype(round) * kKeyBytes, bytes, kKeyBytes);
    item.setKey(bytes);
}

using KeyMaker = void (*)(Item&, QByteArrayView, int, const Collator&);

// From this many Names that are not plain ASCII on, a load builds the collator's Latin table
// (once, a few milliseconds) rather than take ICU's sort key for each, about a microsecond.
constexpr size_t kLatinFrom = 4096;

// Items by their key, then by position: most significant byte first, in place, each bucket
// on to the next byte, small buckets by comparison. A byte that all items of a bucket share
// (a family name, a series) costs one counting pass and moves nothing. Positions are
// unique, so every bucket ends in order.
// The key bytes from `from` on that every item shares: a first name, a family name or a
// series that a bucket has in common is passed over in one walk instead of a counting pass
// per byte. The walk ends at the first item that differs at `from`, mostly the second.
int sharedKeyBytes(const Item* items, size_t n, int from)
{
    int shared = kKeyBytes;
    const auto& first = items[0].key;
    for (size_t i = 1; i < n && shared > from; ++i) {
        const auto& key = items[i].key;
        for (int w = from >> 2; w * 4 < shared; ++w) {
            if (const quint32 x = first[size_t(w)] ^ key[size_t(w)]) {
                shared = std::min(shared, w * 4 + std::countl_zero(x) / 8);
                break;
            }
        }
    }
    return std::max(shared, from);
}

void radixSort(Item* items, size_t n, int byte = 0)
{
    for (; n > 1 && byte < Item::kPlaces; ++byte) {
        if (n <= 64) {
            std::sort(items, items + n);
            return;
        }
        if (byte < kKeyBytes)
            byte = sharedKeyBytes(items, n, byte);
        std::array<size_t, 256> count{};
        for (size_t i = 0; i < n; ++i)
            ++count[items[i].byte(byte)];
        if (count[items[0].byte(byte)] == n)
            continue;
        std::array<size_t, 257> start{};
        for (size_t d = 0; d < 256; ++d)
            start[d + 1] = start[d] + count[d];
        // Each item is swapped straight into the next free place of its bucket.
        std::array<size_t, 256> next;
        std::copy(start.begin(), start.end() - 1, next.begin());
        for (size_t d = 0; d < 256; ++d) {
            while (next[d] < start[d + 1]) {
                const size_t to = items[next[d]].byte(byte);
                if (to == d)
                    ++next[d];
                else
                    std::swap(items[next[d]], items[next[to]++]);
            }
        }
        for (size_t d = 0; d < 256; ++d)
            if (count[d] > 1)
                radixSort(items + start[d], count[d], byte + 1);
        return;
    }
}

// Lines by their keys: the keys' bytes by counting, and where keys tie to their last byte,
// those lines keyed again on the next part of their Names, so every byte of a Name is read
// about once however long the starts that Names share. A few lines that tie, or lines still
// tied after some rounds (the same long Name many times), are compared whole instead. Names
// that tie to their end are ordered by the rest of the line; line positions keep the order
// stable.
void sortKeyed(const NamedLines& lines, const Collator& collator, Item* items, size_t n, KeyMaker makeKey,
               const KeepGoing& keepGoing)
{
    constexpr size_t kCompareUpTo = 16;
    const auto byRest = [&](const Item& a, const Item& b) {
        const int c = lines.compareRest(a.pos, b.pos, collator);
        return c != 0 ? c < 0 : a.pos < b.pos;
    };
    const auto byLine = [&](const Item& a, const Item& b) { return lines.before(a.pos, b.pos, collator); };
    struct Range {
        size_t from, to;
        int round;
    };
    std::vector<Range> ranges{{0, n, 0}};
    size_t sinceAsked = 0;
    while (!ranges.empty()) {
        const Range r = ranges.back();
        ranges.pop_back();
        sinceAsked += r.to - r.from;
        if (keepGoing && sinceAsked > (1 << 16)) {
            sinceAsked = 0;
            if (!keepGoing())
                throw Stopped();
        }
        radixSort(items + r.from, r.to - r.from);
        for (size_t g = r.from; g < r.to;) {
            size_t end = g + 1;
            bool more = items[g].more();
            while (end < r.to && items[end].sameKey(items[g]))
                more = items[end++].more() || more;
            Item* const first = items + g;
            Item* const last = items + end;
            if (end - g > 1) {
                if (!more) {
                    // In the order given already; most often the rest of the lines agrees.
                    if (!std::is_sorted(first, last, byRest))
                        std::sort(first, last, byRest);
                } else if (end - g <= kCompareUpTo || r.round >= kRounds) {
                    std::sort(first, last, byLine);
                } else { // the Names go on past the key
                    for (Item* it = first; it != last; ++it)
                        makeKey(*it, lines.name(it->pos), r.round + 1, collator);
                    ranges.push_back({g, end, r.round + 1});
                }
            }
            g = end;
        }
    }
}

// Puts each element of `few` (in order, in a buffer of its own) in place among `many`,
// writing from `out` on: each place is found by a search of `many` that gallops from where
// the last one went, so lines that cluster (every Name starting with "É") cost a few
// comparisons each, and scattered ones a binary search. `out` may be where `many` was, up
// to the elements of `few`: it never passes what is still to be read.
template <typename It, typename FewIt, typename Before>
void mergeInto(It out, FewIt fewFirst, FewIt fewLast, It many, It manyLast, const Before& before)
{
    for (; fewFirst != fewLast; ++fewFirst) {
        const qint32 line = *fewFirst;
        // The first element of `many` that comes after this one lies in [low, high].
        It low = many, high = many;
        for (std::ptrdiff_t step = 1; high != manyLast && !before(line, *high); step *= 2) {
            low = high + 1;
            high = manyLast - high > step ? high + step : manyLast;
        }
        const It at = std::upper_bound(low, high, line, before);
        out = std::copy(many, at, out);
        *out++ = line;
        many = at;
    }
}

} // namespace

Positions Positions::adopt(qint32* block, qsizetype size)
{
    Positions out;
    out.m_data = std::shared_ptr<qint32>(block, [](qint32* p) { std::free(p); });
    out.m_size = size;
    return out;
}

int compareLines(QByteArrayView a, QByteArrayView b, const Collator& collator)
{
    const QByteArrayView na = DatabankLine::nameOf(a), nb = DatabankLine::nameOf(b);
    const int byName = collator.compare(na, nb);
    return byName != 0 ? byName : collator.compare(a.sliced(na.size()), b.sliced(nb.size()));
}

Positions sortedPositions(const TextLines& text, const QList<qint32>& lines, const Collator& collator,
                          const KeepGoing& keepGoing)
{
    const qsizetype n = lines.size();
    if (n == 0)
        return {};
    const NamedLines named(text, lines);
    // One block: the items while they sort, the positions after.
    auto* items = static_cast<Item*>(std::malloc(size_t(n) * sizeof(Item)));
    if (!items)
        throw std::bad_alloc();
    struct Release {
        void* block;
        ~Release() { std::free(block); }
    } release{items};

    // Plain-ASCII Names are keyed by the table, from the front of the block; the others (an
    // accented name, a name in another script) by ICU, from its back. Each group is sorted
    // on its own and the smaller merged into the larger, so a few of either kind cost little.
    // Where many Names are accented, the Latin table keys every Name it covers, ASCII or not,
    // and ICU only the rest.
    const bool table = collator.hasAsciiFastPath();
    const bool joins = collator.joinsAscii();
    size_t ascii = 0, other = size_t(n);
    bool latin = false;
    size_t notAscii = 0;
    for (qsizetype k = 0; k < n; ++k) {
        if (keepGoing && (k & 0xFFFF) == 0xFFFF && !keepGoing())
            throw Stopped();
        const QByteArrayView name = named.name(qint32(k));
        if (latin) {
            if (collator.coversLatin(name)) {
                Item& item = items[ascii++];
                item.pos = qint32(k);
                latinKey(item, name, 0, collator);
            } else {
                items[--other].pos = qint32(k); // keyed by ICU below
            }
            continue;
        }
        if (table && TextCodec::isAscii(name) && (!joins || collator.coversAscii(name))) {
            Item& item = items[ascii++];
            item.pos = qint32(k);
            asciiKey(item, name, 0, collator);
        } else {
            items[--other].pos = qint32(k);
            if (++notAscii == kLatinFrom && collator.hasLatinTable()) {
                latin = true;
                // The lines so far again, the Latin table's to the front: the plain ones it
                // leaves to ICU go behind the lines still to come (moved right, they may
                // overlap where they were), those of the back it covers join the front.
                Item* const front = std::partition(
                    items, items + ascii, [&](const Item& item) { return collator.coversLatin(named.name(item.pos)); });
                for (Item* it = items; it != front; ++it)
                    latinKey(*it, named.name(it->pos), 0, collator);
                const size_t leftOut = size_t(items + ascii - front);
                std::move_backward(front, items + ascii, items + other);
                ascii -= leftOut;
                other -= leftOut;
                Item* const covered = std::partition(items + other, items + n, [&](const Item& item) {
                    return collator.coversLatin(named.name(item.pos));
                });
                const size_t joining = size_t(covered - (items + other));
                std::move(items + other, covered, items + ascii);
                for (size_t i = ascii; i < ascii + joining; ++i)
                    latinKey(items[i], named.name(items[i].pos), 0, collator);
                ascii += joining;
                other += joining;
            }
        }
    }
    // Every line went to one group or the other: the groups meet (ascii == other).
    const KeyMaker frontKey = latin ? latinKey : asciiKey;
    for (size_t i = other; i < size_t(n); ++i)
        icuKey(items[i], named.name(items[i].pos), 0, collator);
    sortKeyed(named, collator, items, ascii, frontKey, keepGoing);
    sortKeyed(named, collator, items + ascii, size_t(n) - ascii, icuKey, keepGoing);

    // The positions over the items, front to back: position i is written where item i / 6
    // was, which has been read.
    auto* positions = reinterpret_cast<qint32*>(items);
    for (size_t i = 0; i < size_t(n); ++i) {
        const qint32 pos = items[i].pos;
        std::memcpy(positions + i, &pos, sizeof pos);
    }
    if (auto* smaller = static_cast<qint32*>(std::realloc(items, size_t(n) * sizeof(qint32))))
        positions = smaller;
    release.block = positions;

    const size_t left = ascii, right = size_t(n) - ascii;
    if (left > 0 && right > 0) {
        const auto before = [&](qint32 a, qint32 b) { return named.before(a, b, collator); };
        if (left <= right) {
            const std::vector<qint32> few(positions, positions + left);
            mergeInto(positions, few.begin(), few.end(), positions + left, positions + n, before);
        } else {
            // From the back: the larger run stays at the front.
            const std::vector<qint32> few(positions + left, positions + n);
            const auto after = [&](qint32 a, qint32 b) { return before(b, a); };
            using Back = std::reverse_iterator<qint32*>;
            mergeInto(Back(positions + n), std::make_reverse_iterator(few.end()),
                      std::make_reverse_iterator(few.begin()), Back(positions + left), Back(positions), after);
        }
    }
    release.block = nullptr;
    return Positions::adopt(positions, n);
}

} // namespace LineOrder
