#pragma once

#include <QByteArray>
#include <QStringList>

class ProcessExit;

// quillmark --json FILE...: the start-up open procedure without a window.
struct HeadlessResult {
    int exitCode = 0;
    QByteArray output; // for standard output
    QByteArray errors; // for standard error
};

// arguments: the program's arguments after its own name.
bool isHeadlessRequest(const QStringList& arguments);
HeadlessResult runHeadless(const QStringList& arguments, ProcessExit& exit);
