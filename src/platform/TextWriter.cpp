#include "platform/TextWriter.h"

#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

namespace
{
constexpr qsizetype kFlushAt = 1 << 20;

// Writes every byte; false with the reason when the device takes no more. A short write
// carries no reason; writing the rest again fails with the system's own ("No space left on
// device", "File too large").
bool writeAll(QIODevice& device, QByteArrayView bytes, qint64& written, QString& error)
{
    const char* data = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 n = device.write(data, left);
        if (n <= 0) {
            error = device.errorString();
            // Qt's own words, in the language its texts are in.
            if (error.isEmpty() || error == Translations::qtText("QIODevice", "Unknown error"))
                error = QCoreApplication::translate("TextWriter", "Only part of the data could be written.");
            return false;
        }
        written += n;
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

TextWriter::TextWriter(QIODevice& device, TextCodec::Encoding encoding) : m_device(device), m_encoding(encoding)
{
    m_buffer.reserve(kFlushAt + 4096);
    if (m_encoding == TextCodec::Encoding::Utf8WithBom)
        m_buffer.append("\xEF\xBB\xBF");
}

void TextWriter::append(QStringView text)
{
    if (m_encoding == TextCodec::Encoding::Windows1252)
        m_buffer.append(TextCodec::encodeWindows1252(text));
    else
        m_buffer.append(text.toUtf8());
    if (m_buffer.size() >= kFlushAt)
        flush();
}

void TextWriter::write(QStringView text)
{
    append(text);
}

void TextWriter::writeLine(QStringView line)
{
    append(line);
    m_buffer.append("\r\n");
    if (m_buffer.size() >= kFlushAt)
        flush();
}

bool TextWriter::flush()
{
    if (!m_ok) {
        m_buffer.clear();
        return false;
    }
    m_ok = writeAll(m_device, m_buffer, m_written, m_error);
    m_buffer.clear();
    return m_ok;
}

SafeSaveFile::SafeSaveFile(const QString& path) : m_path(path), m_file(std::make_unique<QSaveFile>(path)) {}

SafeSaveFile::~SafeSaveFile()
{
    if (m_file->isOpen())
        m_file->cancelWriting();
}

bool SafeSaveFile::open()
{
    const QFileInfo info(m_path);
    if (m_path.isEmpty()) {
        m_error = QCoreApplication::translate("TextWriter", "No file name was given.");
        return false;
    }
    if (info.isDir()) {
        m_error = QCoreApplication::translate("TextWriter", "It is a folder.");
        return false;
    }
    if (info.exists() && !info.isFile()) {
        // Renaming a temporary file over a device or pipe would destroy it.
        m_error = QCoreApplication::translate("TextWriter", "It is not a regular file.");
        return false;
    }
    // Unbuffered: the writers buffer themselves, and a write that fails then fails in
    // write() with the system's reason ("File too large"); a failure inside QFile's buffer
    // would surface at flush() as "Unknown error".
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = m_file->errorString();
        return false;
    }
    return true;
}

QIODevice& SafeSaveFile::device()
{
    return *m_file;
}

bool SafeSaveFile::commit(TextWriter& writer)
{
    if (!writer.flush() && !m_failed) {
        m_failed = true;
        m_error = writer.errorString();
    }
    return commit();
}

bool SafeSaveFile::write(QByteArrayView bytes)
{
    if (m_failed)
        return false;
    qint64 written = 0;
    m_failed = !writeAll(*m_file, bytes, written, m_error);
    return !m_failed;
}

bool SafeSaveFile::commit()
{
    bool good = !m_failed;
    if (good && !m_file->flush()) {
        good = false;
        m_error = m_file->errorString();
    }
    if (good && m_file->error() != QFileDevice::NoError) {
        good = false;
        m_error = m_file->errorString();
    }
    if (!good) {
        m_file->cancelWriting();
        m_file->commit(); // closes without replacing the target
        return false;
    }
    if (!m_file->commit()) {
        m_error = m_file->errorString();
        return false;
    }
    return true;
}

void SafeSaveFile::cancel()
{
    if (m_file->isOpen()) {
        m_file->cancelWriting();
        m_file->commit();
    }
}

QString SafeSaveFile::failureMessage() const
{
    return QCoreApplication::translate("TextWriter", "Could not write the file %1:\n%2").arg(m_path, m_error);
}

SaveResult writeText(QIODevice& device, TextCodec::Encoding encoding, const TextBody& body)
{
    TextWriter writer(device, encoding);
    body(writer);
    SaveResult result;
    result.ok = writer.flush();
    result.bytesWritten = writer.bytesWritten();
    if (!result.ok)
        result.message = writer.errorString();
    return result;
}

SaveResult saveText(const QString& path, TextCodec::Encoding encoding, const TextBody& body)
{
    SaveResult result;
    SafeSaveFile file(path);
    if (!file.open()) {
        result.message = file.failureMessage();
        return result;
    }
    TextWriter writer(file.device(), encoding);
    // A failed write makes the commit fail too, and the temporary file is thrown away.
    body(writer);
    result.ok = file.commit(writer);
    result.bytesWritten = writer.bytesWritten();
    if (!result.ok)
        result.message = file.failureMessage();
    return result;
}

SaveResult saveBytes(const QString& path, QByteArrayView bytes)
{
    SaveResult result;
    SafeSaveFile file(path);
    result.ok = file.open() && file.write(bytes) && file.commit();
    if (result.ok)
        result.bytesWritten = bytes.size();
    else
        result.message = file.failureMessage();
    return result;
}
