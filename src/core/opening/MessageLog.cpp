#include "core/opening/MessageLog.h"

#include "core/opening/OpenBatch.h"
#include "core/shortcut/ShortcutTarget.h"

bool openQuietly(Workspace& workspace, MessageLog& log, ProcessExit& exit,
                 const QStringList& files) {
    bool allLoaded = true;
    OpenBatch batch(workspace, log, exit, shortcutTarget);
    batch.openCommandLine(files, true,
                          [&](const OpenedFile& file) { allLoaded = allLoaded && file.loaded; });
    return allLoaded;
}
