#include "core/opening/OpenBatch.h"

#include "core/opening/BatchStatus.h"
#include "core/opening/CommandLineFiles.h"
#include "core/opening/StatementKeeper.h"
#include "core/opening/StatementPrefetch.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/statement/ReaderTexts.h"
#include "core/statement/StatementFile.h"
#include "services/Dialogs.h"
#include "services/ProcessExit.h"

#include <QElapsedTimer>
#include <QTimer>

OpenBatch::OpenBatch(ViewState& view, Dialogs& dialogs, ProcessExit& exit,
                     ResolveShortcut resolveShortcut)
    : m_view(view), m_workspace(view.workspace()), m_dialogs(dialogs), m_exit(exit),
      m_resolveShortcut(std::move(resolveShortcut)), m_loader(m_workspace, dialogs, exit, &view) {}

void OpenBatch::stop() {
    m_stopped = true;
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
    for (const QString& path : openingOrder(absoluteFilePaths(arguments))) {
        const QString target = m_resolveShortcut ? targetOf(path, prefetched) : path;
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
    run({{path}, BatchSource::Library, true, {}, {}, std::move(bytes)});
}

namespace {

// A line's texts as one, to find it in another version of its statement.
QString contentOf(const ReportList& list, int row) {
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
    if (shown == 0)
        return;
    const QString path = ws.sheet(refusedSheet).hint;
    QByteArray stored = m_refusedBytes.take(refusedSheet);
    // Each ticked line ticks one line of the same content in the new version.
    auto ticked = std::make_shared<QHash<QString, int>>();
    const ReportList& before = ws.details(shown);
    for (int row = 0; row < before.rows(); ++row) {
        if (before.isChecked(row))
            ++(*ticked)[contentOf(before, row)];
    }
    const int row = ws.summaryRowOfStatement(shown);
    if (row >= 0)
        ws.summary().removeRowAt(row);
    m_view.setSelectedSummaryRow(-1);
    m_view.removeSheet(shown);
    m_view.removeSheet(refusedSheet);
    const BatchSource source = stored.isNull() ? BatchSource::Drop : BatchSource::Library;
    const FileDone carryTicks = [this, ticked](const OpenedFile& file) {
        if (!file.loaded || ticked->isEmpty())
            return;
        ReportList& after = m_workspace.details(file.sheetNumber);
        std::vector<int> lines;
        for (int row = 0; row < after.rows(); ++row) {
            const auto found = ticked->find(contentOf(after, row));
            if (found != ticked->end() && found.value() > 0) {
                --found.value();
                lines.push_back(after.row(row).line);
            }
        }
        after.setLinesChecked(std::move(lines), true);
    };
    run({{path}, source, true, carryTicks, {}, std::move(stored)});
}

void OpenBatch::openWithDialog(Shell& shell) {
    const QStringList chosen = m_dialogFolder.choose(m_dialogs, shell);
    if (chosen.isEmpty())
        return;
    run({chosen, BatchSource::Dialog, true, {}, {}, {}});
}

void OpenBatch::run(Batch batch) {
    if (m_stopped)
        return;
    if (m_running) {
        m_waiting.push_back(std::move(batch));
        return;
    }
    start(std::move(batch));
}

void OpenBatch::start(Batch batch) {
    m_running = true;
    m_batch = std::move(batch);
    m_paths = openingOrder(m_batch.paths);
    m_resavedNames.clear();
    m_samePayDateNames.clear();
    m_next = 0;
    m_view.setBusy(true);
    emit batchStarted();
    advance();
}

void OpenBatch::advance() {
    // Behind a shown window, files read ahead are put in one after another for a while, then
    // the window paints and takes input: a turn of its own for each would paint the growing
    // window once a file. Without a window the batch runs through.
    constexpr int turnMs = 20;
    QElapsedTimer turn;
    turn.start();
    while (m_next < m_paths.size()) {
        if (m_background && m_batch.windowShowing && turn.hasExpired(turnMs)) {
            QTimer::singleShot(0, this, [this] {
                if (!m_stopped)
                    advance();
            });
            return;
        }
        const QString& path = m_paths[m_next++];
        emit progress(int(m_next), int(m_paths.size()), fileNamePart(path));
        const Prepared prepared = prepare(path);
        if (prepared == Prepared::endOfBatch) {
            endBatch(false);
            return;
        }
        if (prepared == Prepared::skipped)
            continue;
        // The command line's files are read before the window shows, or behind it.
        const bool readAhead = m_batch.prefetched && m_batch.prefetched->isRead(m_current.file);
        if (m_background && !readAhead &&
            (m_batch.source != BatchSource::CommandLine || m_batch.windowShowing)) {
            readInBackground();
            return;
        }
        if (!complete(readCurrent())) {
            endBatch(false);
            return;
        }
    }
    endBatch(true);
}

OpenBatch::Prepared OpenBatch::prepare(const QString& path) {
    Workspace& ws = m_workspace;
    ws.setCsvFileName1(path);
    if (m_batch.source != BatchSource::CommandLine && ws.holdsStatement(path)) {
        m_dialogs.showMessage(ReaderTexts::alreadyOpen + ReaderTexts::lineBreak + path);
        return Prepared::skipped;
    }
    if (m_batch.source != BatchSource::Dialog && m_batch.source != BatchSource::Library &&
        m_resolveShortcut)
        ws.setCsvFileName1(targetOf(path, m_batch.prefetched.get()));
    m_current = {ws.CsvFileName1(), m_view.prepareSheetFor(ws.CsvFileName1())};
    if (m_loader.begin(m_current.file, m_current.sheetNumber, m_batch.windowShowing))
        return Prepared::toRead;
    if (m_batch.fileDone)
        m_batch.fileDone({m_current.file, m_current.sheetNumber, false});
    // A file that is no CSV file at start-up ends the program; nothing after it is read.
    return m_batch.windowShowing ? Prepared::skipped : Prepared::endOfBatch;
}

bool OpenBatch::complete(Result<Statement> read) {
    const int number = m_current.sheetNumber;
    OpenedFile done{m_current.file, number, false};
    if (!read) {
        m_dialogs.showError(read.error());
        if (m_batch.fileDone)
            m_batch.fileDone(done);
        return false;
    }
    Statement& statement = read.value();
    done.resaved = statement.resaved;
    if (done.resaved)
        m_resavedNames.append(fileNamePart(m_current.file));
    QByteArray original = std::move(statement.original);
    // Taken before the sheet sorts its rows; reading the file again would cost the keepers as
    // much as it cost here.
    std::shared_ptr<const Statement> shared;
    if (!m_keepers.empty() && statement.loaded())
        shared = std::make_shared<const Statement>(statement.share());
    const ReadResult result = m_loader.finish(m_current.file, number, std::move(statement));
    done.loaded = result == ReadResult::Loaded;
    if (result == ReadResult::SamePayDate) {
        m_samePayDateNames.append(fileNamePart(m_current.file));
        if (!m_batch.stored.isNull())
            m_refusedBytes.insert(number, m_batch.stored);
    }
    if (done.loaded) {
        for (StatementKeeper* keeper : m_keepers)
            keeper->keep({m_current.file, number, original, shared});
    }
    if (m_batch.fileDone)
        m_batch.fileDone(done);
    return true;
}

QString OpenBatch::targetOf(const QString& path, StatementPrefetch* prefetched) const {
    if (prefetched) {
        if (std::optional<QString> target = prefetched->targetOf(path))
            return *target;
    }
    return m_resolveShortcut(path);
}

namespace {

Result<Statement> readStored(const QString& file, const QByteArray& bytes) {
    Statement statement = readStatement(bytes, fileNamePart(file));
    statement.original = bytes;
    return statement;
}

} // namespace

Result<Statement> OpenBatch::readCurrent() {
    if (!m_batch.stored.isNull())
        return readStored(m_current.file, m_batch.stored);
    if (m_batch.prefetched) {
        if (std::optional<Statement> read = m_batch.prefetched->take(m_current.file))
            return std::move(*read);
    }
    return readStatementFromFile(m_current.file, !m_keepers.empty());
}

void OpenBatch::readInBackground() {
    m_reader.start(
        [file = m_current.file, prefetched = m_batch.prefetched, keep = !m_keepers.empty(),
         stored = m_batch.stored]() -> Result<Statement> {
            if (!stored.isNull())
                return readStored(file, stored);
            std::optional<Statement> read = prefetched ? prefetched->take(file) : std::nullopt;
            return read ? Result<Statement>(std::move(*read)) : readStatementFromFile(file, keep);
        },
        [this](Result<Statement> read) {
            if (m_stopped)
                return;
            if (complete(std::move(read)))
                advance();
            else
                endBatch(false);
        });
}

void OpenBatch::endBatch(bool completed) {
    // Reads the batch did not take go now.
    m_batch.prefetched.reset();
    if (completed)
        finish(m_batch);
    m_view.setBusy(false);
    m_running = false;
    emit batchFinished();
    if (!m_waiting.empty() && !m_stopped) {
        Batch next = std::move(m_waiting.front());
        m_waiting.pop_front();
        start(std::move(next));
    }
}

void OpenBatch::finish(const Batch& batch) {
    const QString& last = m_workspace.CsvFileName1();
    if (batch.source == BatchSource::Dialog)
        m_dialogFolder.followOpened(last);
    m_view.selectLastSummaryRowOfMany();
    if (const std::optional<QString> status =
            batchStatusText({batch.paths, batch.source == BatchSource::Dialog, last, m_resavedNames,
                             m_samePayDateNames}))
        m_view.setStatusText(*status);
}
