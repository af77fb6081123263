#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// A program run to its end: its exit status and what it printed.
struct ProgramRun {
    int status = 0;
    QByteArray out;
    QByteArray err;
};

// Runs program with the arguments; dataHome, when given, is its XDG_DATA_HOME.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments,
                             const QString& dataHome = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!dataHome.isEmpty())
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
