#include "platform/Collation.h"

#include "platform/TextLines.h"

#include <QLocale>
#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>
#include <unicode/ucol.h>
#include <unicode/uiter.h>
#include <unicode/uset.h>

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

bool anyAsciiString(const USet* set)
{
    UErrorCode status = U_ZERO_ERROR;
    UChar buffer[64];
    const int32_t items = uset_getItemCount(set);
    for (int32_t i = 0; i < items; ++i) {
        UChar32 start = 0, end = 0;
        const int32_t len = uset_getItem(set, i, &start, &end, buffer, 64, &status);
        if (len == 0) {
            if (start < 0x80)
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

void Collator::buildAsciiTable()
{
    // Plain ASCII compares by a table of each character's place only when every ASCII
    // character is one collation element: no contraction or expansion takes part.
    UErrorCode status = U_ZERO_ERROR;
    USet* contractions = uset_openEmpty();
    USet* expansions = uset_openEmpty();
    ucol_getContractionsAndExpansions(m_collator, contractions, expansions, true, &status);
    const bool tailoredAscii = U_FAILURE(status) || anyAsciiString(contractions) || anyAsciiString(expansions);
    uset_close(contractions);
    uset_close(expansions);
    if (tailoredAscii)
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

int compareLines(QByteArrayView a, QByteArrayView b, const Collator& collator)
{
    const QByteArrayView na = nameOf(a), nb = nameOf(b);
    const int byName = collator.compare(na, nb);
    return byName != 0 ? byName : collator.compare(a.sliced(na.size()), b.sliced(nb.size()));
}

namespace
{

// Any collation: a sort key prefix per line, the whole comparison where prefixes tie.
// The line positions of sorted items, in their order.
template <typename Item> std::vector<qint32> positionsOf(const std::vector<Item>& items)
{
    std::vector<qint32> order(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        order[i] = items[i].pos;
    return order;
}

template <typename LineAt>
std::vector<qint32> sortByPrefix(qsizetype count, const LineAt& lineAt, const Collator& collator)
{
    struct Item {
        quint64 prefix;
        qint32 pos;
        bool ascii;
    };
    std::vector<Item> items(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const Collator::Prefix p = collator.prefix(nameOf(lineAt(i)));
        items[size_t(i)] = {p.value, qint32(i), p.ascii};
    }
    const auto less = [&](const Item& a, const Item& b) {
        if (a.ascii == b.ascii && a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return compareLines(lineAt(a.pos), lineAt(b.pos), collator) < 0;
    };
    std::stable_sort(items.begin(), items.end(), less);
    return positionsOf(items);
}

// Names of plain ASCII under a table collation: eight letter places of the Name at a time.
// Lines sharing a long start (a family name, a numbered series) would tie on any fixed
// prefix and each tie would walk both texts; instead a group that ties is keyed again on
// its next eight places, so every byte of a Name is read about once. Names that tie to
// their end are ordered by the rest of the line; line positions keep the order stable.
template <typename LineAt>
std::vector<qint32> sortAsciiNames(qsizetype count, const LineAt& lineAt, const Collator& collator)
{
    struct Item {
        quint64 key;
        qint32 pos;
        qint32 next; // byte of the Name after the places in key
    };
    const auto keyOf = [&](Item& item) {
        const QByteArrayView name = nameOf(lineAt(item.pos));
        item.key = collator.asciiKey(name, &item.next);
    };
    std::vector<Item> items(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        items[size_t(i)] = {0, qint32(i), 0};
        keyOf(items[size_t(i)]);
    }
    const auto byKey = [](const Item& a, const Item& b) { return a.key != b.key ? a.key < b.key : a.pos < b.pos; };
    const auto byRest = [&](const Item& a, const Item& b) {
        const QByteArrayView la = lineAt(a.pos), lb = lineAt(b.pos);
        const int c = collator.compare(la.sliced(nameOf(la).size()), lb.sliced(nameOf(lb).size()));
        return c != 0 ? c < 0 : a.pos < b.pos;
    };
    std::vector<std::pair<size_t, size_t>> ranges{{0, items.size()}};
    while (!ranges.empty()) {
        const auto [from, to] = ranges.back();
        ranges.pop_back();
        std::sort(items.begin() + qsizetype(from), items.begin() + qsizetype(to), byKey);
        for (size_t g = from; g < to;) {
            size_t end = g + 1;
            while (end < to && items[end].key == items[g].key)
                ++end;
            if (end - g > 1) {
                if ((items[g].key & 0xff) != 0) { // eight places taken: the Names may go on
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

template <typename LineAt>
std::vector<qint32> sortLines(qsizetype count, const LineAt& lineAt, const Collator& collator)
{
    bool asciiNames = collator.hasAsciiFastPath();
    for (qsizetype i = 0; asciiNames && i < count; ++i)
        asciiNames = isAscii(nameOf(lineAt(i)));
    return asciiNames ? sortAsciiNames(count, lineAt, collator) : sortByPrefix(count, lineAt, collator);
}

} // namespace

std::vector<qint32> sortedOrder(qsizetype count, const std::function<QByteArrayView(qsizetype)>& lineAt,
                                const Collator& collator)
{
    return sortLines(count, lineAt, collator);
}

std::vector<qint32> sortedOrder(const TextLines& text, std::vector<qint32> which, const Collator& collator)
{
    const std::vector<qint32> order = sortLines(
        qsizetype(which.size()), [&](qsizetype i) { return text.utf8(which[size_t(i)]); }, collator);
    std::vector<qint32> out(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        out[i] = which[size_t(order[i])];
    return out;
}

std::vector<qsizetype> sortedOrder(const QStringList& items, const Collator& collator)
{
    const TextLines text = TextLines::fromStringList(items);
    std::vector<qint32> all(size_t(items.size()));
    std::iota(all.begin(), all.end(), 0);
    const std::vector<qint32> order = sortedOrder(text, std::move(all), collator);
    return std::vector<qsizetype>(order.begin(), order.end());
}

} // namespace Collation
