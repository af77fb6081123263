#pragma once

// The program with its window, loaded by the executable when it is not run headless.
extern "C" int quillmark_run_window(int argc, char** argv);
