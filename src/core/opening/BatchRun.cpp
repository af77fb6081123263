/*
 * Opens a batch of statement files into sheets, one file after another. begin resets the batch and
 * calls advance, which prepares each path and reads it either inline or through BackgroundRead.
 * Either way the read goes to complete. After a read on another thread, the read's done callback
 * resumes advance. Behind a shown window, advance also gives control back every 20 ms through a
 * zero timer. complete loads the statement through the loader, records resaved and same-pay-date
 * names, and passes each loaded statement to every keeper. end drops reads nobody took and tells
 * m_ended whether the batch ran to its end.
 */
#include "core/opening/BatchRun.h"

#include "core/opening/CommandLineFiles.h"
#include "core/opening/StatementKeeper.h"
#include "core/opening/StatementPrefetch.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/statement/ReaderTexts.h"
#include "core/statement/StatementFile.h"
#include "services/Dialogs.h"

#include <QElapsedTimer>
#include <QTimer>

// A prefetch's resolved target is used when it has one; otherwise the resolver is called.
QString linkTarget(const QString& path, StatementPrefetch* prefetched,
                   const ResolveShortcut& resolve) {
    if (prefetched) {
        if (std::optional<QString> target = prefetched->targetOf(path))
            return *target;
    }
    return resolve(path);
}

BatchRun::BatchRun(ViewState& view, Dialogs& dialogs, ProcessExit& exit,
                   const std::vector<StatementKeeper*>& keepers, ResolveShortcut resolveShortcut,
                   std::function<void(bool)> ended)
    : m_view(view), m_dialogs(dialogs), m_keepers(keepers),
      m_resolveShortcut(std::move(resolveShortcut)), m_ended(std::move(ended)),
      m_loader(view.workspace(), dialogs, exit, &view) {}

void BatchRun::begin(Batch batch) {
    m_batch = std::move(batch);
    m_paths = openingOrder(m_batch.paths);
    m_resavedNames.clear();
    m_samePayDateNames.clear();
    m_next = 0;
    advance();
}

void BatchRun::advance() {
    // Behind a shown window, files read ahead are put in one after another for a while, then
    // the window paints and takes input: a turn of its own for each would paint the growing
    // window once a file. Without a window the batch runs through.
    constexpr int turnMs = 20;
    QElapsedTimer turn;
    turn.start();
    while (m_next < m_paths.size()) {
        // Only a run that can read on another thread, behind a shown window, yields. The check
        // comes before each file, and the timer starts fresh on each call, so every turn handles
        // at least one file.
        if (m_background && m_batch.windowShowing && turn.hasExpired(turnMs)) {
            // m_stopped is checked when the timer fires, so a stopped run does not resume.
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
            end(false);
            return;
        }
        if (prepared == Prepared::skipped)
            continue;
        // The command line's files are read before the window shows, or behind it.
        const bool readAhead = m_batch.prefetched && m_batch.prefetched->isRead(m_current.file);
        // A file not read ahead is read on another thread, except a command-line file while no
        // window shows, which is read inline.
        if (m_background && !readAhead &&
            (m_batch.source != BatchSource::CommandLine || m_batch.windowShowing)) {
            readInBackground();
            return;
        }
        // A failed read ends the batch.
        if (!complete(readCurrent())) {
            end(false);
            return;
        }
    }
    end(true);
}

