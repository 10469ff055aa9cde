#pragma once

#include "platform/TextCodec.h"

#include <QByteArray>
#include <QString>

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
    // For files that are not text (a picture): the bytes, then commit(). The first failure
    // sticks; commit() then throws the temporary file away and reports it.
    bool write(QByteArrayView bytes);
    bool commit();
    void cancel();
    QString errorString() const { return m_error; }
    // "Could not write the file <path>: <reason>" for a message box.
    QString failureMessage() const;

private:
    QString m_path;
    QSaveFile* m_file;
    QString m_error;
    bool m_failed = false;
};
