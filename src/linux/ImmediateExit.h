#pragma once

#include "services/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

// Ends the process at once: what was written to the standard streams still goes out, nothing
// else runs.
class ImmediateExit : public ProcessExit {
public:
    [[noreturn]] void exitNow(int code) override {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(code);
    }
};
