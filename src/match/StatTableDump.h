#pragma once

class StatTable;
class TextWriter;

// The debug dump of the per-pair table: for layer 0 and then layer 1 an empty line and
// "Layer <n>", then the table's lines (StatTableLines); after the last block one more empty
// line. The dimensions are the table's own, so the dump shows exactly what the table holds
// even when the charset counts have moved on.
// The file is written with saveText() in the table's fileEncoding(), write() being the body.
namespace StatTableDump
{

void write(TextWriter& writer, const StatTable& table);

} // namespace StatTableDump
