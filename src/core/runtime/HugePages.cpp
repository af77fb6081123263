#include "core/runtime/HugePages.h"

#include <cstdint>
#include <sys/mman.h>

void adviseHugePages(void* data, qsizetype size) {
    // Only the whole huge pages inside the buffer: the memory around it is not ours.
    constexpr std::uintptr_t huge = 2 << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + huge - 1) & ~(huge - 1);
    const std::uintptr_t end = (start + std::uintptr_t(size)) & ~(huge - 1);
    if (size > 0 && first < end)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}
