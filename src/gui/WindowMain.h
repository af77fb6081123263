#pragma once

#include "core/opening/CommandLineFiles.h"

class StatementPrefetch;

// The program with its window, loaded by the executable when it is not run headless. Takes over
// prefetched, the command-line files being read meanwhile (may be null); filesOf tells which of
// the arguments left once Qt took its own are files.
extern "C" int quillmark_run_window(int argc, char** argv, StatementPrefetch* prefetched,
                                    WindowFilesOf filesOf);
