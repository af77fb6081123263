#include "gui/WindowModel.h"

#include "services/Shell.h"

// shell is captured by reference in the batch's shortcut resolver, so it must outlive the model;
// the library is added as a keeper before the checks.
WindowModel::WindowModel(Dialogs& dialogs, ProcessExit& exit, Shell& shell,
                         const QString& libraryFile)
    : statementLibrary(workspace, libraryFile),
      batch(view, dialogs, exit,
            [&shell](const QString& path) { return shell.GetShortcutTarget(path); }) {
    batch.addKeeper(&statementLibrary);
    batch.addKeeper(&checks);
}
