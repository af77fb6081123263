#include "core/runtime/BackgroundThreads.h"

#include <algorithm>
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

void yieldToTheWindow() {
    constexpr int behind = 10;
    constexpr int lowest = 19;
    // The program's own nice value is its first thread's, whose id is the process's.
    errno = 0;
    const int program = ::getpriority(PRIO_PROCESS, id_t(::getpid()));
    if (errno != 0)
        return;
    ::setpriority(PRIO_PROCESS, id_t(::gettid()), std::min(program + behind, lowest));
}
