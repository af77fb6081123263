#pragma once

#include "core/analysis/ChartRequest.h"
#include "core/reports/ExportRequest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the command line asks for: the window, or one of the runs without it.
enum class Run {
    window,
    json,
    html,
    find,
    check,
    chart,
    exportTo,
    history,
    historyForget,
    help,
    version,
    badUsage
};

// quillmark --html OUT [--month-list] [--sort K] [--half-width] [--] FILE...
struct HtmlRequest {
    QString out;
    bool monthList = false;
    int sort = 0; // header clicks: K > 0 ascending by column K-1, K < 0 descending
    bool halfWidth = false;
};

struct CommandLine {
    Run run = Run::window;
    QStringList files;
    HtmlRequest html;
    QString query; // --find
    QString key;   // --history-forget: a statement's key, 64 hex digits in lower case
    ChartRequest chart;
    ExportRequest exportRequest;
    QByteArray errors; // on bad usage, for standard error
};

// arguments: the program's arguments after its own name. Any first argument that is an option
// but "--" asks for a run without a window, an unknown one for an error.
CommandLine parseCommandLine(const QStringList& arguments);

// The files the window opens: those after the options, or every argument when an unknown option
// stands among them, as the window takes any other argument as a file.
QStringList windowFiles(const QStringList& arguments);

// The program's arguments after its name, decoded as Qt decodes them; Qt's own options are still
// among them.
QStringList programArguments(int argc, char** argv);

// What --help prints, made from the table of options.
QByteArray helpText();