BatchRun::Prepared BatchRun::prepare(const QString& path) {
    Workspace& ws = m_view.workspace();
    ws.setCsvFileName1(path);
    // A command-line file may be opened again; a file from any other source that a sheet already
    // holds is skipped with a message.
    if (m_batch.source != BatchSource::CommandLine && ws.holdsStatement(path)) {
        m_dialogs.showMessage(ReaderTexts::alreadyOpen + ReaderTexts::lineBreak + path);
        return Prepared::skipped;
    }
    // Shortcuts are resolved only for files that came neither from the dialog nor from the
    // library.
    if (m_batch.source != BatchSource::Dialog && m_batch.source != BatchSource::Library &&
        m_resolveShortcut)
        ws.setCsvFileName1(linkTarget(path, m_batch.prefetched.get(), m_resolveShortcut));
    m_current = {ws.CsvFileName1(), m_view.prepareSheetFor(ws.CsvFileName1())};
    if (m_loader.begin(m_current.file, m_current.sheetNumber, m_batch.windowShowing))
        return Prepared::toRead;
    if (m_batch.fileDone)
        m_batch.fileDone({m_current.file, m_current.sheetNumber, false});
    // A file that is no CSV file at start-up ends the program; nothing after it is read.
    return m_batch.windowShowing ? Prepared::skipped : Prepared::endOfBatch;
}

bool BatchRun::complete(Result<Statement> read) {
    const int number = m_current.sheetNumber;
    OpenedFile done{m_current.file, number, false};
    // A failed read shows its error, reports the file as not loaded, and returns false, which ends
    // the batch.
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
    // original is moved out before the statement goes to the loader, and is handed to each keeper
    // along with the shared statement.
    QByteArray original = std::move(statement.original);
    // Taken before the sheet sorts its rows; reading the file again would cost the keepers as
    // much as it cost here.
    std::shared_ptr<const Statement> shared;
    // The shared statement is made only when there are keepers and the statement loaded.
    if (!m_keepers.empty() && statement.loaded())
        shared = std::make_shared<const Statement>(statement.share());
    const ReadResult result = m_loader.finish(m_current.file, number, std::move(statement));
    done.loaded = result == ReadResult::Loaded;
    // A statement refused for repeating a pay date is named in the list; if the batch read stored
    // bytes, those bytes are kept under the sheet's number.
    if (result == ReadResult::SamePayDate) {
        m_samePayDateNames.append(fileNamePart(m_current.file));
        if (!m_batch.stored.isNull())
            m_refusedBytes.insert(number, m_batch.stored);
    }
    // Keepers get only statements that loaded.
    if (done.loaded) {
        for (StatementKeeper* keeper : m_keepers)
            keeper->keep({m_current.file, number, original, shared});
    }
    if (m_batch.fileDone)
        m_batch.fileDone(done);
    return true;
}

namespace {

Result<Statement> readStored(const QString& file, const QByteArray& bytes) {
    Statement statement = readStatement(bytes, fileNamePart(file));
    statement.original = bytes;
    return statement;
}

} // namespace

// Reads from stored bytes first, then from a prefetched read, and only then from the file itself,
// passing true as the second argument when there are keepers.
Result<Statement> BatchRun::readCurrent() {
    if (!m_batch.stored.isNull())
        return readStored(m_current.file, m_batch.stored);
    if (m_batch.prefetched) {
        if (std::optional<Statement> read = m_batch.prefetched->take(m_current.file))
            return std::move(*read);
    }
    return readStatementFromFile(m_current.file, !m_keepers.empty());
}

void BatchRun::readInBackground() {
    // The read lambda captures what it needs by value rather than reading members of this, since
    // it runs on another thread.
    m_reader.start(
        [file = m_current.file, prefetched = m_batch.prefetched, keep = !m_keepers.empty(),
         stored = m_batch.stored]() -> Result<Statement> {
            if (!stored.isNull())
                return readStored(file, stored);
            std::optional<Statement> read = prefetched ? prefetched->take(file) : std::nullopt;
            return read ? Result<Statement>(std::move(*read)) : readStatementFromFile(file, keep);
        },
        [this](Result<Statement> read) {
            // A stopped run drops the read without completing it.
            if (m_stopped)
                return;
            if (complete(std::move(read)))
                advance();
            else
                end(false);
        });
}

void BatchRun::end(bool completed) {
    // Reads the batch did not take go now.
    m_batch.prefetched.reset();
    // m_ended gets true only when advance ran past the last path.
    m_ended(completed);
}
