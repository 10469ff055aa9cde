/*
 * Converts between Windows-1252 bytes and Qt strings or UTF-8 through one table, kHigh, for the
 * bytes 0x80 to 0x9F; every other byte stands for the code point of the same value. Decoding and
 * the UTF-8 append index the table, while encoding searches it through byteFor.
 */
#include "platform/TextCodec.h"

#include <cstring>

namespace
{

// 0x80..0x9F; the undefined bytes map to themselves.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Returns the byte for a UTF-16 unit, or -1 when there is none; units from 0x80 to 0x9F and above
// 0xFF are found only by searching the 32 table entries.
int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

namespace TextCodec
{

QString decodeWindows1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

void appendWindows1252AsUtf8(QByteArrayView bytes, QByteArray& out)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    const auto unicode = [](uchar b) -> char16_t { return (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : b; };
    // A line is mostly ASCII (a Name's accent, then the bio): runs of it are passed over, and
    // copied, eight bytes at a time.
    const auto asciiUpTo = [p, n](qsizetype i) {
        // Skips whole eight-byte words while none has a top bit set, then goes on byte by byte, so
        // it returns the index of the next byte at or above 0x80, or n.
        for (; i + 8 <= n; i += 8) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080u)
                break;
        }
        while (i < n && p[i] < 0x80)
            ++i;
        return i;
    };
    // Measured first, so the buffer grows once, to the size it needs.
    qsizetype size = n;
    // Each byte counts one, and each non-ASCII byte adds one more when its code point is below
    // 0x800 and two more otherwise; i + 1 steps past that byte.
    for (qsizetype i = asciiUpTo(0); i < n; i = asciiUpTo(i + 1))
        size += unicode(p[i]) >= 0x800 ? 2 : 1;
    const qsizetype at = out.size();
    out.resize(at + size);
    char* d = out.data() + at;
    for (qsizetype i = 0; i < n;) {
        const qsizetype end = asciiUpTo(i);
        std::memcpy(d, p + i, size_t(end - i));
        d += end - i;
        if (end == n)
            break;
        const char16_t u = unicode(p[end]);
        // Code points below 0x800 take two bytes, so byte 0xE9, code point 0xE9, is written as
        // 0xC3 0xA9; the table's code points at 0x800 and up take three.
        if (u < 0x800) {
            *d++ = char(0xC0 | (u >> 6));
            *d++ = char(0x80 | (u & 0x3F));
        } else {
            *d++ = char(0xE0 | (u >> 12));
            *d++ = char(0x80 | ((u >> 6) & 0x3F));
            *d++ = char(0x80 | (u & 0x3F));
        }
        i = end + 1;
    }
}

bool fitsWindows1252(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            continue;
        if (byteFor(u) < 0)
            return false;
    }
    return true;
}

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteFor(text[i].unicode());
        d[i] = char(b < 0 ? '?' : b);
    }
    return out;
}

} // namespace TextCodec
