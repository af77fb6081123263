/*
 * Holds the window's temporary page files and its closing flags. createTempPageFiles sets the file
 * names. decideClose marks the time its question shows, so that endSession can dismiss it. finish
 * removes the folder.
 */
#include "gui/WindowLife.h"

#include "core/session/TempPageFiles.h"
#include "core/text/AppTexts.h"
#include "gui/AfterFirstPaint.h"
#include "gui/FormServices.h"
#include "services/Dialogs.h"
#include "services/Environment.h"

#include <QApplication>
#include <QWidget>

bool WindowLife::createTempPageFiles(QWidget& window) {
    const QString tempFolder = m_services.environment.tempFolder();
    // Folders left by earlier runs are cleared after the first paint, whether or not this run's
    // files are made.
    afterFirstPaint(window, [tempFolder] { removeAbandonedPageFolders(tempFolder); });
    const TempPageFiles files = ::createTempPageFiles(tempFolder);
    if (!files.error.isEmpty()) {
        m_services.dialogs.showError(files.error);
        return false;
    }
    // The names are set and the folder is registered for removal at exit only on success; on
    // failure the names stay empty.
    removeAtExit(files.folder);
    m_tempPageFolder = files.folder;
    TempHtmlFileName1 = files.html;
    TempIconFileName1 = files.icon;
    return true;
}

CloseDecision WindowLife::decideClose(bool& queryEndSession, const DisplayOptions& options) {
    const auto ask = [this] {
        m_askingToClose = true;
        const bool yes = m_services.dialogs.askYesNo(AppTexts::closeQuestion);
        m_askingToClose = false;
        return yes;
    };
    CloseDecision decision = ::decideClose(queryEndSession, options, ask);
    // The session ended while the question showed: it closes the window whatever the answer.
    if (!decision.close && queryEndSession)
        decision = ::decideClose(queryEndSession, options, ask);
    return decision;
}

bool WindowLife::endSession() {
    m_sessionEnding = true;
    if (m_askingToClose) {
        // The question is showing: end it; the close goes on from there without it.
        if (QWidget* question = QApplication::activeModalWidget())
            question->close();
        return false;
    }
    return true;
}

void WindowLife::finish() {
    removeTempPageFolder(m_tempPageFolder);
    m_closed = true;
}
