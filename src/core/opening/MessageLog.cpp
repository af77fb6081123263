/*
 * Opens command-line files through a batch whose every question is answered into the log, and
 * reports whether each finished file was loaded.
 */
#include "core/opening/MessageLog.h"

#include "core/opening/OpenBatch.h"
#include "core/shortcut/ShortcutTarget.h"

bool openQuietly(ViewState& view, MessageLog& log, ProcessExit& exit, const QStringList& files) {
    bool allLoaded = true;
    OpenBatch batch(view, log, exit, shortcutTarget);
    batch.openCommandLine(files, true,
                          [&](const OpenedFile& file) { allLoaded = allLoaded && file.loaded; });
    return allLoaded;
}
