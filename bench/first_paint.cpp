// quillmark_first_paint FILE...: Quillmark's window with the files given, started as the
// program starts it (the files read ahead, then the window's module loaded), until its first
// paint.
#include "FirstPaint.h"

#include "app/CommandLine.h"
#include "core/opening/StatementPrefetch.h"
#include "gui/WindowMain.h"

#include <cstdio>
#include <dlfcn.h>

int main(int argc, char** argv) {
    endAtFirstPaint();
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
