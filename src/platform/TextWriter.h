#pragma once

#include "platform/TextCodec.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QIODevice;
class QSaveFile;

// Writes text to a device in one of the program's two file encodings: Windows-1252 with
// CR LF when every character fits, otherwise UTF-8 with a byte-order mark. Output is
// buffered; every write to the device is checked, and the first failure sticks.
class TextWriter
{
public:
    TextWriter(QIODevice& device, TextCodec::Encoding encoding);

    // The encoding for text made of these pieces.
    template <typename Strings> static TextCodec::Encoding encodingFor(const Strings& pieces)
    {
        for (const auto& s : pieces)
            if (!TextCodec::fitsWindows1252(s))
                return TextCodec::Encoding::Utf8WithBom;
        return TextCodec::Encoding::Windows1252;
    }

    void write(QStringView text);
    void writeLine(QStringView line = {}); // the line, then CR LF
    bool flush();
    bool ok() const { return m_ok; }
    QString errorString() const { return m_error; }
    qint64 bytesWritten() const { return m_written; }

private:
    void append(QStringView text);

    QIODevice& m_device;
    TextCodec::Encoding m_encoding;
    QByteArray m_buffer;
    bool m_ok = true;
    QString m_error;
    qint64 m_written = 0;
};

// A file replaced only once everything has been written: a failure leaves any existing
// file as it was. Targets that are not regular files (folders, devices, FIFOs) are refused
// before anything is written.
class SafeSaveFile
{
public:
    explicit SafeSaveFile(const QString& path);
    ~SafeSaveFile();
    SafeSaveFile(const SafeSaveFile&) = delete;
    SafeSaveFile& operator=(const SafeSaveFile&) = delete;

    bool open();
    QIODevice& device();
    // Flushes the writer and commits; on any failure the temporary file is thrown away.
    bool commit(TextWriter& writer);
    // The bytes of a file that is not text, then commit(). The first failure sticks;
    // commit() then throws the temporary file away and reports it.
    bool write(QByteArrayView bytes);
    bool commit();
    void cancel();
    QString errorString() const { return m_error; }
    // "Could not write the file <path>: <reason>" for a message box.
    QString failureMessage() const;

private:
    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    QString m_error;
    bool m_failed = false;
};

// What every file writer reports: whether everything was written and, when not, a message
// for the user; and how many bytes went out.
struct SaveResult {
    bool ok = false;
    QString message;
    qint64 bytesWritten = 0;
};

// A writer's body: everything it writes, through the writer it is handed. It may stop early
// once the writer has failed.
using TextBody = std::function<void(TextWriter&)>;

// The body's text on an open device, flushed; on failure the message is the device's reason.
SaveResult writeText(QIODevice& device, TextCodec::Encoding encoding, const TextBody& body);
// The body's text as the file at path, through SafeSaveFile: an existing file is replaced
// only by a complete one; on failure the message names the file and the reason.
SaveResult saveText(const QString& path, TextCodec::Encoding encoding, const TextBody& body);
// The same for a file that is not text (a picture): these bytes, all or nothing.
SaveResult saveBytes(const QString& path, QByteArrayView bytes);
