#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Lines of text held once: their UTF-8 bytes one after another in one buffer, each line
// found by its offsets, no line end kept. Filled by appending, then only read: copies
// share the buffer, so whoever keeps a copy keeps the text as it was.
class TextLines
{
public:
    TextLines() = default;
    static TextLines fromStringList(const QStringList& lines);

    qsizetype size() const { return m_starts.size() - 1; }
    bool isEmpty() const { return size() == 0; }
    QByteArrayView utf8(qsizetype i) const
    {
        const qsizetype from = m_starts.at(i);
        return QByteArrayView(m_bytes.constData() + from, m_starts.at(i + 1) - from);
    }
    // The line decoded, for what is shown or written.
    QString at(qsizetype i) const { return QString::fromUtf8(utf8(i)); }
    QStringList toStringList() const;
    qsizetype byteSize() const { return m_bytes.size(); }

    // The bytes must be valid UTF-8: every reader of the buffer relies on it.
    void append(QByteArrayView utf8Line);
    void append(QStringView line) { append(QByteArrayView(line.toUtf8())); }
    void reserve(qsizetype lines, qsizetype bytes);
    // Gives back what reserve() took beyond the text.
    void squeeze();

private:
    QByteArray m_bytes;
    QList<qsizetype> m_starts{0};
};
