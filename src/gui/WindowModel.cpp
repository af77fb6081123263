#include "gui/WindowModel.h"

#include "platform/Shell.h"

WindowModel::WindowModel(Dialogs& dialogs, ProcessExit& exit, Shell& shell,
                         const QString& libraryFile)
    : history(workspace, libraryFile),
      batch(workspace, dialogs, exit,
            [&shell](const QString& path) { return shell.GetShortcutTarget(path); }) {
    batch.addKeeper(&history);
    batch.addKeeper(&checks);
}
