/*
 * Opens the statement files named on the command line, one sheet each, through the reader this
 * object owns. ordered drops paths that repeat an earlier one but for case, then sorts them with
 * Japanese collation. openCommandLine makes each argument absolute, then walks the ordered list:
 * it prepares a sheet, reads the file, turns on the all-items and print controls when rows
 * arrived, and reports the file to the callback. A read failure, or a file that is no CSV file at
 * start-up, stops the batch before the status text is set.
 */
#include "statement/OpenBatch.h"

#include "platform/Dialogs.h"
#include "statement/ReaderTexts.h"
#include "statement/Workspace.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>

OpenBatch::OpenBatch(Workspace& workspace, Dialogs& dialogs, ProcessExit& exit)
    : m_workspace(workspace), m_dialogs(dialogs), m_reader(workspace, dialogs, exit) {}

QStringList OpenBatch::ordered(const QStringList& paths) {
    QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList result;
    for (const QString& path : paths) {
        // The first spelling met is kept; a later path that differs only in case is never
        // appended.
        const bool known = std::any_of(result.cbegin(), result.cend(), [&](const QString& other) {
            return other.compare(path, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            result.append(path);
    }
    // Ties of the collation (paths that differ in more than case) keep a fixed order by code.
    std::stable_sort(result.begin(), result.end(), [&](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return result;
}

bool OpenBatch::openCommandLine(const QStringList& arguments, bool windowShowing,
                                const FileDone& fileDone) {
    Workspace& ws = m_workspace;
    QStringList absolute;
    for (const QString& argument : arguments)
        absolute.append(QDir::cleanPath(QDir::current().absoluteFilePath(argument)));

    for (const QString& path : ordered(absolute)) {
        // CsvFileName1 is set before the sheet is prepared; after the loop it holds the last path
        // read, which the status text below uses.
        ws.CsvFileName1 = path;
        const int number = ws.prepareSheetFor(ws.CsvFileName1);
        OpenedFile done{ws.CsvFileName1, number, false};
        try {
            const ReadResult result = m_reader.LoadCsvFile1(ws.CsvFileName1, number, windowShowing);
            done.loaded = result == ReadResult::Loaded;
            // With the window showing, a file that is no CSV file only leaves loaded false, and
            // the batch goes on.
            if (result == ReadResult::NotCsv && !windowShowing) {
                // The program has been told to end; nothing after this file is read.
                if (fileDone)
                    fileDone(done);
                return false;
            }
        } catch (const OpenFailure& failure) {
            // The file is still reported, with loaded false, so the callback sees the failure;
            // later files are not read.
            m_dialogs.showError(failure.text());
            if (fileDone)
                fileDone(done);
            return false;
        }
        // Only a sheet that received rows gets the all-items caption and printing.
        if (ws.sheet(number).details->rows() > 0) {
            ws.setAllItems(number, ws.sheet(number).allItemsCaption, true);
            ws.setPrintEnabled(number, true);
        }
        if (fileDone)
            fileDone(done);
    }

    ws.selectLastSummaryRowOfMany();
    // Example: arguments b.csv, a.csv, A.CSV read a.csv then b.csv; the status names b.csv first
    // (the first argument as given), then b.csv (the last read), then 3 (arguments, duplicates
    // included).
    if (arguments.size() == 1) {
        ws.setStatusText(fileNamePart(ws.CsvFileName1));
    } else if (!arguments.isEmpty()) {
        ws.setStatusText(ReaderTexts::batchStatus.arg(fileNamePart(absolute.first()),
                                                      fileNamePart(ws.CsvFileName1),
                                                      QString::number(arguments.size())));
    }
    return true;
}
