#include "core/opening/DroppedFiles.h"

#include <cstddef>
#include <cstdint>

// A drop's text/uri-list comes from any program: every local file it gives is an absolute path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const DroppedFiles files =
        parseUriList(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const QString& path : files.localFiles) {
        if (!path.startsWith(u'/'))
            __builtin_trap();
    }
    return 0;
}
