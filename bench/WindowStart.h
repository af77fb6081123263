#pragma once

#include "app/CommandLine.h"
#include "core/opening/StatementPrefetch.h"
#include "gui/WindowMain.h"

#include <cstdio>
#include <dlfcn.h>

// Starts the window as the program does: the files named read ahead, then the window's module
// loaded, then its run.
inline int runWindowAsTheProgramDoes(int argc, char** argv) {
    auto* prefetched = new StatementPrefetch(windowFiles(programArguments(argc, argv)));
    void* module = dlopen(QUILLMARK_WINDOW_MODULE, RTLD_LAZY | RTLD_LOCAL);
    const auto run = module ? reinterpret_cast<decltype(&quillmark_run_window)>(
                                  dlsym(module, "quillmark_run_window"))
                            : nullptr;
    if (!run) {
        std::fprintf(stderr, "cannot load the window: %s\n", dlerror());
        return 1;
    }
    return run(argc, argv, prefetched, windowFiles);
}
