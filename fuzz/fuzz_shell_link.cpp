#include "core/shortcut/ShellLink.h"

#include <cstddef>
#include <cstdint>

// Shortcut files come from other machines: the reader must take any bytes without reading
// outside them or running on without end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)parseShellLink(QByteArrayView(data, qsizetype(size)));
    return 0;
}
