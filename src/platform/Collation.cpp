#include "platform/Collation.h"

#include <algorithm>
#include <cstring>

namespace Collation
{

namespace
{

char16_t foldAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

} // namespace

bool lessIgnoringCase(QStringView a, QStringView b)
{
    // The same order as QStringView::compare(Qt::CaseInsensitive): code units after case
    // folding, a shorter string before a longer one that starts with it. Plain ASCII is
    // folded here, which is most of a databank and several times faster; the first
    // non-ASCII difference hands the rest to Qt.
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    qsizetype i = 0;
    // Skip equal runs four units at a time: neighbours in a sort share long prefixes.
    for (; i + 4 <= n; i += 4) {
        quint64 x, y;
        std::memcpy(&x, pa + i, sizeof x);
        std::memcpy(&y, pb + i, sizeof y);
        if (x != y)
            break;
    }
    for (; i < n; ++i) {
        const char16_t x = pa[i];
        const char16_t y = pb[i];
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80) {
            // From the unit before, so a surrogate pair is folded as a whole.
            const qsizetype from = i > 0 ? i - 1 : 0;
            return a.sliced(from).compare(b.sliced(from), Qt::CaseInsensitive) < 0;
        }
        const char16_t fx = foldAscii(x);
        const char16_t fy = foldAscii(y);
        if (fx != fy)
            return fx < fy;
    }
    return a.size() < b.size();
}

std::vector<qsizetype> sortedOrder(const QStringList& items)
{
    // A most-significant-first string sort: order by the folded units of one short chunk
    // kept beside each item, then sort each run of equal chunks by the next chunk. The
    // compare reads only what is inline, so a million lines sort without a cache miss per
    // comparison; each line's text is read once per chunk level it reaches.
    __extension__ using Key = unsigned __int128; // eight UTF-16 units
    struct Item {
        Key key;
        QStringView text;
        qsizetype pos;
        int len; // units of the chunk that the text reaches
    };
    constexpr qsizetype kChunk = 8;
    // Past this depth the plain compare takes over: long shared prefixes stay cheap.
    constexpr qsizetype kMaxKeyed = 64;

    // False when the chunk holds a surrogate, whose folding depends on its pair.
    const auto fillKey = [](Item& it, qsizetype offset) {
        Key key = 0;
        int len = 0;
        const qsizetype n = it.text.size();
        for (qsizetype j = offset; j < offset + kChunk; ++j) {
            char16_t u = 0;
            if (j < n) {
                u = it.text[j].unicode();
                if (QChar::isSurrogate(u))
                    return false;
                u = u < 0x80 ? foldAscii(u) : char16_t(QChar::toCaseFolded(char32_t(u)));
                ++len;
            }
            key = (key << 16) | u;
        }
        it.key = key;
        it.len = len;
        return true;
    };
    const auto byKey = [](const Item& a, const Item& b) { return a.key < b.key || (a.key == b.key && a.len < b.len); };
    const auto byText = [](const Item& a, const Item& b) { return lessIgnoringCase(a.text, b.text); };

    std::vector<Item> work(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        work[size_t(i)] = {0, items.at(i), i, 0};

    struct Group {
        size_t begin, end;
        qsizetype offset;
    };
    std::vector<Group> todo{{0, work.size(), 0}};
    while (!todo.empty()) {
        const Group g = todo.back();
        todo.pop_back();
        if (g.end - g.begin < 2)
            continue;
        const auto first = work.begin() + qsizetype(g.begin);
        const auto last = work.begin() + qsizetype(g.end);
        bool keyed = g.offset < kMaxKeyed;
        bool allEqual = true;
        for (auto it = first; keyed && it != last; ++it) {
            keyed = fillKey(*it, g.offset);
            allEqual = allEqual && it->key == first->key && it->len == first->len;
        }
        if (!keyed) {
            // The members share their folded text up to the offset; the plain compare
            // skips that prefix quickly.
            std::stable_sort(first, last, byText);
            continue;
        }
        if (!allEqual)
            std::stable_sort(first, last, byKey);
        // Runs of equal full chunks go on with the next chunk; a shorter chunk means the
        // texts ended there and are equal.
        for (auto run = first; run != last;) {
            auto next = run + 1;
            while (next != last && next->key == run->key && next->len == run->len)
                ++next;
            if (run->len == kChunk && next - run > 1)
                todo.push_back({size_t(run - work.begin()), size_t(next - work.begin()), g.offset + kChunk});
            run = next;
        }
    }

    std::vector<qsizetype> order(work.size());
    for (size_t i = 0; i < work.size(); ++i)
        order[i] = work[i].pos;
    return order;
}

} // namespace Collation
