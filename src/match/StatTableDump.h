#pragma once

#include "platform/TextCodec.h"

#include <QString>

class QIODevice;
class StatTable;
class TextWriter;

// The debug dump of the per-pair table: for layer 0 and then layer 1 an empty line and
// "Layer <n>", then one line per Charset 2 column j = 0..set2Count holding the cells
// i = 0..set1Count each followed by ","; after the last block one more empty line. The
// dimensions are the table's own, so the dump shows exactly what the table holds even when
// the charset counts have moved on. Lines are streamed, never built into one big text.
//
// Wiring for CmdDump_Click: ask for the file name, call writeFile() on the window's own
// table, and on failure show the failure message in a message box.
class StatTableDump
{
public:
    // Windows-1252 unless a name needs UTF-8 (numbers always fit).
    static TextCodec::Encoding encodingFor(const StatTable& table);

    static void write(const StatTable& table, TextWriter& writer);
    // On an open device; *error gets the device's reason on failure.
    static bool write(QIODevice& device, const StatTable& table, QString* error = nullptr);
    // Through a temporary copy, so a failure leaves an existing file as it was; on failure
    // *failure names the file and the reason.
    static bool writeFile(const QString& path, const StatTable& table, QString* failure = nullptr);
};
