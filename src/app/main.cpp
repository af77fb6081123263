#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "core/opening/CommandLineFiles.h"
#include "core/opening/StatementPrefetch.h"
#include "linux/ImmediateExit.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <malloc.h>
#include <string>

namespace {

// A large statement is read in one go into a few tens of megabytes: keep the blocks freed on
// the way for reuse, in one heap, instead of faulting fresh pages in for each new block.
void keepFreedMemoryForReuse() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_ARENA_MAX, 1);
}

[[noreturn]] void runHeadlessMain(int argc, char** argv, const CommandLine& line) {
    keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    ImmediateExit exit;
    const HeadlessResult result = runHeadless(line, exit, [](QByteArrayView piece) {
        std::fwrite(piece.data(), 1, size_t(piece.size()), stdout);
    });
    std::fwrite(result.errors.constData(), 1, size_t(result.errors.size()), stderr);
    // Nothing is left to save: skip tearing down the statements' memory piece by piece.
    exit.exitNow(result.exitCode);
}

// The window lives in a module of its own, so that the headless run loads no GUI; the charts
// written without a window need it too. Installed, it lies in the program's library folder; in
// the build tree, beside the program. Its full path is given to dlopen, so no library search path
// can swap it.
// The statement library's runs are a module too, so that no other run loads SQLite.
std::string modulePath(const char* name) {
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path installed = folder / QUILLMARK_WINDOW_LIBRARY_DIR / name;
    if (std::filesystem::is_regular_file(installed, error))
        return installed.string();
    return (folder / name).string();
}

template <typename Run> Run moduleEntry(const char* module, const char* name) {
    const std::string path = modulePath(module);
    // Functions are bound when first called, as Qt loads its own plugins: binding all of the
    // window's libraries at once would hold up the window's start by several milliseconds.
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto run = handle ? reinterpret_cast<Run>(dlsym(handle, name)) : nullptr;
    if (!run)
        std::fprintf(stderr, "quillmark: cannot load %s: %s\n", module, dlerror());
    return run;
}

template <typename Run> Run windowEntry(const char* name) {
    return moduleEntry<Run>(QUILLMARK_WINDOW_LIBRARY, name);
}

int runLibraryMain(int argc, char** argv, const CommandLine& line) {
    QCoreApplication app(argc, argv);
    const auto run =
        moduleEntry<int (*)(const char*)>(QUILLMARK_LIBRARY_RUNS, "quillmark_run_history");
    if (!run)
        return 1;
    const QByteArray key = line.key.toLatin1();
    return run(line.run == Run::historyForget ? key.constData() : nullptr);
}

[[noreturn]] void runExportMain(int argc, char** argv, const ExportRequest& request) {
    keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    ImmediateExit exit;
    const auto run = moduleEntry<int (*)(const ExportRequest*, ProcessExit*)>(
        QUILLMARK_LIBRARY_RUNS, "quillmark_run_export");
    exit.exitNow(run ? run(&request, &exit) : 1);
}

int runChartMain(int argc, char** argv, const ChartRequest& request) {
    const auto run = windowEntry<int (*)(int, char**, const ChartRequest*)>("quillmark_run_chart");
    return run ? run(argc, argv, &request) : 1;
}

int runWindowMain(int argc, char** argv, const QStringList& files) {
    // The statements named are read on another core while the window's libraries load and Qt
    // starts. Qt's own options are no CSV files and are not read.
    auto* prefetched = new StatementPrefetch(files);
    const auto run = windowEntry<int (*)(int, char**, StatementPrefetch*, WindowFilesOf)>(
        "quillmark_run_window");
    if (!run) {
        delete prefetched;
        return 1;
    }
    return run(argc, argv, prefetched, windowFiles);
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine line = parseCommandLine(programArguments(argc, argv));
    switch (line.run) {
    case Run::window:
        return runWindowMain(argc, argv, line.files);
    case Run::chart:
        return runChartMain(argc, argv, line.chart);
    case Run::history:
    case Run::historyForget:
        return runLibraryMain(argc, argv, line);
    case Run::exportTo:
        runExportMain(argc, argv, line.exportRequest);
    default:
        runHeadlessMain(argc, argv, line);
    }
}
