#include "platform/TextReader.h"

#include "platform/RegularFile.h"

#include "platform/TextCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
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
    LineSplitter(const TextReader::Options& options, TextReader::Result& result)
        : m_keep(options.keep), m_maxLines(options.maxLines), m_maxLineBytes(options.maxLineBytes), m_result(result)
    {
    }

    // False once a limit is passed (the result says which): the read stops there.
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
                // A line is refused as soon as it is too long, not once it is all held.
                if (!fits(m_carry.size() + (n - pos)))
                    return false;
                m_carry.append(from, n - pos);
                break;
            }
            qsizetype e = end - p;
            if (!fits(m_carry.size() + (e - pos)))
                return false;
            if (m_carry.isEmpty()) {
                push(QByteArrayView(from, e - pos));
            } else {
                m_carry.append(from, e - pos);
                push(m_carry);
                m_carry.clear();
            }
            if (m_result.tooManyLines)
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

    bool finish()
    {
        if (m_carry.isEmpty())
            return true;
        push(m_carry);
        m_carry.clear();
        return !m_result.tooManyLines;
    }

private:
    bool fits(qint64 lineBytes)
    {
        if (lineBytes <= m_maxLineBytes)
            return true;
        m_result.tooLongLine = m_lineNo + 1;
        return false;
    }

    void push(QByteArrayView bytes)
    {
        ++m_lineNo;
        if (!bytes.isEmpty() && bytes.front() == '\xEF' && bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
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
        if (m_result.lines.size() >= m_maxLines) {
            m_result.tooManyLines = true;
            return;
        }
        // Per line: one line from an old editor must not turn the rest of a UTF-8 file into
        // mojibake.
        if (TextCodec::isAscii(bytes) || bytes.isValidUtf8()) {
            m_result.lines.append(bytes);
            return;
        }
        m_result.lines.appendWindows1252(bytes);
        if (m_result.windows1252Lines++ == 0)
            m_result.firstWindows1252Line = m_lineNo;
    }

    TextReader::Keep m_keep;
    qint64 m_maxLines;
    qint64 m_maxLineBytes;
    TextReader::Result& m_result;
    qsizetype m_lineNo = 0;
    QByteArray m_carry;
    bool m_pendingCR = false;
};

// Reads the device to its end. UTF-16 (after a byte-order mark) is turned into UTF-8 on
// the way, so the same splitter handles both.
void readAll(QIODevice& device, std::optional<QStringDecoder> utf16, const TextReader::Options& options,
             TextReader::Result& result)
{
    LineSplitter splitter(options, result);
    QByteArray chunk(TextReader::kChunkBytes, Qt::Uninitialized);
    // The decoder hands out the two halves of a surrogate pair split by a chunk border
    // separately: the first half waits for the next chunk.
    QString pendingHalf;
    // Half of what is free when the read starts: the caller's own structures and the
    // windows' need the rest.
    const qint64 budget = TextReader::availableMemory() / 2;
    const qint64 perLine = qint64(sizeof(qsizetype)) + options.bytesPerLine;
    qint64 bytesRead = 0;
    for (;;) {
        const qint64 got = device.read(chunk.data(), TextReader::kChunkBytes);
        if (got < 0) {
            result.ok = false;
            result.error = device.errorString();
            return; // keep the complete lines read so far
        }
        if (got == 0)
            break;
        bytesRead += got;
        const QByteArrayView bytes(chunk.constData(), got);
        bool fits = true;
        if (!utf16) {
            fits = splitter.feed(bytes);
        } else {
            QString text = pendingHalf + utf16->decode(bytes);
            pendingHalf.clear();
            if (!text.isEmpty() && text.back().isHighSurrogate()) {
                pendingHalf = text.back();
                text.chop(1);
            }
            fits = splitter.feed(text.toUtf8());
        }
        if (!fits)
            return;
        if (result.lines.byteSize() + result.lines.size() * perLine > budget) {
            result.tooLarge = true;
            return;
        }
        if (options.progress && !options.progress(bytesRead)) {
            result.cancelled = true;
            return;
        }
    }
    if (!pendingHalf.isEmpty() && !splitter.feed(pendingHalf.toUtf8()))
        return;
    // A line cut off by the end of the file still counts.
    splitter.finish();
}

} // namespace

