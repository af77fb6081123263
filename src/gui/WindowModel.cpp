#include "gui/WindowModel.h"

#include "services/Shell.h"

WindowModel::WindowModel(Dialogs& dialogs, ProcessExit& exit, Shell& shell,
                         const QString& libraryFile)
    : library(workspace, libraryFile), batch(view, dialogs, exit, [&shell](const QString& path) {
          return shell.GetShortcutTarget(path);
      }) {
    batch.addKeeper(&library);
    batch.addKeeper(&checks);
}
