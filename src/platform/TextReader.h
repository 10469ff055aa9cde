#pragma once

#include "platform/TextLines.h"

#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

// Reads a text file by lines. A UTF-16 byte-order mark means UTF-16; otherwise each line is
// UTF-8 when it is valid UTF-8 and Windows-1252 when not. A byte-order mark is never
// content: the one that opens the file, and one at the start of any later line (two files
// saved by Notepad and joined), are skipped. A line ends at CR LF, a lone CR or a lone LF.
// A file that is plainly not text is refused.
namespace TextReader
{

// The device is read this many bytes at a time: small enough to stay in the processor's
// cache and to cost a load few fresh pages, as the lines are copied out straight away.
constexpr qint64 kChunkBytes = 1 << 16;

struct Result {
    TextLines lines; // UTF-8, whatever the file's encoding
    bool ok = true;
    QString error;      // why reading failed; the lines read before the failure are kept
    bool opened = true; // false when the file could not be opened at all (nothing was read)
    QString notText;    // why the file is refused as not text ("it contains binary data"), if it is
    // Lines whose bytes are not valid UTF-8, and so were read as Windows-1252: how many, and
    // the first of them (from 1, blank lines counted); 0 when there are none.
    qsizetype windows1252Lines = 0;
    qsizetype firstWindows1252Line = 0;
    bool tooLarge = false;  // refused for memory: nothing is kept
    bool cancelled = false; // stopped by the progress function: nothing is kept
    // Refused for a limit below: nothing is kept. The line that is too long (from 1, blank
    // lines counted), 0 when none is.
    bool tooManyLines = false;
    qsizetype tooLongLine = 0;
};

// What the program's positions can address: lines are counted in 32-bit signed numbers (the
// lists' rows, and the one closing entry a load adds, included), and a line's bytes are
// handed to ICU with 32-bit lengths. A file past either is refused, never wrapped around.
constexpr qint64 kMaxLines = 0x7FFFFFFF - 2;
constexpr qint64 kMaxLineBytes = 0x7FFFFFFF;

enum class Keep { AllLines, NonBlankLines };

struct Options {
    Keep keep = Keep::AllLines;
    // What the caller will hold for each kept line beyond its text and offset: the read
    // stops with tooLarge as soon as the lines read so far would not fit in the memory
    // there is. A file of ten million one-letter lines is small on disk and large loaded.
    qint64 bytesPerLine = 0;
    // Told the bytes read so far, about every chunk; returning false stops the read (cancelled).
    std::function<bool(qint64 bytesRead)> progress;
    // Limits a read keeps to; smaller ones let a test reach them without gigabytes. Kept
    // lines count (with NonBlankLines, blank ones do not).
    qint64 maxLines = kMaxLines;
    qint64 maxLineBytes = kMaxLineBytes;
};

// NonBlankLines drops lines that are empty or hold only spaces (a tab is not a blank).
Result read(QIODevice& device, Keep keep = Keep::AllLines);
Result read(QIODevice& device, const Options& options);
// Refuses folders and anything that is not a regular file (a FIFO would block the read).
Result readFile(const QString& path, Keep keep = Keep::AllLines);
Result readFile(const QString& path, const Options& options);
// The name as the system has it, byte for byte: a name that is not valid UTF-8 opens too.
Result readFile(const QByteArray& nativePath, const Options& options);

// Bytes this process may still take: the smaller of what the system has available and
// what its address-space limit leaves.
qint64 availableMemory();

bool isBlank(QStringView line);
// Empty for text; otherwise why the first block of a file shows it is no text file: an
// SQLite header, or NUL bytes without a UTF-16 mark.
QString notTextReason(QByteArrayView firstBlock);

} // namespace TextReader
