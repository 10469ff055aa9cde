#pragma once

#include <QStringList>
#include <cstdio>

// tandemix --check FILE...: each file's findings as FILE:LINE: warning: MESSAGE, then the
// file's summary, on `out`; a file that cannot be read gets one line on `err`. Returns the
// exit status: 0 when nothing was found, 1 for findings, 2 when a file could not be read.
namespace CheckCommand
{

int run(const QStringList& files, std::FILE* out, std::FILE* err);

} // namespace CheckCommand
