#include "platform/Collation.h"

#include "platform/TextLines.h"

#include <QLocale>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <unicode/ucol.h>
#include <unicode/uiter.h>
#include <unicode/uset.h>
#include <utility>

namespace
{

UCollator* openCollator(const QString& locale)
{
    const bool root = locale.isEmpty() || locale == u"C" || locale == u"POSIX";
    UErrorCode status = U_ZERO_ERROR;
    UCollator* c = ucol_open(root ? "" : locale.toLatin1().constData(), &status);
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

// Whether the set holds a string made only of ASCII characters or, with `characters`, a
// single ASCII character.
bool anyAscii(const USet* set, bool characters)
{
    UErrorCode status = U_ZERO_ERROR;
    UChar buffer[64];
    const int32_t items = uset_getItemCount(set);
    for (int32_t i = 0; i < items; ++i) {
        UChar32 start = 0, end = 0;
        const int32_t len = uset_getItem(set, i, &start, &end, buffer, 64, &status);
        if (len == 0) {
            if (characters && start < 0x80)
                return true; // a range of single characters
            continue;
        }
        if (len < 0 || len > 64 || U_FAILURE(status))
            return true; // cannot tell: no shortcut
        if (std::all_of(buffer, buffer + len, [](UChar u) { return u < 0x80; }))
            return true;
    }
    return false;
}

// Whether the collator's tailoring (what it changes from the root collation) names any
// ASCII character or string of them.
bool touchesAscii(const UCollator* collator)
{
    UErrorCode status = U_ZERO_ERROR;
    USet* tailored = ucol_getTailoredSet(collator, &status);
    const bool touches = U_FAILURE(status) || anyAscii(tailored, true);
    uset_close(tailored);
    return touches;
}

bool isAscii(QByteArrayView text)
{
    for (char c : text)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

QByteArrayView nameOf(QByteArrayView line)
{
    const qsizetype bar = line.indexOf('|');
    return bar < 0 ? line : line.first(bar);
}

} // namespace

const Collator& Collator::system()
{
    static const Collator collator([] {
        const QLocale locale = QLocale::system();
        return locale.language() == QLocale::C ? QString() : locale.name();
    }());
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

bool Collator::hasNoAsciiContractions() const
{
    UErrorCode status = U_ZERO_ERROR;
    USet* contractions = uset_openEmpty();
    USet* expansions = uset_openEmpty();
    ucol_getContractionsAndExpansions(m_collator, contractions, expansions, true, &status);
    const bool plain = !U_FAILURE(status) && !anyAscii(contractions, true) && !anyAscii(expansions, true);
    uset_close(contractions);
    uset_close(expansions);
    return plain;
}

void Collator::buildAsciiTable()
{
    // Plain ASCII compares by a table of each character's place only when every ASCII
    // character is one collation element: no contraction or expansion takes part. The root
    // collation has none; a locale can only bring them in by tailoring ASCII, and asking
    // for the few characters it tailors is cheap where listing every contraction is not.
    if (touchesAscii(m_collator) && !hasNoAsciiContractions())
        return;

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
    // Characters apart at the second level only (none in the locales known) would be
    // ordered by their first difference instead of after every first-level weight.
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

int Collator::fastCompare(QByteArrayView a, QByteArrayView b) const
{
    const auto* pa = reinterpret_cast<const uchar*>(a.data());
    const auto* pb = reinterpret_cast<const uchar*>(b.data());
    const qsizetype na = a.size(), nb = b.size();
    qsizetype i = 0, j = 0;
    // Equal bytes are equal weights: skip the shared start at once.
    while (i < na && i < nb && pa[i] == pb[i] && pa[i] < 0x80)
        ++i;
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
        if (ra != rb)
            return ra - rb; // an ended text has 0: it sorts first
        if (ra == 0)
            return 0;
    }
}

int Collator::compare(QByteArrayView a, QByteArrayView b) const
{
    return m_fast ? fastCompare(a, b) : compareByIcu(a, b);
}

int Collator::compare(QStringView a, QStringView b) const
{
    return compare(QByteArrayView(a.toUtf8()), QByteArrayView(b.toUtf8()));
}

Collator::Prefix Collator::prefix(QByteArrayView text) const
{
    Prefix p;
    if (m_fast && isAscii(text)) {
        p.ascii = true;
        qint32 from = 0;
        p.value = asciiKey(text, &from);
        return p;
    }
    UCharIterator iter;
    uiter_setUTF8(&iter, text.data(), int32_t(text.size()));
    uint32_t state[2] = {0, 0};
    uint8_t key[8] = {};
    UErrorCode status = U_ZERO_ERROR;
    ucol_nextSortKeyPart(m_collator, &iter, state, key, 8, &status);
    for (uint8_t byte : key)
        p.value = (p.value << 8) | byte;
    return p;
}

quint64 Collator::asciiKey(QByteArrayView text, qint32* from) const
{
    quint64 key = 0;
    int n = 0;
    qsizetype i = *from;
    for (; i < text.size() && n < 8; ++i) {
        const quint8 r = m_rank[uchar(text[i])];
        if (r) {
            key |= quint64(r) << (56 - 8 * n);
            ++n;
        }
    }
    *from = qint32(i);
    return key;
}

namespace Collation
{

namespace
{

// The lines to sort with each Name's end (the first "|") found once. `seen(i, name)` is
// handed each Name while this and every Name before it are plain ASCII, so what is made
// of the Name is made while its bytes are at hand.
template <typename LineAt> class NamedLines
{
public:
    template <typename Seen>
    NamedLines(qsizetype count, const LineAt& lineAt, const Seen& seen)
        : m_lineAt(lineAt), m_nameEnd(static_cast<size_t>(count))
    {
        for (qsizetype i = 0; i < count; ++i) {
            const QByteArrayView line = lineAt(i);
            const char* p = line.data();
            qsizetype end = 0;
            uchar high = 0;
            while (end < line.size() && p[end] != '|')
                high |= uchar(p[end++]);
            m_nameEnd[size_t(i)] = qint32(end);
            m_asciiNames = m_asciiNames && high < 0x80;
            if (m_asciiNames)
                seen(qint32(i), line.first(end));
        }
    }
    qsizetype size() const { return qsizetype(m_nameEnd.size()); }
    bool asciiNames() const { return m_asciiNames; }
    QByteArrayView name(qint32 i) const { return m_lineAt(i).first(m_nameEnd[size_t(i)]); }
    QByteArrayView rest(qint32 i) const { return m_lineAt(i).sliced(m_nameEnd[size_t(i)]); }
    int compare(qint32 a, qint32 b, const Collator& collator) const
    {
        const int byName = collator.compare(name(a), name(b));
        return byName != 0 ? byName : collator.compare(rest(a), rest(b));
    }

private:
    const LineAt& m_lineAt;
    std::vector<qint32> m_nameEnd;
    bool m_asciiNames = true;
};

// The line positions of sorted items, in their order.
template <typename Item> std::vector<qint32> positionsOf(const std::vector<Item>& items)
{
    std::vector<qint32> order(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        order[i] = items[i].pos;
    return order;
}

// Any collation: a sort key prefix per line, the whole comparison where prefixes tie.
template <typename Lines> std::vector<qint32> sortByPrefix(const Lines& lines, const Collator& collator)
{
    struct Item {
        quint64 prefix;
        qint32 pos;
        bool ascii;
    };
    std::vector<Item> items(static_cast<size_t>(lines.size()));
    for (qint32 i = 0; i < qint32(items.size()); ++i) {
        const Collator::Prefix p = collator.prefix(lines.name(i));
        items[size_t(i)] = {p.value, i, p.ascii};
    }
    const auto less = [&](const Item& a, const Item& b) {
        if (a.ascii == b.ascii && a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return lines.compare(a.pos, b.pos, collator) < 0;
    };
    std::stable_sort(items.begin(), items.end(), less);
    return positionsOf(items);
}

// A line with the first letter places of its plain-ASCII Name as a key: enough for most
// Names whole, so few lines need their text read again once the sort has begun.
struct AsciiItem {
    static constexpr int kWords = 3;
    static constexpr int kPlaces = 8 * kWords;
    std::array<quint64, kWords> key;
    qint32 pos;
    qint32 next; // byte of the Name after the places in the key

    // The next kPlaces places of the Name.
    void makeKey(QByteArrayView name, const Collator& collator)
    {
        for (quint64& word : key)
            word = collator.asciiKey(name, &next);
    }
    bool operator<(const AsciiItem& o) const { return key != o.key ? key < o.key : pos < o.pos; }
    bool sameKey(const AsciiItem& o) const { return key == o.key; }
    // Whether the key holds its last place: the Name may go on past it.
    bool full() const { return (key.back() & 0xff) != 0; }
    // Byte b of the key, from the most significant.
    size_t byte(int b) const { return size_t(key[size_t(b / 8)] >> (56 - 8 * (b % 8))) & 0xff; }
};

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

// Names of plain ASCII under a table collation: the key's letter places of the Name at a
// time, taken while the lines are read in file order. Lines sharing a long start (a family
// name, a numbered series) would tie on any fixed prefix and each tie would walk both
// texts; instead a group that ties is keyed again on the Name's next places, so every byte
// of a Name is read about once. Names that tie to their end are ordered by the rest of the
// line; line positions keep the order stable.
template <typename Lines>
std::vector<qint32> sortAsciiNames(const Lines& lines, const Collator& collator, std::vector<AsciiItem> items)
{
    using Item = AsciiItem;
    const auto keyOf = [&](Item& item) { item.makeKey(lines.name(item.pos), collator); };
    const auto byRest = [&](const Item& a, const Item& b) {
        const int c = collator.compare(lines.rest(a.pos), lines.rest(b.pos));
        return c != 0 ? c < 0 : a.pos < b.pos;
    };
    std::vector<std::pair<size_t, size_t>> ranges{{0, items.size()}};
    while (!ranges.empty()) {
        const auto [from, to] = ranges.back();
        ranges.pop_back();
        radixSort(items.data() + from, to - from);
        for (size_t g = from; g < to;) {
            size_t end = g + 1;
            while (end < to && items[end].sameKey(items[g]))
                ++end;
            if (end - g > 1) {
                if (items[g].full()) { // every place taken: the Names may go on
                    for (size_t k = g; k < end; ++k)
                        keyOf(items[k]);
                    ranges.emplace_back(g, end);
                } else {
                    std::sort(items.begin() + qsizetype(g), items.begin() + qsizetype(end), byRest);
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
    const QByteArrayView na = nameOf(a), nb = nameOf(b);
    const int byName = collator.compare(na, nb);
    return byName != 0 ? byName : collator.compare(a.sliced(na.size()), b.sliced(nb.size()));
}

std::vector<qint32> sortedPositions(const TextLines& text, const QList<qint32>& lines, const Collator& collator)
{
    const auto lineAt = [&](qsizetype k) {
        const qint32 line = lines.at(k);
        return line < 0 ? QByteArrayView() : text.utf8(line);
    };
    const bool table = collator.hasAsciiFastPath();
    std::vector<AsciiItem> items(table ? size_t(lines.size()) : 0);
    const NamedLines<decltype(lineAt)> named(lines.size(), lineAt, [&](qint32 i, QByteArrayView name) {
        if (table) {
            items[size_t(i)] = {{}, i, 0};
            items[size_t(i)].makeKey(name, collator);
        }
    });
    return table && named.asciiNames() ? sortAsciiNames(named, collator, std::move(items))
                                       : sortByPrefix(named, collator);
}

} // namespace Collation
