#include "core/opening/OpenBatch.h"

#include "core/sheets/Workspace.h"
#include "core/statement/ReaderTexts.h"
#include "core/statement/StatementFile.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

OpenBatch::OpenBatch(Workspace& workspace, Dialogs& dialogs, ProcessExit& exit,
                     ResolveShortcut resolveShortcut)
    : m_workspace(workspace), m_dialogs(dialogs), m_resolveShortcut(std::move(resolveShortcut)),
      m_loader(workspace, dialogs, exit) {}

QStringList OpenBatch::ordered(const QStringList& paths) {
    QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that differ in case are different files here; only the same path twice is dropped.
    QStringList result = paths;
    result.removeDuplicates();
    // Ties of the collation keep a fixed order by code, whatever order the paths came in.
    std::sort(result.begin(), result.end(), [&](const QString& a, const QString& b) {
        if (const int order = collator.compare(a, b); order != 0)
            return order < 0;
        if (const int order = a.compare(b, Qt::CaseInsensitive); order != 0)
            return order < 0;
        return a < b;
    });
    return result;
}

void OpenBatch::openCommandLine(const QStringList& arguments, bool windowShowing,
                                const FileDone& fileDone) {
    QStringList absolute;
    for (const QString& argument : arguments)
        absolute.append(QDir::cleanPath(QDir::current().absoluteFilePath(argument)));
    run({absolute, BatchSource::CommandLine, windowShowing, fileDone});
}

void OpenBatch::openDropped(const QStringList& paths) {
    run({paths, BatchSource::Drop, true, {}});
}

void OpenBatch::openWithDialog(Shell& shell) {
    if (m_dialogFolder.isEmpty()) {
        m_dialogFolder = shell.GetSpecialFolder(Csidl::desktop);
        m_dialogFileName.clear();
    }
    const QStringList chosen = m_dialogs.chooseCsvFiles(m_dialogFolder, m_dialogFileName);
    if (chosen.isEmpty())
        return;
    m_dialogFileName = fileNamePart(chosen.first());
    run({chosen, BatchSource::Dialog, true, {}});
}

void OpenBatch::run(Batch batch) {
    if (m_running) {
        m_waiting.push_back(std::move(batch));
        return;
    }
    m_running = true;
    bool more = true;
    while (more) {
        if (openEach(batch))
            finish(batch);
        more = !m_waiting.empty();
        if (more) {
            batch = std::move(m_waiting.front());
            m_waiting.pop_front();
        }
    }
    m_running = false;
}

bool OpenBatch::openEach(const Batch& batch) {
    Workspace& ws = m_workspace;
    for (const QString& path : ordered(batch.paths)) {
        ws.setCsvFileName1(path);
        if (batch.source != BatchSource::CommandLine) {
            if (ws.holdsStatement(path)) {
                m_dialogs.showMessage(ReaderTexts::alreadyOpen + ReaderTexts::lineBreak + path);
                continue;
            }
        }
        if (batch.source != BatchSource::Dialog && m_resolveShortcut)
            ws.setCsvFileName1(m_resolveShortcut(path));
        const QString file = ws.CsvFileName1();
        const int number = ws.prepareSheetFor(file);
        OpenedFile done{file, number, false};
        try {
            const ReadResult result = m_loader.LoadCsvFile1(file, number, batch.windowShowing);
            done.loaded = result == ReadResult::Loaded;
            if (result == ReadResult::NotCsv && !batch.windowShowing) {
                // The program has been told to end; nothing after this file is read.
                if (batch.fileDone)
                    batch.fileDone(done);
                return false;
            }
        } catch (const OpenFailure& failure) {
            m_dialogs.showError(failure.text());
            if (batch.fileDone)
                batch.fileDone(done);
            return false;
        }
        if (ws.sheet(number).details->rows() > 0) {
            ws.setAllItems(number, ws.sheet(number).allItemsCaption, true);
            ws.setPrintEnabled(number, true);
        }
        if (batch.fileDone)
            batch.fileDone(done);
    }
    return true;
}

void OpenBatch::finish(const Batch& batch) {
    Workspace& ws = m_workspace;
    if (batch.source == BatchSource::Dialog)
        m_dialogFolder = QFileInfo(ws.CsvFileName1()).path();
    ws.selectLastSummaryRowOfMany();
    if (batch.paths.size() == 1) {
        ws.setStatusText(fileNamePart(ws.CsvFileName1()));
    } else if (!batch.paths.isEmpty()) {
        // The first name as the source lists its files (the dialog by name), the last as read.
        const QString first = batch.source == BatchSource::Dialog ? ordered(batch.paths).first()
                                                                  : batch.paths.first();
        ws.setStatusText(ReaderTexts::batchStatus.arg(fileNamePart(first),
                                                      fileNamePart(ws.CsvFileName1()),
                                                      QString::number(batch.paths.size())));
    }
}
