#pragma once

#include "core/opening/StatementLoader.h"

#include <QStringList>

#include <deque>
#include <functional>

class Shell;

// What became of one file of a batch.
struct OpenedFile {
    QString path;
    int sheetNumber = 0;
    bool loaded = false;
};

// Where a batch of files came from; the ways differ in a few visible points.
enum class BatchSource { Dialog, Drop, CommandLine };

// Opens batches of statement files one by one into sheets. A batch runs to its end; files
// opened or dropped meanwhile (a message box keeps events flowing) wait and follow it in order.
class OpenBatch {
public:
    using FileDone = std::function<void(const OpenedFile&)>;
    using ResolveShortcut = std::function<QString(const QString&)>;

    OpenBatch(Workspace& workspace, Dialogs& dialogs, ProcessExit& exit,
              ResolveShortcut resolveShortcut);

    // Ascending without regard to case; a path given twice is read once.
    static QStringList ordered(const QStringList& paths);

    // Files named on the command line; windowShowing is false at start-up, when a file that is no
    // CSV file ends the program.
    void openCommandLine(const QStringList& arguments, bool windowShowing,
                         const FileDone& fileDone = {});
    void openDropped(const QStringList& paths);
    // Asks for files with the open dialog, starting on the desktop the first time.
    void openWithDialog(Shell& shell);

    // Where the open dialog starts, and the file name it shows.
    const QString& dialogFolder() const { return m_dialogFolder; }
    void setDialogFolder(const QString& folder) { m_dialogFolder = folder; }

private:
    struct Batch {
        QStringList paths;
        BatchSource source;
        bool windowShowing;
        FileDone fileDone;
    };

    void run(Batch batch);
    // False when the batch ends early: a file could not be read, or the program is ending.
    bool openEach(const Batch& batch);
    void finish(const Batch& batch);

    Workspace& m_workspace;
    Dialogs& m_dialogs;
    ResolveShortcut m_resolveShortcut;
    StatementLoader m_loader;
    QString m_dialogFolder;
    QString m_dialogFileName;
    bool m_running = false;
    std::deque<Batch> m_waiting;
};
