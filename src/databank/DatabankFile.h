#pragma once

#include "databank/CharsetBuilder.h"
#include "databank/Databank.h"
#include "databank/LineOrder.h"
#include "platform/TextLines.h"
#include "platform/TextReader.h"

#include <QString>
#include <functional>

// A databank file read and loaded: the one way the program, its tools and its tests go
// from a path to a loaded databank, with the message the user is shown when it goes wrong.
namespace DatabankFile
{

// How far a load has got, and its limits. Either function returning false stops the load:
// it is cancelled and changes nothing.
struct Watch {
    // Bytes of the file read so far, about every 64 KiB.
    std::function<bool(qint64 bytesRead)> reading;
    // Asked now and then while the lines are sorted.
    LineOrder::KeepGoing sorting;
    // What the program's positions can address (smaller in tests, to reach them).
    qint64 maxLines = TextReader::kMaxLines;
    qint64 maxLineBytes = TextReader::kMaxLineBytes;
};

struct Read {
    TextLines lines; // every line that is not blank; after a failed read, those read before it
    bool opened = false;
    bool cancelled = false;
    QString problem; // the text of the "Unable to Continue" message; empty when the read went well
};

// Reads the file as a databank is read: refused when it is no text, would not fit in memory
// or passes a limit.
Read read(const QString& path, const Watch& watch = {});

// Loads read lines into `databank`, built aside and swapped in, so running out of memory
// or room half-way, or being stopped, keeps the databank that was there. False then, with
// the message in `problem` (empty when the load was stopped).
bool loadLines(Databank& databank, const TextLines& lines, const QString& path, QString& problem,
               const Watch& watch = {});

struct Load {
    bool loaded = false; // the databank holds the file's lines (all, or those read before an error)
    bool cancelled = false;
    QString problem; // as above; a read that failed part-way loads and has a problem too
};

// Both steps, as "Load CharDB..." takes them.
Load load(Databank& databank, const QString& path, const Watch& watch = {});

// Every set of the databank, both genders: the charset Select ALL builds.
Charset everyone(const Databank& databank);

} // namespace DatabankFile
