#pragma once

#include "core/opening/BatchRun.h"
#include "core/opening/OpenDialogFolder.h"

#include <QObject>
#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

class Shell;

// Opens batches of statement files into sheets, one batch after another. A batch runs to its
// end; files opened or dropped meanwhile (a message box keeps events flowing, and so does
// reading in the background) wait and follow it in order.
class OpenBatch : public QObject {
    Q_OBJECT
public:
    using FileDone = BatchRun::FileDone;

    OpenBatch(ViewState& view, Dialogs& dialogs, ProcessExit& exit,
              ResolveShortcut resolveShortcut);

    // Files dropped or chosen in the dialog are read and parsed on a worker thread, so that the
    // window keeps painting; each is put into its sheet back on this thread, in order.
    void setReadInBackground(bool background) { m_run.setReadInBackground(background); }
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
    using Batch = BatchRun::Batch;
    void run(Batch batch);
    void start(Batch batch);
    void endBatch(bool completed);
    void finish(const Batch& batch);

    ViewState& m_view;
    Workspace& m_workspace;
    Dialogs& m_dialogs;
    ProcessExit& m_exit;
    ResolveShortcut m_resolveShortcut;
    OpenDialogFolder m_dialogFolder;
    std::vector<StatementKeeper*> m_keepers;
    bool m_running = false;
    bool m_stopped = false;
    std::deque<Batch> m_waiting;
    // Last, so that a file it is still reading is waited for before the rest goes.
    BatchRun m_run;
};
