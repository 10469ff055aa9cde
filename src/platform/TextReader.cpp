#include "platform/TextReader.h"

#include "platform/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstring>
#include <limits>
#include <optional>
#include <unistd.h>

namespace
{

// What is looked at to tell text from other files.
constexpr qint64 kFirstBlock = 4096;

// Splits the bytes into lines before decoding: CR and LF are single bytes in both
// encodings and never part of another character, so each line decodes on its own.
class LineSplitter
{
public:
    LineSplitter(TextReader::Keep keep, TextReader::Result& result) : m_keep(keep), m_result(result) {}

    void feed(QByteArrayView bytes)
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
            if (m_carry.isEmpty()) {
                push(QByteArrayView(from, e - pos));
            } else {
                m_carry.append(from, e - pos);
                push(m_carry);
                m_carry.clear();
            }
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
    }

    void finish()
    {
        if (m_carry.isEmpty())
            return;
        push(m_carry);
        m_carry.clear();
    }

private:
    void push(QByteArrayView bytes)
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
                return;
        }
        // Per line: one line from an old editor must not turn the rest of a UTF-8 file into
        // mojibake.
        if (bytes.isValidUtf8()) {
            m_result.lines.append(bytes);
            return;
        }
        m_result.lines.append(QStringView(TextCodec::decodeWindows1252(bytes)));
        if (m_result.windows1252Lines++ == 0)
            m_result.firstWindows1252Line = m_lineNo;
    }

    TextReader::Keep m_keep;
    TextReader::Result& m_result;
    qsizetype m_lineNo = 0;
    QByteArray m_carry;
    bool m_pendingCR = false;
};

// Reads the device to its end. UTF-16 (after a byte-order mark) is turned into UTF-8 on
// the way, so the same splitter handles both.
void readAll(QIODevice& device, std::optional<QStringDecoder> utf16, TextReader::Keep keep, TextReader::Result& result)
{
    LineSplitter splitter(keep, result);
    QByteArray chunk(TextReader::kChunkBytes, Qt::Uninitialized);
    // The decoder hands out the two halves of a surrogate pair split by a chunk border
    // separately: the first half waits for the next chunk.
    QString pendingHalf;
    for (;;) {
        const qint64 got = device.read(chunk.data(), TextReader::kChunkBytes);
        if (got < 0) {
            result.ok = false;
            result.error = device.errorString();
            return; // keep the complete lines read so far
        }
        if (got == 0)
            break;
        const QByteArrayView bytes(chunk.constData(), got);
        if (!utf16) {
            splitter.feed(bytes);
            continue;
        }
        QString text = pendingHalf + utf16->decode(bytes);
        pendingHalf.clear();
        if (!text.isEmpty() && text.back().isHighSurrogate()) {
            pendingHalf = text.back();
            text.chop(1);
        }
        splitter.feed(text.toUtf8());
    }
    if (!pendingHalf.isEmpty())
        splitter.feed(pendingHalf.toUtf8());
    // A line cut off by the end of the file still counts.
    splitter.finish();
}

// Bytes free for a file's text: what the kernel calls available, page cache included.
qint64 availableMemory()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : meminfo.readAll().split('\n')) {
            if (line.startsWith("MemAvailable:")) {
                bool ok = false;
                const qint64 kb = line.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
                if (ok)
                    return kb * 1024;
            }
        }
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : std::numeric_limits<qint64>::max();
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

QString notTextReason(QByteArrayView firstBlock)
{
    if (firstBlock.startsWith("\xFF\xFE") || firstBlock.startsWith("\xFE\xFF"))
        return {};
    if (firstBlock.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return QStringLiteral("it looks like an SQLite database");
    // Text has no NUL bytes; UTF-16 without its mark is refused rather than guessed.
    if (firstBlock.contains('\0'))
        return QStringLiteral("it contains binary data");
    return {};
}

Result read(QIODevice& device, Keep keep)
{
    Result result;
    const QByteArray head = device.peek(kFirstBlock);
    result.notText = notTextReason(head);
    if (!result.notText.isEmpty()) {
        result.ok = false;
        result.opened = false;
        result.error = result.notText;
        return result;
    }
    std::optional<QStringDecoder> utf16;
    if (head.startsWith("\xFF\xFE"))
        utf16.emplace(QStringDecoder::Utf16LE);
    else if (head.startsWith("\xFE\xFF"))
        utf16.emplace(QStringDecoder::Utf16BE);
    const qint64 mark = utf16 ? 2 : head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (device.read(mark).size() != mark) {
        result.ok = false;
        result.error = device.errorString();
        return result;
    }
    // The text is held once, as UTF-8 without line ends: about the file's size.
    if (!device.isSequential() && device.size() > 0)
        result.lines.reserve(device.size() / 64, device.size());
    readAll(device, std::move(utf16), keep, result);
    result.lines.squeeze();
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
    // The text is held once as UTF-8 (about the file's size, three halves of it for UTF-16
    // turned into UTF-8), with its line offsets: refuse before reading what could never be held.
    if (info.size() > availableMemory() / 2) {
        result.ok = false;
        result.error = QStringLiteral("The file is too large to load.");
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
