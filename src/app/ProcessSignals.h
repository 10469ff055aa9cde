#pragma once

// Signal settings main() makes before anything else runs.
//
// SIGXFSZ: under a file-size limit (ulimit -f) a write past it would end the process and
// lose the session. Ignored, the write fails with EFBIG ("File too large") and the writer
// reports it like any other failed save.
void ignoreFileSizeSignal();
