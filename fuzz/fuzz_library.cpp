#include "library/LibraryLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int quillmark_run_history(const char* forgetKey);

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A library file as anyone may have left it: --history lists it and leaves it as it was, then
// --history-forget deletes the seeds' statement from it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir home;
    static const bool quiet = [] {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        // What the runs print is not looked at; a sanitizer's report goes to standard error.
        return std::freopen("/dev/null", "w", stdout) != nullptr;
    }();
    (void)quiet;
    const QString library = libraryPath();
    QDir folder(QFileInfo(library).path());
    if (!folder.removeRecursively() || !folder.mkpath(folder.path()))
        __builtin_trap();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QFile file(library);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        __builtin_trap();
    file.close();

    quillmark_run_history(nullptr);
    if (contents(library) != bytes)
        __builtin_trap();
    quillmark_run_history("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    return 0;
}
