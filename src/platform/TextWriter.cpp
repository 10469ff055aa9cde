#include "platform/TextWriter.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

namespace
{
constexpr qsizetype kFlushAt = 1 << 20;

// Why a write came up short: a device that wrote less without an error says nothing.
QString shortWriteReason(const QIODevice& device)
{
    const QString error = device.errorString();
    if (error.isEmpty() || error == QLatin1String("Unknown error"))
        return QStringLiteral("Only part of the data could be written.");
    return error;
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
    if (m_buffer.isEmpty())
        return true;
    const qint64 n = m_device.write(m_buffer);
    if (n != m_buffer.size()) {
        m_ok = false;
        m_error = shortWriteReason(m_device);
    } else {
        m_written += n;
    }
    m_buffer.clear();
    return m_ok;
}

SafeSaveFile::SafeSaveFile(const QString& path) : m_path(path), m_file(new QSaveFile(path)) {}

SafeSaveFile::~SafeSaveFile()
{
    if (m_file->isOpen())
        m_file->cancelWriting();
    delete m_file;
}

bool SafeSaveFile::open()
{
    const QFileInfo info(m_path);
    if (m_path.isEmpty()) {
        m_error = QStringLiteral("No file name was given.");
        return false;
    }
    if (info.isDir()) {
        m_error = QStringLiteral("It is a folder.");
        return false;
    }
    if (info.exists() && !info.isFile()) {
        // Renaming a temporary file over a device or pipe would destroy it.
        m_error = QStringLiteral("It is not a regular file.");
        return false;
    }
    if (!m_file->open(QIODevice::WriteOnly)) {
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
    const qint64 n = m_file->write(bytes.data(), bytes.size());
    if (n != bytes.size()) {
        m_failed = true;
        m_error = shortWriteReason(*m_file);
    }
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
    return QStringLiteral("Could not write the file %1:\n%2").arg(m_path, m_error);
}
