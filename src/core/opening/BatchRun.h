#pragma once

#include "core/opening/BackgroundRead.h"
#include "core/opening/StatementLoader.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class StatementKeeper;
class StatementPrefetch;
class ViewState;

// What became of one file of a batch.
struct OpenedFile {
    QString path;
    int sheetNumber = 0;
    bool loaded = false;
    bool resaved = false; // by a spreadsheet program
};

// Where a batch of files came from; the ways differ in a few visible points.
enum class BatchSource { Dialog, Drop, CommandLine, Library };

using ResolveShortcut = std::function<QString(const QString&)>;

// A link's or shortcut's target: as the read-ahead found it, if it did, so that each file is
// resolved once.
QString linkTarget(const QString& path, StatementPrefetch* prefetched,
                   const ResolveShortcut& resolve);

// The files of one batch, opened one after another into sheets: each is prepared (passed over
// when already shown, or no CSV file), read here or in the background, and put into its sheet.
class BatchRun : public QObject {
    Q_OBJECT
public:
    using FileDone = std::function<void(const OpenedFile&)>;
    struct Batch {
        QStringList paths;
        BatchSource source = BatchSource::Drop;
        bool windowShowing = true;
        FileDone fileDone;
        std::shared_ptr<StatementPrefetch> prefetched;
        QByteArray stored; // the library's bytes of its one file
    };

    // ended is told, once a batch has run, whether it ran through.
    BatchRun(ViewState& view, Dialogs& dialogs, ProcessExit& exit,
             const std::vector<StatementKeeper*>& keepers, ResolveShortcut resolveShortcut,
             std::function<void(bool completed)> ended);

    void setReadInBackground(bool background) { m_background = background; }
    void stop() { m_stopped = true; }
    // Opens the batch's files from the first, after any batch before has ended.
    void begin(Batch batch);

    const Batch& batch() const { return m_batch; }
    // Of the last batch's files: those a spreadsheet program saved again, and those refused for
    // a payment date already shown.
    const QStringList& resavedNames() const { return m_resavedNames; }
    const QStringList& samePayDateNames() const { return m_samePayDateNames; }
    // The library's bytes of the file refused into this sheet, for its replacing the shown one.
    QByteArray takeRefusedBytes(int sheet) { return m_refusedBytes.take(sheet); }

signals:
    // The file-th of count files (from 1) is being read.
    void progress(int file, int count, const QString& name);

private:
    // The file being opened: where it goes.
    struct Current {
        QString file;
        int sheetNumber = 0;
    };

    // Opens the batch's files from the next one on, until one is being read in the background
    // or the batch ends.
    void advance();
    // What becomes of a file before it is read: it is read, passed over (already shown, or no
    // CSV file), or the batch ends with it (no CSV file at start-up ends the program).
    enum class Prepared { toRead, skipped, endOfBatch };
    Prepared prepare(const QString& path);
    bool complete(Result<Statement> read);
    Result<Statement> readCurrent();
    void readInBackground();
    void end(bool completed);

    ViewState& m_view;
    Dialogs& m_dialogs;
    const std::vector<StatementKeeper*>& m_keepers;
    ResolveShortcut m_resolveShortcut;
    std::function<void(bool)> m_ended;
    StatementLoader m_loader;
    bool m_background = false;
    bool m_stopped = false;
    Batch m_batch;
    QStringList m_paths;
    qsizetype m_next = 0;
    Current m_current;
    QStringList m_resavedNames;
    QStringList m_samePayDateNames;
    // Kept from batch to batch, by the sheets the files were refused into.
    QHash<int, QByteArray> m_refusedBytes;
    // Last, so that a file still being read is waited for before the rest goes.
    BackgroundRead m_reader;
};
