#pragma once

struct ChartRequest;

// quillmark --chart: writes a chart of the analysis tab without a window, on the offscreen
// platform. Loaded by the executable as the window is.
extern "C" int quillmark_run_chart(int argc, char** argv, const ChartRequest* request);
