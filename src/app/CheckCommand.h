#pragma once

#include <QByteArrayList>
#include <cstdio>

// tandemix --check FILE...: each file's findings as FILE:LINE: warning: MESSAGE, written as
// they are found, then the file's summary, on `out`; a file that cannot be read gets one
// line on `err`. File names are taken byte for byte as given (they need not be UTF-8); a
// control character in one is written escaped, so every finding stays on one line.
// Returns the exit status: 0 when nothing was found, 1 for findings, 2 when a file could not
// be read or the report could not be written whole (the reason on `err`).
namespace CheckCommand
{

int run(const QByteArrayList& files, std::FILE* out, std::FILE* err);

// The name as it is written before each finding: its bytes, with \n, \r, \t, \\ and other
// control bytes written as escapes.
QByteArray shownName(const QByteArray& nativeName);

} // namespace CheckCommand
