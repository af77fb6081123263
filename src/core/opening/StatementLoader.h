#pragma once

#include <QString>

class Dialogs;
class ProcessExit;
class Workspace;

enum class ReadResult { Loaded, Failed, NotCsv };

// Reads one statement file into the summary list and a sheet's detail list, and tells the user
// what was wrong with it, one message per failed stage.
class StatementLoader {
public:
    StatementLoader(Workspace& workspace, Dialogs& dialogs, ProcessExit& exit);

    // windowShowing false: a file that is no CSV file ends the program (files named at start).
    // Throws OpenFailure when the file cannot be opened or read.
    ReadResult LoadCsvFile1(const QString& fileName, int sheetNumber, bool windowShowing);

private:
    Workspace& m_workspace;
    Dialogs& m_dialogs;
    ProcessExit& m_exit;
};
