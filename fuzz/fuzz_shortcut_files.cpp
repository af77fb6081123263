#include "core/shortcut/ShortcutTarget.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Shortcuts dropped on the window are read from disk: a desktop entry or a Windows shell link of
// any content must give a path or nothing, never a crash. The first byte picks the kind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    if (size == 0)
        return 0;
    const QString path = folder.filePath((data[0] & 1) ? QStringLiteral("link.lnk")
                                                       : QStringLiteral("link.desktop"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    file.close();
    (void)shortcutTarget(path);
    return 0;
}
