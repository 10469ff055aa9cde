/*
 * Splits a databank line's bytes at its "|" bars and hands out the fields as views into those same
 * bytes, so the bytes must outlive the object. Static tests sort a line into header, comment,
 * blank or character. The constructor records where the first four bars stand and counts every
 * bar, and field() and genderLetter() read only those positions.
 */
#include "databank/DatabankLine.h"

#include <cstring>

DatabankLine::DatabankLine(QByteArrayView utf8) : m_line(utf8)
{
    const qsizetype n = utf8.size();
    // An absent bar stands at the line's end, so the last field present runs to the end.
    for (qsizetype& bar : m_bar)
        bar = n;
    const char* const p = utf8.data();
    // Bars are few and the bio between them long: memchr finds them a word at a time.
    for (const char* at = n > 0 ? static_cast<const char*>(memchr(p, kBar, size_t(n))) : nullptr; at;
         at = static_cast<const char*>(memchr(at + 1, kBar, size_t(p + n - at - 1)))) {
        // For "a|b|c" (n 5) this gives m_bar {1, 3, 5, 5} and m_bars 2.
        if (m_bars < 4)
            m_bar[m_bars] = at - p;
        ++m_bars;
    }
}

bool DatabankLine::isBlank(QByteArrayView line)
{
    // Only spaces count, so an empty line is blank and a line holding a tab is not.
    for (char c : line)
        if (c != ' ')
            return false;
    return true;
}

DatabankLine::Kind DatabankLine::kindOf(QByteArrayView line)
{
    if (isHeader(line))
        return Kind::Header;
    if (isComment(line))
        return Kind::Comment;
    // Header and comment are tested first, so this test only decides between blank and character.
    return isBlank(line) ? Kind::Blank : Kind::Character;
}

qsizetype DatabankLine::nameEnd(QByteArrayView line)
{
    const qsizetype bar = line.indexOf(kBar);
    return bar < 0 ? line.size() : bar;
}

QStringView DatabankLine::nameOf(QStringView line)
{
    const qsizetype bar = line.indexOf(QLatin1Char(kBar));
    return bar < 0 ? line : line.first(bar);
}

char DatabankLine::filterLetter(QByteArrayView line)
{
    if (line.isEmpty())
        return 0;
    const char last = line.back();
    // A lower-case ASCII letter is raised ('f' gives 'F'); any other last byte is returned as it
    // is.
    return last >= 'a' && last <= 'z' ? char(last - 32) : last;
}

qsizetype DatabankLine::fieldStart(int index) const
{
    // A field exists only up to the count of bars: with two bars fields 0 to 2 exist, and field 3
    // gives -1.
    if (index < 0 || index > 3 || index > m_bars)
        return -1;
    return index == 0 ? 0 : m_bar[index - 1] + 1;
}

QByteArrayView DatabankLine::field(int index) const
{
    const qsizetype start = fieldStart(index);
    if (start < 0)
        return {};
    return m_line.sliced(start, m_bar[index] - start);
}

QByteArrayView DatabankLine::genderLetter() const
{
    const QByteArrayView gender = field(3);
    qsizetype end = gender.size();
    // Trailing spaces are dropped, so "F  " gives "F", and a field of spaces gives an empty view.
    while (end > 0 && gender[end - 1] == ' ')
        --end;
    if (end == 0)
        return {};
    // Back to the first byte of the last character: continuation bytes are 10xxxxxx.
    qsizetype start = end - 1;
    while (start > 0 && (uchar(gender[start]) & 0xC0) == 0x80)
        --start;
    return gender.sliced(start, end - start);
}
