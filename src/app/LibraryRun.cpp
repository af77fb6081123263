// The runs on the statement library without a window, in a module of their own: the other runs
// load no SQLite.
#include "library/LibraryLocation.h"
#include "library/LibraryReport.h"
#include "library/LibraryStore.h"

#include <cstdio>

namespace {

void print(std::FILE* stream, const QByteArray& text) {
    std::fwrite(text.constData(), 1, size_t(text.size()), stream);
}

} // namespace

// forgetKey: none lists the library; else the key of the statement to delete. Reading makes no
// file; only deleting writes.
extern "C" __attribute__((visibility("default"))) int quillmark_run_history(const char* forgetKey) {
    LibraryStore store(libraryPath());
    const bool forgetting = forgetKey != nullptr;
    // Checked read-only first: a broken library is told of, never set aside from here.
    LibraryStore::Opened opened = store.open(LibraryStore::Mode::readOnly);
    if (forgetting && opened == LibraryStore::Opened::fine)
        opened = store.open(LibraryStore::Mode::readWrite);
    const QByteArray where = "quillmark: " + libraryPath().toLocal8Bit() + ": ";
    if (opened == LibraryStore::Opened::failed || opened == LibraryStore::Opened::renamed) {
        print(stderr, where + store.error().toLocal8Bit() + '\n');
        return 1;
    }
    if (!forgetting) {
        const std::optional<std::vector<StoredMonth>> months = store.readMonths();
        if (!months) {
            print(stderr, where + store.error().toLocal8Bit() + '\n');
            return 1;
        }
        print(stdout, libraryReport(*months));
        return 0;
    }
    if (opened == LibraryStore::Opened::newer) {
        print(stderr, where + "written by a newer Quillmark, so only read: nothing deleted\n");
        return 1;
    }
    // The command line took the key as 64 hex digits.
    if (store.forget(QByteArray::fromHex(forgetKey)))
        return 0;
    const QByteArray why =
        store.error().isEmpty()
            ? QByteArray("no statement with that key in the library: ") + forgetKey
            : store.error().toLocal8Bit();
    print(stderr, "quillmark: " + why + '\n');
    return 1;
}
