#pragma once

#include "statement/StatementReader.h"

#include <QStringList>

#include <functional>

// What became of one file of a batch.
struct OpenedFile {
    QString path;
    int sheetNumber = 0;
    bool loaded = false;
};

// Opens a batch of statement files one by one into sheets.
class OpenBatch {
public:
    using FileDone = std::function<void(const OpenedFile&)>;

    OpenBatch(Workspace& workspace, Dialogs& dialogs, ProcessExit& exit);

    // Ascending without regard to case; a path equal to an earlier one but for case is dropped.
    static QStringList ordered(const QStringList& paths);

    // Files named on the command line; windowShowing is false at start-up, when a file that is no
    // CSV file ends the program. Returns false when a file could not be read, which ends the batch.
    bool openCommandLine(const QStringList& arguments, bool windowShowing,
                         const FileDone& fileDone = {});

private:
    Workspace& m_workspace;
    Dialogs& m_dialogs;
    StatementReader m_reader;
};
