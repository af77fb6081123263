#pragma once

#include "core/opening/BackgroundRead.h"
#include "core/opening/OpenDialogFolder.h"
#include "core/opening/StatementLoader.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class Shell;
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

// Opens batches of statement files one by one into sheets. A batch runs to its end; files
// opened or dropped meanwhile (a message box keeps events flowing, and so does reading in the
// background) wait and follow it in order.
class OpenBatch : public QObject {
    Q_OBJECT
public:
    using FileDone = std::function<void(const OpenedFile&)>;
    using ResolveShortcut = std::function<QString(const QString&)>;

    OpenBatch(ViewState& view, Dialogs& dialogs, ProcessExit& exit,
              ResolveShortcut resolveShortcut);

    // Files dropped or chosen in the dialog are read and parsed on a worker thread, so that the
    // window keeps painting; each is put into its sheet back on this thread, in order.
    void setReadInBackground(bool background) { m_background = background; }
    // Each statement put into a sheet is handed to every keeper, with its bytes.
    void addKeeper(StatementKeeper* keeper) { m_keepers.push_back(keeper); }
    bool running() const { return m_running; }
    // The window is closing: nothing more is read or put into sheets.
    void stop();

    // Files named on the command line; windowShowing is false at start-up, when a file that is no
    // CSV file ends the program. Files already read ahead are taken from prefetched.
    void openCommandLine(const QStringList& arguments, bool windowShowing,
                         const FileDone& fileDone = {},
                         std::shared_ptr<StatementPrefetch> prefetched = {});
    // Before the window shows: true when every file named is a CSV file, a link's or shortcut's
    // target as the read-ahead found it; else "120." is shown and the program ends.
    bool commandLineNamesCsvFiles(const QStringList& arguments,
                                  StatementPrefetch* prefetched = nullptr);
    void openDropped(const QStringList& paths);
    // A statement the library kept, from its bytes, shown as the file it was read from.
    void openStored(const QString& path, QByteArray bytes);
    // A file refused for a payment date already shown takes the place of that date's statement,
    // with the ticks of the lines both have (by their content).
    void replaceShown(int refusedSheet);
    // Asks for files with the open dialog, starting on the desktop the first time.
    void openWithDialog(Shell& shell);
    OpenDialogFolder& dialogFolder() { return m_dialogFolder; }

signals:
    // The file-th of count files (from 1) is being read.
    void progress(int file, int count, const QString& name);
    void batchStarted();
    void batchFinished();

private:
    struct Batch {
        QStringList paths;
        BatchSource source;
        bool windowShowing;
        FileDone fileDone;
        std::shared_ptr<StatementPrefetch> prefetched;
        QByteArray stored; // the library's bytes of its one file
    };
    // The file being opened: where it goes and what became of it.
    struct Current {
        QString file;
        int sheetNumber = 0;
    };

    void run(Batch batch);
    void start(Batch batch);
    // Opens the batch's files from the next one on, until one is being read in the background
    // or the batch ends.
    void advance();
    // What becomes of a file before it is read: it is read, passed over (already shown, or no
    // CSV file), or the batch ends with it (no CSV file at start-up ends the program).
    enum class Prepared { toRead, skipped, endOfBatch };
    Prepared prepare(const QString& path);
    // A link's or shortcut's target: as the read-ahead found it, if it did, so that each file is
    // resolved once.
    QString targetOf(const QString& path, StatementPrefetch* prefetched) const;
    bool complete(Result<Statement> read);
    Result<Statement> readCurrent();
    void readInBackground();
    void endBatch(bool completed);
    void finish(const Batch& batch);

    ViewState& m_view;
    Workspace& m_workspace;
    Dialogs& m_dialogs;
    ProcessExit& m_exit;
    ResolveShortcut m_resolveShortcut;
    StatementLoader m_loader;
    OpenDialogFolder m_dialogFolder;
    bool m_running = false;
    bool m_background = false;
    std::vector<StatementKeeper*> m_keepers;
    bool m_stopped = false;
    std::deque<Batch> m_waiting;
    Batch m_batch;
    QStringList m_paths;
    QStringList m_resavedNames; // of the batch's files, for the status bar
    QStringList m_samePayDateNames;
    // The library's bytes of files refused for a shown payment date, by their sheets.
    QHash<int, QByteArray> m_refusedBytes;
    qsizetype m_next = 0;
    Current m_current;
    // Last, so that a file still being read is waited for before the rest goes.
    BackgroundRead m_reader;
};
