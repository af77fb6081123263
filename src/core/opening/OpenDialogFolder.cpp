/*
 * Keeps where the open dialog starts and the file name it offers: the desktop while no folder is
 * set, then wherever followOpened points.
 */
#include "core/opening/OpenDialogFolder.h"

#include "core/sheets/Workspace.h"
#include "services/Dialogs.h"
#include "services/Shell.h"

#include <QFileInfo>

QStringList OpenDialogFolder::choose(Dialogs& dialogs, Shell& shell) {
    if (m_folder.isEmpty()) {
        m_folder = shell.GetSpecialFolder(Csidl::desktop);
        m_fileName.clear();
    }
    const QStringList chosen = dialogs.chooseCsvFiles(m_folder, m_fileName);
    // The first chosen file's name is offered next time.
    if (!chosen.isEmpty())
        m_fileName = fileNamePart(chosen.first());
    return chosen;
}

void OpenDialogFolder::followOpened(const QString& lastFile) {
    m_folder = QFileInfo(lastFile).path();
}
