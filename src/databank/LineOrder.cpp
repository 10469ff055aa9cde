#include "databank/LineOrder.h"

#include "databank/DatabankLine.h"
#include "platform/TextLines.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>
#include <tuple>
#include <type_traits>
#include <utility>

namespace LineOrder
{

namespace
{

// The lines to sort with each Name's end (the first "|") found once. `seen(i, name, ascii)`
// is handed each Name as it is found, with whether it is plain ASCII, so what is made of it
// is made while its bytes are at hand.
template <typename LineAt> class NamedLines
{
public:
    template <typename Seen>
    NamedLines(qsizetype count, const LineAt& lineAt, const Seen& seen)
        : m_lineAt(lineAt), m_nameEnd(static_cast<size_t>(count))
    {
        for (qsizetype i = 0; i < count; ++i) {
            const QByteArrayView line = lineAt(i);
            const qsizetype end = DatabankLine::nameEnd(line);
            const char* p = line.data();
            uchar high = 0;
            for (qsizetype k = 0; k < end; ++k)
                high |= uchar(p[k]);
            m_nameEnd[size_t(i)] = qint32(end);
            seen(qint32(i), line.first(end), high < 0x80);
        }
    }
    QByteArrayView name(qint32 i) const { return m_lineAt(i).first(m_nameEnd[size_t(i)]); }
    QByteArrayView rest(qint32 i) const { return m_lineAt(i).sliced(m_nameEnd[size_t(i)]); }
    int compare(qint32 a, qint32 b, const Collator& collator) const
    {
        const int byName = collator.compare(name(a), name(b));
        return byName != 0 ? byName : collator.compare(rest(a), rest(b));
    }
    // Whether line a comes before line b: equal lines in the order given.
    bool before(qint32 a, qint32 b, const Collator& collator) const
    {
        const int c = compare(a, b, collator);
        return c != 0 ? c < 0 : a < b;
    }

private:
    const LineAt& m_lineAt;
    std::vector<qint32> m_nameEnd;
};

// The line positions of sorted items, in their order.
template <typename Item> std::vector<qint32> positionsOf(const std::vector<Item>& items)
{
    std::vector<qint32> order(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        order[i] = items[i].pos;
    return order;
}

// Two sorted lists of lines as one: each line of the short list is put in place by a
// search of the long one that gallops from where the last one went, so lines that cluster
// (every Name starting with "É") cost a few comparisons each, and scattered ones a binary
// search.
template <typename Lines>
std::vector<qint32> mergeSorted(const Lines& lines, const Collator& collator, const std::vector<qint32>& many,
                                const std::vector<qint32>& few)
{
    const auto before = [&](qint32 a, qint32 b) { return lines.before(a, b, collator); };
    std::vector<qint32> out;
    out.reserve(many.size() + few.size());
    auto from = many.begin();
    for (qint32 line : few) {
        // The first line of the long list that comes after this one lies in [low, high].
        auto low = from, high = from;
        for (std::ptrdiff_t step = 1; high != many.end() && !before(line, *high); step *= 2) {
            low = high + 1;
            high = many.end() - high > step ? high + step : many.end();
        }
        const auto at = std::upper_bound(low, high, line, before);
        out.insert(out.end(), from, at);
        out.push_back(line);
        from = at;
    }
    out.insert(out.end(), from, many.end());
    return out;
}

using SortKey = std::array<quint64, 3>;
constexpr int kKeyPlaces = 8 * int(std::tuple_size_v<SortKey>);

// Plain ASCII under a table collation: a byte per letter place, and where in the Name the
// next key goes on.
struct AsciiCarry {
    qint32 next = 0;

    // The next kKeyPlaces places of the Name.
    void makeKey(SortKey& key, QByteArrayView name, const Collator& collator)
    {
        for (quint64& word : key)
            word = collator.asciiKey(name, &next);
    }
    // Whether the key holds its last place: the Name may go on past it.
    static bool more(const SortKey& key, const AsciiCarry&) { return (key.back() & 0xff) != 0; }
};

// Any text: the next bytes of its ICU sort key, which compare as the texts do.
struct IcuCarry {
    std::array<uint32_t, 2> state{};
    bool keyGoesOn = false;

    void makeKey(SortKey& key, QByteArrayView name, const Collator& collator)
    {
        std::array<uint8_t, kKeyPlaces> bytes{};
        keyGoesOn = collator.sortKeyPart(name, state.data(), bytes.data(), kKeyPlaces) == kKeyPlaces;
        for (size_t w = 0; w < key.size(); ++w) {
            key[w] = 0;
            for (size_t b = 0; b < 8; ++b)
                key[w] = (key[w] << 8) | bytes[8 * w + b];
        }
    }
    static bool more(const SortKey&, const IcuCarry& carry) { return carry.keyGoesOn; }
};

// A line with the start of its Name's sort order as a key of 24 bytes: enough for most
// Names whole, so few lines need their text read again once the sort has begun. `Carry` is
// what its kind of key needs to go on from where the last one stopped.
template <typename Carry> struct KeyedItem {
    static constexpr int kPlaces = kKeyPlaces;
    SortKey key{};
    qint32 pos = 0;
    Carry carry{};

    explicit KeyedItem(qint32 at) : pos(at) {}

    bool operator<(const KeyedItem& o) const { return key != o.key ? key < o.key : pos < o.pos; }
    bool sameKey(const KeyedItem& o) const { return key == o.key; }
    // Byte b of the key, from the most significant.
    size_t byte(int b) const { return size_t(key[size_t(b / 8)] >> (56 - 8 * (b % 8))) & 0xff; }
    void makeKey(QByteArrayView name, const Collator& collator) { carry.makeKey(key, name, collator); }
    bool more() const { return Carry::more(key, carry); }
};

using AsciiItem = KeyedItem<AsciiCarry>;
using IcuItem = KeyedItem<IcuCarry>;

// A million lines sorted cost 32 MB for their keys, no more.
static_assert(sizeof(AsciiItem) == 32 && std::is_standard_layout_v<AsciiItem>);
static_assert(sizeof(IcuItem) == 40);

// Items by their key, then by position: most significant byte first, in place, each bucket
// on to the next byte, small buckets by comparison. A byte that all items of a bucket share
// (a family name, a series) costs one counting pass and moves nothing.
template <typename Item> void radixSort(Item* items, size_t n, int byte = 0)
{
    for (; n > 1 && byte < Item::kPlaces; ++byte) {
        if (n <= 64) {
            std::sort(items, items + n); // by key, then by position: the same order
            return;
        }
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
        // Swapping lost the order of equal keys; the comparison at the end restores it.
        for (size_t d = 0; d < 256; ++d)
            if (count[d] > 1)
                radixSort(items + start[d], count[d], byte + 1);
        return;
    }
    if (n > 1)
        std::sort(items, items + n); // equal keys: by position
}

// Lines by their keys: the keys' bytes by counting, and where keys tie to their last byte,
// those lines keyed again on the next part of their Names, so every byte of a Name is read
// about once however long the starts that Names share. A few lines that tie, or lines still
// tied after some rounds (the same long Name many times), are compared whole instead. Names
// that tie to their end are ordered by the rest of the line; line positions keep the order
// stable.
template <typename Lines, typename Item>
std::vector<qint32> sortKeyed(const Lines& lines, const Collator& collator, std::vector<Item> items)
{
    constexpr size_t kCompareUpTo = 16;
    constexpr int kRounds = 4;
    const auto byRest = [&](const Item& a, const Item& b) {
        const int c = collator.compare(lines.rest(a.pos), lines.rest(b.pos));
        return c != 0 ? c < 0 : a.pos < b.pos;
    };
    const auto byLine = [&](const Item& a, const Item& b) { return lines.before(a.pos, b.pos, collator); };
    struct Range {
        size_t from, to;
        int round;
    };
    std::vector<Range> ranges{{0, items.size(), 0}};
    while (!ranges.empty()) {
        const Range r = ranges.back();
        ranges.pop_back();
        radixSort(items.data() + r.from, r.to - r.from);
        for (size_t g = r.from; g < r.to;) {
            size_t end = g + 1;
            bool more = items[g].more();
            while (end < r.to && items[end].sameKey(items[g]))
                more = items[end++].more() || more;
            const auto first = items.begin() + qsizetype(g), last = items.begin() + qsizetype(end);
            if (end - g > 1) {
                if (!more) {
                    std::sort(first, last, byRest);
                } else if (end - g <= kCompareUpTo || r.round >= kRounds) {
                    std::sort(first, last, byLine);
                } else { // the Names go on past the key
                    for (auto it = first; it != last; ++it)
                        it->makeKey(lines.name(it->pos), collator);
                    ranges.push_back({g, end, r.round + 1});
                }
            }
            g = end;
        }
    }
    return positionsOf(items);
}

} // namespace

int compareLines(QByteArrayView a, QByteArrayView b, const Collator& collator)
{
    const QByteArrayView na = DatabankLine::nameOf(a), nb = DatabankLine::nameOf(b);
    const int byName = collator.compare(na, nb);
    return byName != 0 ? byName : collator.compare(a.sliced(na.size()), b.sliced(nb.size()));
}

std::vector<qint32> sortedPositions(const TextLines& text, const QList<qint32>& lines, const Collator& collator)
{
    const auto lineAt = [&](qsizetype k) {
        const qint32 line = lines.at(k);
        return line < 0 ? QByteArrayView() : text.utf8(line);
    };
    // Plain-ASCII Names are keyed by the table; the others (an accented name, a name in
    // another script) by ICU, sorted on their own and merged in, so a few of them do not
    // slow the whole load down.
    const bool table = collator.hasAsciiFastPath();
    std::vector<AsciiItem> ascii;
    std::vector<IcuItem> others;
    if (table)
        ascii.reserve(size_t(lines.size()));
    const bool joins = collator.joinsAscii();
    const NamedLines<decltype(lineAt)> named(lines.size(), lineAt, [&](qint32 i, QByteArrayView name, bool plain) {
        if (table && plain && (!joins || collator.coversAscii(name))) {
            ascii.emplace_back(i);
            ascii.back().makeKey(name, collator);
        } else {
            others.emplace_back(i);
            others.back().makeKey(name, collator);
        }
    });
    if (others.empty())
        return sortKeyed(named, collator, std::move(ascii));
    const std::vector<qint32> sortedOthers = sortKeyed(named, collator, std::move(others));
    if (ascii.empty())
        return sortedOthers;
    return mergeSorted(named, collator, sortKeyed(named, collator, std::move(ascii)), sortedOthers);
}

} // namespace LineOrder
