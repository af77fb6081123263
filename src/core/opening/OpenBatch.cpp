/*
 * Turns each way of opening files (command line, drop, dialog, library bytes, replacement of a
 * shown statement) into a Batch and hands it to one BatchRun. While a batch runs, new batches wait
 * in a queue and start in order from endBatch, which BatchRun calls through its ended callback. A
 * batch that runs through sets the dialog folder, the summary selection and the status text.
 * stop() ends the queue and keeps any later batch from starting.
 */
#include "core/opening/OpenBatch.h"

#include "core/opening/BatchStatus.h"
#include "core/opening/CommandLineFiles.h"
#include "core/opening/StatementPrefetch.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/statement/ReaderTexts.h"
#include "services/Dialogs.h"
#include "services/ProcessExit.h"

// m_resolveShortcut takes its copy before the argument is moved into m_run; this holds because
// members are built in declaration order and m_run is declared last, after m_keepers, whose
// reference it keeps.
OpenBatch::OpenBatch(ViewState& view, Dialogs& dialogs, ProcessExit& exit,
                     ResolveShortcut resolveShortcut)
    : m_view(view), m_workspace(view.workspace()), m_dialogs(dialogs), m_exit(exit),
      m_resolveShortcut(resolveShortcut),
      m_run(view, dialogs, exit, m_keepers, std::move(resolveShortcut),
            [this](bool completed) { endBatch(completed); }) {
    connect(&m_run, &BatchRun::progress, this, &OpenBatch::progress);
}

void OpenBatch::stop() {
    m_stopped = true;
    m_run.stop();
    // Queued batches are dropped; with m_stopped set, run() and endBatch start no new one.
    m_waiting.clear();
}

void OpenBatch::openCommandLine(const QStringList& arguments, bool windowShowing,
                                const FileDone& fileDone,
                                std::shared_ptr<StatementPrefetch> prefetched) {
    run({absoluteFilePaths(arguments),
         BatchSource::CommandLine,
         windowShowing,
         fileDone,
         std::move(prefetched),
         {}});
}

bool OpenBatch::commandLineNamesCsvFiles(const QStringList& arguments,
                                         StatementPrefetch* prefetched) {
    // Checked in opening order, so the name shown is the first non-CSV file the batch would meet;
    // exitNow(1) is asked for and false returned.
    for (const QString& path : openingOrder(absoluteFilePaths(arguments))) {
        // Without a resolver the named path itself must end in ".csv".
        const QString target =
            m_resolveShortcut ? linkTarget(path, prefetched, m_resolveShortcut) : path;
        if (!hasCsvExtension(fileNamePart(target))) {
            m_dialogs.showMessage(ReaderTexts::notCsvAtStart + ReaderTexts::lineBreak +
                                  fileNamePart(target));
            m_exit.exitNow(1);
            return false;
        }
    }
    return true;
}

void OpenBatch::openDropped(const QStringList& paths) {
    run({paths, BatchSource::Drop, true, {}, {}, {}});
}

void OpenBatch::openStored(const QString& path, QByteArray bytes) {
    // One path with the library's bytes; the Library source lets the run use those bytes.
    run({{path}, BatchSource::Library, true, {}, {}, std::move(bytes)});
}

namespace {

// A line's texts as one, to find it in another version of its statement.
QString contentOf(const ReportList& list, int row) {
    // The 0x1f separator keeps columns apart, so "ab","c" and "a","bc" give different keys.
    QString content;
    for (int column = 0; column < list.columnCount(); ++column) {
        content += list.text(row, column);
        content += u'\x1f';
    }
    return content;
}

} // namespace

void OpenBatch::replaceShown(int refusedSheet) {
    Workspace& ws = m_workspace;
    const int shown = ws.sheet(refusedSheet).replaces;
    // A sheet refused for no shown date replaces nothing.
    if (shown == 0)
        return;
    const QString path = ws.sheet(refusedSheet).hint;
    // Taking removes the bytes from the run; they are null when the file came from disk, which
    // decides the source below.
    QByteArray stored = m_run.takeRefusedBytes(refusedSheet);
    // Each ticked line ticks one line of the same content in the new version.
    auto ticked = std::make_shared<QHash<QString, int>>();
    const ReportList& before = ws.details(shown);
    for (int row = 0; row < before.rows(); ++row) {
        if (before.isChecked(row))
            ++(*ticked)[contentOf(before, row)];
    }
    // The shown statement's summary row, sheet and the refused sheet all go before the file is
    // read again; -1 means no summary row.
    const int row = ws.summaryRowOfStatement(shown);
    if (row >= 0)
        ws.summary().removeRowAt(row);
    m_view.setSelectedSummaryRow(-1);
    m_view.removeSheet(shown);
    m_view.removeSheet(refusedSheet);
    const BatchSource source = stored.isNull() ? BatchSource::Drop : BatchSource::Library;
    // Runs once the new file is done; a failed read or nothing ticked leaves the new sheet
    // untouched.
    const FileDone carryTicks = [this, ticked](const OpenedFile& file) {
        if (!file.loaded || ticked->isEmpty())
            return;
        ReportList& after = m_workspace.details(file.sheetNumber);
        std::vector<int> lines;
        for (int row = 0; row < after.rows(); ++row) {
            const auto found = ticked->find(contentOf(after, row));
            // Each match uses up one count: with two alike lines ticked and three alike lines in
            // the new version, only the first two get ticked.
            if (found != ticked->end() && found.value() > 0) {
                --found.value();
                lines.push_back(after.row(row).line);
            }
        }
        after.setLinesChecked(std::move(lines), true);
    };
    // Queued behind a running batch, as any other.
    run({{path}, source, true, carryTicks, {}, std::move(stored)});
}

void OpenBatch::openWithDialog(Shell& shell) {
    const QStringList chosen = m_dialogFolder.choose(m_dialogs, shell);
    // A cancelled dialog starts no batch.
    if (chosen.isEmpty())
        return;
    run({chosen, BatchSource::Dialog, true, {}, {}, {}});
}

void OpenBatch::run(Batch batch) {
    if (m_stopped)
        return;
    // Batches arriving during a batch (message boxes and background reads keep events flowing) are
    // kept first in, first out.
    if (m_running) {
        m_waiting.push_back(std::move(batch));
        return;
    }
    start(std::move(batch));
}

void OpenBatch::start(Batch batch) {
    m_running = true;
    // Busy is set and batchStarted emitted before begin(), since the run may reach its end inside
    // begin().
    m_view.setBusy(true);
    emit batchStarted();
    m_run.begin(std::move(batch));
}

void OpenBatch::endBatch(bool completed) {
    // Only a batch that ran through sets folder, selection and status.
    if (completed)
        finish(m_run.batch());
    m_view.setBusy(false);
    m_running = false;
    emit batchFinished();
    // The next batch starts from inside the ended callback, so the queue drains one batch at a
    // time.
    if (!m_waiting.empty() && !m_stopped) {
        Batch next = std::move(m_waiting.front());
        m_waiting.pop_front();
        start(std::move(next));
    }
}

void OpenBatch::finish(const Batch& batch) {
    // StatementLoader::begin sets this name for each file it starts, so it is the last file begun,
    // loaded or not.
    const QString& last = m_workspace.CsvFileName1();
    if (batch.source == BatchSource::Dialog)
        m_dialogFolder.followOpened(last);
    m_view.selectLastSummaryRowOfMany();
    if (const std::optional<QString> status =
            batchStatusText({batch.paths, batch.source == BatchSource::Dialog, last,
                             m_run.resavedNames(), m_run.samePayDateNames()}))
        m_view.setStatusText(*status);
}
