#pragma once

#include "platform/TextWriter.h"

class StatTable;

// The debug dump of the per-pair table: for layer 0 and then layer 1 an empty line and
// "Layer <n>", then the table's lines (StatTableLines); after the last block one more empty
// line. The dimensions are the table's own, so the dump shows exactly what the table holds
// even when the charset counts have moved on.
// body() is what saveText() writes, in the table's fileEncoding(); it stops at the writer's
// first failure. The table must outlive the body.
namespace StatTableDump
{

TextBody body(const StatTable& table);

} // namespace StatTableDump
