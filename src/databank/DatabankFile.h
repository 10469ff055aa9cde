#pragma once

#include "databank/CharsetBuilder.h"
#include "databank/Databank.h"
#include "platform/TextLines.h"

#include <QString>

// A databank file read and loaded: the one way the program, its tools and its tests go
// from a path to a loaded databank, with the message the user is shown when it goes wrong.
namespace DatabankFile
{

struct Read {
    TextLines lines; // every line that is not blank; after a failed read, those read before it
    bool opened = false;
    QString problem; // the text of the "Unable to Continue" message; empty when the read went well
};

// Reads the file as a databank is read: refused when it is no text or would not fit in memory.
Read read(const QString& path);

// Loads read lines into `databank`, built aside and swapped in, so running out of memory
// half-way keeps the databank that was there. False, with the message in `problem`, then.
bool loadLines(Databank& databank, const TextLines& lines, const QString& path, QString& problem);

struct Load {
    bool loaded = false; // the databank holds the file's lines (all, or those read before an error)
    QString problem;     // as above; a read that failed part-way loads and has a problem too
};

// Both steps, as "Load CharDB..." takes them.
Load load(Databank& databank, const QString& path);

// Every set of the databank, both genders: the charset Select ALL builds.
Charset everyone(const Databank& databank);

} // namespace DatabankFile
