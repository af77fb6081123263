#pragma once

#include "core/analysis/AnalysisIndex.h"
#include "core/checks/CheckKeeper.h"
#include "core/opening/OpenBatch.h"
#include "core/sheets/TickUndo.h"
#include "core/sheets/UndoSteps.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "library/LibraryKeeper.h"
#include "library/LibraryWorkspace.h"

class Dialogs;
class ProcessExit;
class Shell;

// What the window shows and does, apart from its widgets: the statements, their index, the
// batches that open files and the commands on the lists. Whoever makes the window owns it, so
// it outlives every widget that mirrors it.
struct WindowModel {
    // libraryFile: where the statement library keeps what the window shows.
    WindowModel(Dialogs& dialogs, ProcessExit& exit, Shell& shell, const QString& libraryFile);

    Workspace workspace;
    ViewState view{workspace};
    // Declared before the batch that hands it statements, so that it goes after it.
    LibraryKeeper statementLibrary;
    // The library's statements, for the analysis tab's scope over them.
    LibraryWorkspace storedWorkspace;
    // Indexes each statement as it is read, the ones read before the window shows too.
    AnalysisIndex analysis{workspace};
    // Checks the statements on tabs; declared before the batch, like the library.
    CheckKeeper checks{&workspace};
    OpenBatch batch;
    ViewCommands commands{view};
    // Ctrl+Z and Ctrl+Shift+Z over the user's ticks, findings called fine and deletions.
    UndoSteps undo;
    TickUndo tickUndo{workspace, undo};
};
