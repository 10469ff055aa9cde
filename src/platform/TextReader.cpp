#include "platform/TextReader.h"

#include "platform/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

constexpr qint64 kChunk = 1 << 20;

// Splits decoded text into lines across chunk borders.
class LineSplitter {
public:
    explicit LineSplitter(TextReader::Keep keep, QStringList& out) : m_keep(keep), m_out(out) {}

    void feed(QStringView text)
    {
        const QChar* p = text.data();
        const qsizetype n = text.size();
        qsizetype start = 0;
        qsizetype i = 0;
        if (m_pendingCR && n > 0) {
            m_pendingCR = false;
            if (p[0] == u'\n')
                start = i = 1;
        }
        for (; i < n; ++i) {
            const char16_t c = p[i].unicode();
            if (c != u'\r' && c != u'\n')
                continue;
            push(text.sliced(start, i - start));
            if (c == u'\r') {
                if (i + 1 < n) {
                    if (p[i + 1] == u'\n')
                        ++i;
                } else {
                    m_pendingCR = true;
                }
            }
            start = i + 1;
        }
        if (start < n)
            m_carry.append(text.sliced(start));
    }

    void finish()
    {
        if (!m_carry.isEmpty())
            push({});
    }

private:
    void push(QStringView piece)
    {
        QString line;
        if (m_carry.isEmpty()) {
            line = piece.toString();
        } else {
            m_carry.append(piece);
            line = std::move(m_carry);
            m_carry = QString();
        }
        if (m_keep == TextReader::Keep::NonBlankLines && TextReader::isBlank(line))
            return;
        m_out.append(std::move(line));
    }

    TextReader::Keep m_keep;
    QStringList& m_out;
    QString m_carry;
    bool m_pendingCR = false;
};

// One pass over the device. Returns false when the text is not valid UTF-8 and
// utf8 was asked for (nothing useful is then in result).
bool readPass(QIODevice& device, bool utf8, TextReader::Keep keep, TextReader::Result& result)
{
    QStringDecoder decoder(QStringDecoder::Utf8); // skips a leading byte-order mark
    LineSplitter splitter(keep, result.lines);
    QByteArray chunk;
    for (;;) {
        chunk.resize(kChunk);
        const qint64 got = device.read(chunk.data(), kChunk);
        if (got < 0) {
            result.ok = false;
            result.error = device.errorString();
            return true; // keep the complete lines read so far
        }
        if (got == 0)
            break;
        chunk.truncate(got);
        if (utf8) {
            const QString text = decoder.decode(chunk);
            if (decoder.hasError())
                return false;
            splitter.feed(text);
        } else {
            splitter.feed(TextCodec::decodeWindows1252(chunk));
        }
    }
    if (utf8) {
        // A sequence cut off by the end of the file is an error too.
        const QString rest = decoder.decode(QByteArray());
        if (decoder.hasError())
            return false;
        splitter.feed(rest);
    }
    splitter.finish();
    return true;
}

} // namespace

namespace TextReader {

bool isBlank(QStringView line)
{
    for (QChar c : line)
        if (c != u' ')
            return false;
    return true;
}

Result read(QIODevice& device, Keep keep)
{
    Result result;
    const QByteArray head = device.peek(3);
    const bool bom = head.startsWith("\xEF\xBB\xBF");
    const qint64 startPos = device.pos();
    if (readPass(device, true, keep, result))
        return result;
    if (bom) {
        // A marked file stays UTF-8; bad sequences become replacement characters.
        result = Result();
        device.seek(startPos);
        QStringDecoder decoder(QStringDecoder::Utf8);
        LineSplitter splitter(keep, result.lines);
        const QByteArray all = device.readAll();
        splitter.feed(QString(decoder.decode(all)));
        splitter.finish();
        return result;
    }
    result = Result();
    if (!device.isSequential() && device.seek(startPos)) {
        readPass(device, false, keep, result);
        return result;
    }
    result.ok = false;
    result.error = QStringLiteral("The text is not valid UTF-8 and the file cannot be read again.");
    return result;
}

Result readFile(const QString& path, Keep keep)
{
    Result result;
    const QFileInfo info(path);
    if (path.isEmpty()) {
        result.ok = false;
        result.error = QStringLiteral("No file name was given.");
        return result;
    }
    if (info.isDir() || (info.exists() && !info.isFile())) {
        result.ok = false;
        result.error = QStringLiteral("Not a regular file.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.ok = false;
        result.error = file.errorString();
        return result;
    }
    return read(file, keep);
}

} // namespace TextReader
