#pragma once

#include <QtGlobal>

// Asks the system to back a large buffer that is about to be filled with huge pages where it
// allows them (Linux's transparent huge pages on request). Filling tens of megabytes 4 KiB at
// a time costs more in page faults than the writing itself. Call before the first write.
void adviseHugePages(void* data, qsizetype size);