namespace TextReader
{

qint64 availableMemory()
{
    qint64 available = std::numeric_limits<qint64>::max();
    bool known = false;
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : meminfo.readAll().split('\n')) {
            if (line.startsWith("MemAvailable:")) {
                bool ok = false;
                const qint64 kb = line.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
                if (ok) {
                    available = kb * 1024;
                    known = true;
                }
            }
        }
    }
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (!known) {
        const long pages = sysconf(_SC_AVPHYS_PAGES);
        if (pages > 0 && pageSize > 0)
            available = qint64(pages) * pageSize;
    }
    // Under an address-space limit (ulimit -v) an allocation fails long before the machine
    // runs out: what the limit leaves beyond what the process has mapped already.
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        qint64 mapped = 0;
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (statm.open(QIODevice::ReadOnly) && pageSize > 0)
            mapped = statm.readAll().split(' ').value(0).toLongLong() * pageSize;
        available = std::min(available, std::max<qint64>(0, qint64(limit.rlim_cur) - mapped));
    }
    return available;
}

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
        return QCoreApplication::translate("TextReader", "it looks like an SQLite database");
    // Text has no NUL bytes; UTF-16 without its mark is refused rather than guessed.
    if (firstBlock.contains('\0'))
        return QCoreApplication::translate("TextReader", "it contains binary data");
    return {};
}

Result read(QIODevice& device, Keep keep)
{
    Options options;
    options.keep = keep;
    return read(device, options);
}

Result read(QIODevice& device, const Options& options)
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
    readAll(device, std::move(utf16), options, result);
    if (result.tooLarge || result.cancelled || result.tooManyLines || result.tooLongLine > 0) {
        result.ok = false;
        result.opened = false;
        result.lines = {};
        if (result.tooLarge)
            result.error = QCoreApplication::translate("TextReader", "There is not enough memory for it.");
        else if (result.cancelled)
            result.error = QCoreApplication::translate("TextReader", "Cancelled.");
        else if (result.tooManyLines)
            result.error =
                QCoreApplication::translate("TextReader", "It has more than %1 lines, the most a file may have.")
                    .arg(options.maxLines);
        else
            result.error =
                QCoreApplication::translate("TextReader", "Line %1 is longer than %2 bytes, the most a line may hold.")
                    .arg(result.tooLongLine)
                    .arg(options.maxLineBytes);
        return result;
    }
    result.lines.squeeze();
    return result;
}

Result readFile(const QString& path, Keep keep)
{
    Options options;
    options.keep = keep;
    return readFile(path, options);
}

Result readFile(const QString& path, const Options& options)
{
    if (path.isEmpty()) {
        Result result;
        result.opened = false;
        result.ok = false;
        result.error = QCoreApplication::translate("TextReader", "No file name was given.");
        return result;
    }
    return readFile(QFile::encodeName(path), options);
}

Result readFile(const QByteArray& nativePath, const Options& options)
{
    Result result;
    result.opened = false;
    result.ok = false;
    if (nativePath.isEmpty()) {
        result.error = QCoreApplication::translate("TextReader", "No file name was given.");
        return result;
    }
    QFile file;
    int error = 0;
    switch (RegularFile::open(nativePath, file, &error)) {
    case RegularFile::Opened::OpenFailed:
        result.error = QString::fromLocal8Bit(std::strerror(error));
        return result;
    case RegularFile::Opened::NotRegular:
        result.error = QCoreApplication::translate("TextReader", "Not a regular file.");
        return result;
    case RegularFile::Opened::Ok:
        break;
    }
    // The text is held once as UTF-8 (about the file's size, three halves of it for UTF-16
    // turned into UTF-8), with its line offsets: refuse before reading what could never be held.
    if (file.size() > availableMemory() / 2) {
        result.tooLarge = true;
        result.error = QCoreApplication::translate("TextReader", "There is not enough memory for it.");
        return result;
    }
    return read(file, options);
}

} // namespace TextReader
