#pragma once

#include <QString>
#include <QStringList>

class Dialogs;
class Shell;

// Where the open dialog starts and the file name it offers: the desktop the first time, then the
// folder of the file a dialog's batch opened last.
class OpenDialogFolder {
public:
    const QString& folder() const { return m_folder; }
    void setFolder(const QString& folder) { m_folder = folder; }

    // The files chosen, none when the dialog was cancelled.
    QStringList choose(Dialogs& dialogs, Shell& shell);
    // A batch of files chosen in the dialog ended with lastFile.
    void followOpened(const QString& lastFile);

private:
    QString m_folder;
    QString m_fileName;
};
