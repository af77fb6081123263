#pragma once

#include "core/analysis/AnalysisIndex.h"
#include "core/opening/OpenBatch.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/Workspace.h"

class Dialogs;
class ProcessExit;
class Shell;

// What the window shows and does, apart from its widgets: the statements, their index, the
// batches that open files and the commands on the lists. Whoever makes the window owns it, so
// it outlives every widget that mirrors it.
struct WindowModel {
    WindowModel(Dialogs& dialogs, ProcessExit& exit, Shell& shell);

    Workspace workspace;
    // Indexes each statement as it is read, the ones read before the window shows too.
    AnalysisIndex analysis{workspace};
    OpenBatch batch;
    ViewCommands commands{workspace};
};
