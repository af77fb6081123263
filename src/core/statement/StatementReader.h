#pragma once

#include <QString>

#include <exception>

class Dialogs;
class ProcessExit;
class Workspace;

// A statement file that could not be opened or read; the text is what the user is shown.
class OpenFailure : public std::exception {
public:
    explicit OpenFailure(QString text) : m_text(std::move(text)) {}
    const QString& text() const { return m_text; }
    const char* what() const noexcept override { return "statement file could not be read"; }

private:
    QString m_text;
};

enum class ReadResult { Loaded, Failed, NotCsv };

// Reads one statement file into the summary list and a sheet's detail list, checking its layout
// and telling the user what was wrong, one message per failed stage.
class StatementReader {
public:
    StatementReader(Workspace& workspace, Dialogs& dialogs, ProcessExit& exit);

    // windowShowing false: a file that is no CSV file ends the program (files named at start).
    // Throws OpenFailure when the file cannot be opened or read.
    ReadResult LoadCsvFile1(const QString& fileName, int sheetNumber, bool windowShowing);

private:
    Workspace& m_workspace;
    Dialogs& m_dialogs;
    ProcessExit& m_exit;
};
