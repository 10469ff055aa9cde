#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Lines of text held once: their UTF-8 bytes one after another in one buffer, each line
// found by its offsets, no line end kept. Filled by appending, then only read: copies
// share the buffer, so whoever keeps a copy keeps the text as it was.
//
// A line costs its bytes and one offset: four bytes while the text stays under 4 GiB, eight
// after (the offsets are widened once, when the text grows past it).
class TextLines
{
public:
    TextLines() = default;
    static TextLines fromStringList(const QStringList& lines);

    qsizetype size() const { return (m_wide.isEmpty() ? m_starts.size() : m_wide.size()) - 1; }
    bool isEmpty() const { return size() == 0; }
    QByteArrayView utf8(qsizetype i) const
    {
        qsizetype from, to;
        if (m_wide.isEmpty()) {
            from = m_starts.at(i);
            to = m_starts.at(i + 1);
        } else {
            from = m_wide.at(i);
            to = m_wide.at(i + 1);
        }
        return QByteArrayView(m_bytes.constData() + from, to - from);
    }
    // The line decoded, for what is shown or written.
    QString at(qsizetype i) const { return QString::fromUtf8(utf8(i)); }
    QStringList toStringList() const;
    qsizetype byteSize() const { return m_bytes.size(); }

    // The bytes must be valid UTF-8: every reader of the buffer relies on it.
    void append(QByteArrayView utf8Line)
    {
        m_bytes.append(utf8Line);
        endLine();
    }
    void append(QStringView line) { append(QByteArrayView(line.toUtf8())); }
    // Windows-1252 bytes, turned into UTF-8 straight into the buffer.
    void appendWindows1252(QByteArrayView line);
    void reserve(qsizetype lines, qsizetype bytes);
    // Gives back what reserve() took beyond the text.
    void squeeze();

private:
    void endLine()
    {
        if (m_wide.isEmpty() && quint64(m_bytes.size()) <= kNarrowLimit)
            m_starts.append(quint32(m_bytes.size()));
        else
            appendWide();
    }
    void appendWide();

    static constexpr quint64 kNarrowLimit = 0xFFFFFFFFu;
    QByteArray m_bytes;
    QList<quint32> m_starts{0};
    QList<qsizetype> m_wide; // used instead of m_starts once the text is past 4 GiB
};
