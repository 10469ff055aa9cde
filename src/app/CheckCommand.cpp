#include "app/CheckCommand.h"

#include "databank/DatabankCheck.h"
#include "platform/PictureFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <new>

namespace CheckCommand
{

namespace
{

// Findings are written in blocks: a million of them is a million lines.
constexpr qsizetype kFlushAt = 1 << 20;

// The report's output: a write that fails, or writes less than it was given, is kept with
// its reason, and nothing more is written after it.
class Output
{
public:
    explicit Output(std::FILE* to) : m_to(to) { m_buffer.reserve(kFlushAt + 4096); }

    QByteArray& buffer() { return m_buffer; }
    void flushIfFull()
    {
        if (m_buffer.size() >= kFlushAt)
            flush();
    }
    void flush()
    {
        if (m_failed == 0 && !m_buffer.isEmpty()) {
            errno = 0;
            const size_t wrote = std::fwrite(m_buffer.constData(), 1, size_t(m_buffer.size()), m_to);
            if (wrote != size_t(m_buffer.size()))
                m_failed = errno ? errno : EIO;
        }
        m_buffer.resize(0); // keeps its room for the next block
        if (m_failed == 0 && std::fflush(m_to) != 0)
            m_failed = errno ? errno : EIO;
    }
    // 0 when everything was written; otherwise the error number of the first failure.
    int failure() const { return m_failed; }

private:
    std::FILE* m_to;
    QByteArray m_buffer;
    int m_failed = 0;
};

void say(std::FILE* err, const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), err);
    std::fflush(err);
}

} // namespace

QByteArray shownName(const QByteArray& nativeName)
{
    QByteArray out;
    out.reserve(nativeName.size());
    for (const char c : nativeName) {
        const auto byte = uchar(c);
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(byte));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out;
}

int run(const QByteArrayList& files, std::FILE* out, std::FILE* err)
{
    int status = 0;
    Output output(out);
    for (const QByteArray& file : files) {
        const QByteArray shown = shownName(file);
        // Each finding's line goes straight into the block as UTF-8, with no string made for it.
        const auto write = [&](const DatabankCheck::Finding& finding) {
            if (output.failure() != 0)
                return;
            QByteArray& buffer = output.buffer();
            char number[24];
            const qsizetype digits = std::to_chars(number, number + sizeof number, finding.line).ptr - number;
            // The words editors look for, in every language.
            constexpr QByteArrayView warning(": warning: ");
            const qsizetype at = buffer.size();
            buffer.resize(at + shown.size() + 1 + digits + warning.size());
            char* to = buffer.data() + at;
            to = std::copy(shown.cbegin(), shown.cend(), to);
            *to++ = ':';
            to = std::copy(number, number + digits, to);
            std::copy(warning.begin(), warning.end(), to);
            finding.appendMessageUtf8(buffer);
            buffer.append('\n');
            output.flushIfFull();
        };
        // The pictures are looked for where the program would look after loading this file.
        const QStringList folders = PictureFolders::search(QFileInfo(QFile::decodeName(file)).absolutePath());
        DatabankCheck::Report report;
        try {
            // Stops early once the output has failed: nothing more can be told.
            report = DatabankCheck::checkFile(
                file, folders, write, [&](DatabankCheck::Stage, qint64, qint64) { return output.failure() == 0; });
        } catch (const std::bad_alloc&) {
            report.readable = false;
            report.error = QCoreApplication::translate("CheckCommand", "there is not enough memory to check it");
        }
        if (output.failure() != 0)
            break;
        if (!report.readable) {
            output.flush();
            const QString reason = report.error.endsWith(u'.') ? report.error.chopped(1) : report.error;
            // The name byte for byte, as in the findings.
            say(err, shown + ": " +
                         QCoreApplication::translate("CheckCommand", "cannot be read: %1").arg(reason).toLocal8Bit() +
                         '\n');
            status = 2;
            continue;
        }
        output.buffer() += shown + ": " + report.counts().toUtf8() + '\n';
        if (report.findingCount > 0)
            status = std::max(status, 1);
    }
    output.flush();
    if (const int failure = output.failure()) {
        say(err, QCoreApplication::translate("CheckCommand", "tandemix: the report could not be written whole: %1\n")
                     .arg(QString::fromLocal8Bit(std::strerror(failure)))
                     .toLocal8Bit());
        return 2;
    }
    return status;
}

} // namespace CheckCommand
