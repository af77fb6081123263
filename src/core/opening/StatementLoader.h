#pragma once

#include "core/statement/StatementReader.h"
#include "core/text/Result.h"

#include <QString>

class Dialogs;
class ProcessExit;
class ViewState;
class Workspace;

// SamePayDate: a good statement refused for a payment date a sheet already shows.
enum class ReadResult { Loaded, Failed, SamePayDate };

// A statement file read and parsed, which can be done away from the window's thread; or why it
// could not be opened or read. What its checks found is in the statement, and with keepOriginal
// the file's bytes.
Result<Statement> readStatementFromFile(const QString& fileName, bool keepOriginal = false);

// Whether the name ends in ".csv", in any case: other files are not read.
bool hasCsvExtension(QStringView name);

// Reads one statement file into the summary list and a sheet's detail list, and tells the user
// what was wrong with it, one message per failed stage.
class StatementLoader {
public:
    // view: told the file's name, and that a read statement's columns want fitting and its
    // lists are unsorted; none for statements no one looks at (the library's).
    StatementLoader(Workspace& workspace, Dialogs& dialogs, ProcessExit& exit,
                    ViewState* view = nullptr);

    // In two steps, with the reading between them done elsewhere: false from begin() when the
    // file is no CSV file, which ends the reading of it there. windowShowing false: a file that
    // is no CSV file ends the program (files named at start).
    bool begin(const QString& fileName, int sheetNumber, bool windowShowing);
    ReadResult finish(const QString& fileName, int sheetNumber, Statement statement);
    // Statements of a payment date already read are read too (the library keeps every one).
    void allowRepeatedPayDates() { m_repeatedPayDates = true; }

private:
    Workspace& m_workspace;
    Dialogs& m_dialogs;
    ProcessExit& m_exit;
    ViewState* m_view;
    bool m_repeatedPayDates = false;
};
