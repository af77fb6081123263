#pragma once

#include "app/CommandLine.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

class ProcessExit;

// quillmark --json FILE...: the start-up open procedure without a window.
struct HeadlessResult {
    int exitCode = 0;
    QByteArray errors; // for standard error
};

// Receives the report for standard output, piece after piece.
using OutputSink = std::function<void(QByteArrayView)>;

// Runs what the command line asks for but the window and the charts; bad usage is told here.
HeadlessResult runHeadless(const CommandLine& line, ProcessExit& exit, const OutputSink& output);
