#pragma once

#include "services/Dialogs.h"
#include "services/ProcessExit.h"

#include <QString>

class QTemporaryDir;
class Workspace;

class SilentDialogs : public Dialogs {
public:
    void showMessage(const QString&) override {}
    bool askYesNo(const QString&) override { return true; }
    bool askBeforeDeleting(const QString&) override { return false; }
    Answer askYesNoCancel(const QString&) override { return Answer::Cancel; }
    void showError(const QString&) override {}
    QStringList chooseCsvFiles(const QString&, const QString&) override { return {}; }
    QString chooseCsvSaveFile(const QString&, const QString&) override { return {}; }
    ExportTarget chooseExportTarget(const QString&, const ExportTarget&, const QStringList&,
                                    const std::function<QString(const ExportTarget&)>&) override {
        return {};
    }
};

class NoExit : public ProcessExit {
public:
    void exitNow(int) override {}
};

// Writes a generated statement of that many records into folder and returns its path.
QString writeGeneratedStatement(const QTemporaryDir& folder, int records);
// Runs the benchmarks the command line selects.
int runBenchmarks(int argc, char** argv);
// Reads the statement into a sheet of workspace through the real reader; returns the sheet.
int loadStatement(Workspace& workspace, const QString& path, int records);
