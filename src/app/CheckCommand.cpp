#include "app/CheckCommand.h"

#include "databank/DatabankCheck.h"
#include "platform/PictureFolders.h"

#include <QFileInfo>
#include <QStringEncoder>

namespace CheckCommand
{

namespace
{

// Findings are written in blocks: a million of them is a million lines.
constexpr qsizetype kFlushAt = 1 << 20;

void write(std::FILE* to, QByteArray& buffer)
{
    std::fwrite(buffer.constData(), 1, size_t(buffer.size()), to);
    buffer.resize(0); // keeps its room for the next block
}

} // namespace

int run(const QStringList& files, std::FILE* out, std::FILE* err)
{
    int status = 0;
    QByteArray buffer;
    buffer.reserve(kFlushAt + 4096);
    for (const QString& file : files) {
        // The pictures are looked for where the program would look after loading this file.
        const QStringList folders = PictureFolders::search(QFileInfo(file).absolutePath());
        const DatabankCheck::Report report = DatabankCheck::checkFile(file, folders);
        if (!report.readable) {
            write(out, buffer);
            std::fflush(out);
            const QString reason = report.error.endsWith(u'.') ? report.error.chopped(1) : report.error;
            const QByteArray line = (file + QStringLiteral(": cannot be read: ") + reason + u'\n').toLocal8Bit();
            std::fwrite(line.constData(), 1, size_t(line.size()), err);
            std::fflush(err);
            status = 2;
            continue;
        }
        // One line string and one encoder for all findings, encoding straight into the block.
        QString line;
        QStringEncoder utf8(QStringEncoder::Utf8);
        for (const DatabankCheck::Finding& finding : report.findings) {
            line.resize(0);
            report.appendFindingLine(line, finding);
            line.append(u'\n');
            const qsizetype at = buffer.size();
            buffer.resize(at + utf8.requiredSpace(line.size()));
            char* end = utf8.appendToBuffer(buffer.data() + at, line);
            buffer.resize(end - buffer.constData());
            if (buffer.size() >= kFlushAt)
                write(out, buffer);
        }
        buffer += report.summary().toUtf8();
        buffer += '\n';
        if (!report.findings.empty())
            status = std::max(status, 1);
    }
    write(out, buffer);
    std::fflush(out);
    return status;
}

} // namespace CheckCommand
