#pragma once

#include <QByteArray>
#include <QString>
#include <cstring>

// Windows-1252 by table: Debian's Qt has no codec of that name through QStringConverter.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to
// the C1 control of the same value and encode back to it, so every byte round-trips.
namespace TextCodec
{

QString decodeWindows1252(QByteArrayView bytes);
// The same bytes as UTF-8, appended to `out` without a string in between.
void appendWindows1252AsUtf8(QByteArrayView bytes, QByteArray& out);
// True when every character of the text has a Windows-1252 byte.
bool fitsWindows1252(QStringView text);
// Characters without a byte become '?'; callers check fitsWindows1252 first.
QByteArray encodeWindows1252(QStringView text);

enum class Encoding { Windows1252, Utf8WithBom };

// Whether the bytes are plain ASCII, read eight at a time: such text is valid UTF-8 and
// the same in Windows-1252, and needs no closer look.
inline bool isAscii(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    quint64 high = 0;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, 8);
        high |= word;
    }
    for (; i < n; ++i)
        high |= uchar(p[i]);
    return (high & 0x8080808080808080u) == 0;
}

} // namespace TextCodec
