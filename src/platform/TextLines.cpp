/*
 * Builds and reads the offset lists behind TextLines: endLine appends each line's end to m_starts
 * while the text fits 32-bit offsets, and appendWide moves them all to m_wide the first time it
 * does not.
 */
#include "platform/TextLines.h"

#include "platform/TextCodec.h"

TextLines TextLines::fromStringList(const QStringList& lines)
{
    TextLines out;
    for (const QString& line : lines)
        out.append(QStringView(line));
    return out;
}

QStringList TextLines::toStringList() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}

void TextLines::appendWindows1252(QByteArrayView line)
{
    TextCodec::appendWindows1252AsUtf8(line, m_bytes);
    endLine();
}

void TextLines::appendWide()
{
    // Done once: the narrow offsets are copied and m_starts is emptied, so size() and utf8() read
    // m_wide from here on.
    if (m_wide.isEmpty()) {
        m_wide.reserve(m_starts.capacity() + 1);
        for (const quint32 start : std::as_const(m_starts))
            m_wide.append(qsizetype(start));
        m_starts = {};
    }
    m_wide.append(m_bytes.size());
}

void TextLines::reserve(qsizetype lines, qsizetype bytes)
{
    if (m_wide.isEmpty())
        m_starts.reserve(lines + 1);
    else
        m_wide.reserve(lines + 1);
    m_bytes.reserve(bytes);
}

void TextLines::squeeze()
{
    m_bytes.squeeze();
    m_starts.squeeze();
    m_wide.squeeze();
}
