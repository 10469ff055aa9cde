#include "platform/TextLines.h"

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

void TextLines::append(QByteArrayView utf8Line)
{
    m_bytes.append(utf8Line);
    m_starts.append(m_bytes.size());
}

void TextLines::reserve(qsizetype lines, qsizetype bytes)
{
    m_starts.reserve(lines + 1);
    m_bytes.reserve(bytes);
}

void TextLines::squeeze()
{
    m_bytes.squeeze();
    m_starts.squeeze();
}
