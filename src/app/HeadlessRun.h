#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <functional>

class ProcessExit;

// quillmark --json FILE...: the start-up open procedure without a window.
struct HeadlessResult {
    int exitCode = 0;
    QByteArray errors; // for standard error
};

// Receives the report for standard output, piece after piece.
using OutputSink = std::function<void(QByteArrayView)>;

// arguments: the program's arguments after its own name.
bool isHeadlessRequest(const QStringList& arguments);
HeadlessResult runHeadless(const QStringList& arguments, ProcessExit& exit,
                           const OutputSink& output);
