#include "platform/TextReader.h"

#include "platform/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace
{

constexpr qint64 kChunk = 1 << 20;

enum class Decode { StrictUtf8, LenientUtf8, Windows1252 };

// Splits the bytes into lines before decoding: CR and LF are single bytes in both
// encodings and never part of another character, so each line decodes on its own.
class LineSplitter
{
public:
    LineSplitter(Decode decode, TextReader::Keep keep, QStringList& out) : m_decode(decode), m_keep(keep), m_out(out) {}

    // False when a line is not valid UTF-8 under StrictUtf8.
    bool feed(QByteArrayView bytes)
    {
        const char* p = bytes.data();
        const qsizetype n = bytes.size();
        qsizetype pos = 0;
        if (m_pendingCR && n > 0) {
            m_pendingCR = false;
            if (p[0] == '\n')
                pos = 1;
        }
        // The next CR and the next LF, each searched again only once passed.
        const char* cr = nullptr;
        const char* lf = nullptr;
        bool crDone = false, lfDone = false;
        while (pos < n) {
            const char* from = p + pos;
            if (!crDone && (!cr || cr < from)) {
                cr = static_cast<const char*>(memchr(from, '\r', size_t(n - pos)));
                crDone = !cr;
            }
            if (!lfDone && (!lf || lf < from)) {
                lf = static_cast<const char*>(memchr(from, '\n', size_t(n - pos)));
                lfDone = !lf;
            }
            const char* end = crDone ? (lfDone ? nullptr : lf) : (lfDone ? cr : std::min(cr, lf));
            if (!end) {
                m_carry.append(from, n - pos);
                break;
            }
            qsizetype e = end - p;
            bool good;
            if (m_carry.isEmpty()) {
                good = push(QByteArrayView(from, e - pos));
            } else {
                m_carry.append(from, e - pos);
                good = push(m_carry);
                m_carry.clear();
            }
            if (!good)
                return false;
            if (*end == '\r') {
                if (e + 1 < n) {
                    if (p[e + 1] == '\n')
                        ++e;
                } else {
                    m_pendingCR = true;
                }
            }
            pos = e + 1;
        }
        return true;
    }

    // The line (from 1, blank lines counted) that StrictUtf8 refused, or the first line
    // LenientUtf8 had to repair; 0 when none.
    qsizetype firstInvalidLine() const { return m_invalidLine; }

    bool finish()
    {
        if (m_carry.isEmpty())
            return true;
        const bool good = push(m_carry);
        m_carry.clear();
        return good;
    }

private:
    bool push(QByteArrayView bytes)
    {
        ++m_lineNo;
        if (m_keep == TextReader::Keep::NonBlankLines) {
            bool blank = true;
            for (char c : bytes) {
                if (c != ' ') {
                    blank = false;
                    break;
                }
            }
            if (blank)
                return true;
        }
        switch (m_decode) {
        case Decode::StrictUtf8:
            if (!bytes.isValidUtf8()) {
                m_invalidLine = m_lineNo;
                return false;
            }
            m_out.append(QString::fromUtf8(bytes));
            break;
        case Decode::LenientUtf8:
            if (m_invalidLine == 0 && !bytes.isValidUtf8())
                m_invalidLine = m_lineNo;
            m_out.append(QString::fromUtf8(bytes));
            break;
        case Decode::Windows1252:
            m_out.append(TextCodec::decodeWindows1252(bytes));
            break;
        }
        return true;
    }

    Decode m_decode;
    TextReader::Keep m_keep;
    QStringList& m_out;
    QByteArray m_carry;
    bool m_pendingCR = false;
    qsizetype m_lineNo = 0;
    qsizetype m_invalidLine = 0;
};

// One pass over the device. Returns false when the text is not valid UTF-8 and
// StrictUtf8 was asked for (nothing useful is then in result).
bool readPass(QIODevice& device, Decode decode, qint64 skip, TextReader::Keep keep, TextReader::Result& result)
{
    LineSplitter splitter(decode, keep, result.lines);
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = device.read(chunk.data(), kChunk);
        if (got < 0) {
            result.ok = false;
            result.error = device.errorString();
            result.firstInvalidUtf8Line = splitter.firstInvalidLine();
            return true; // keep the complete lines read so far
        }
        if (got == 0)
            break;
        const qint64 from = std::min(skip, got);
        skip -= from;
        if (!splitter.feed(QByteArrayView(chunk.constData() + from, got - from))) {
            result.firstInvalidUtf8Line = splitter.firstInvalidLine();
            return false;
        }
    }
    // A line cut off by the end of the file still counts, and must decode too.
    const bool good = splitter.finish();
    result.firstInvalidUtf8Line = splitter.firstInvalidLine();
    return good;
}

} // namespace

namespace TextReader
{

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
    // A marked file stays UTF-8; bad sequences become replacement characters.
    if (readPass(device, bom ? Decode::LenientUtf8 : Decode::StrictUtf8, bom ? 3 : 0, keep, result))
        return result;
    const qsizetype invalidLine = result.firstInvalidUtf8Line;
    result = Result();
    result.firstInvalidUtf8Line = invalidLine;
    if (!device.isSequential() && device.seek(startPos)) {
        readPass(device, Decode::Windows1252, 0, keep, result);
        result.windows1252 = true;
        result.firstInvalidUtf8Line = invalidLine;
        return result;
    }
    result.ok = false;
    result.error = QStringLiteral("The text is not valid UTF-8 and the file cannot be read again.");
    return result;
}

Result readFile(const QString& path, Keep keep)
{
    Result result;
    result.opened = false;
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
