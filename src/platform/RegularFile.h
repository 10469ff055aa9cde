#pragma once

#include <QByteArray>

class QFile;

// Opens a file for reading only when it is a regular file: opened without waiting, then asked
// what it is, so a FIFO or a device is refused before anything blocks on it and nothing can
// swap the file between the question and the read.
namespace RegularFile
{

enum class Opened { Ok, OpenFailed, NotRegular };

// On OpenFailed, `error` holds open()'s errno (ENOENT for a missing file).
Opened open(const QByteArray& nativePath, QFile& file, int* error = nullptr);

} // namespace RegularFile
