/*
 * Writes the HTML print page, either for the month list or for the active sheet's details. It
 * first checks that there is something to print, then makes sure the icon file the page links to
 * exists, sets the list's print marks, gathers a PrintRequest and replaces the page file with
 * printPageBytes' output, opening it through the shell when asked. The icon is written only when
 * nothing is at its path, while the page is replaced on every call.
 */
#include "core/print/PrintView.h"

#include "core/print/ColumnChoice.h"
#include "core/print/PrintTexts.h"
#include "core/print/ProgramIcon.h"
#include "core/sheets/Columns.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/text/ReplacedFile.h"
#include "core/text/Result.h"
#include "services/Clock.h"
#include "services/Dialogs.h"
#include "services/Environment.h"
#include "services/Shell.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr mode_t ownerOnlyMode = 0600;
constexpr mode_t usualMode = 0666; // less the umask

Failure iconFailure(const QString& path, int error) {
    return {PrintTexts::iconFailed.arg(path, qt_error_string(error))};
}

// Writes the icon unless something is already there, a link included: an existing icon is left
// as it is.
Result<void> createIcon(const QString& path, mode_t mode) {
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL with O_CREAT fails on anything already at the path, and O_NOFOLLOW keeps a link there
    // from being followed; the mode applies only to a newly created file.
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0 && errno == EEXIST)
        return {};
    if (fd < 0)
        return iconFailure(path, errno);
    const QByteArray icon = programIconFile();
    const ssize_t written = ::write(fd, icon.constData(), size_t(icon.size()));
    // A short write counts as ENOSPC: if 100 of 200 bytes are written, error becomes ENOSPC and
    // the file is removed.
    const int error = written == icon.size() ? 0 : written < 0 ? errno : ENOSPC;
    ::close(fd);
    if (error == 0)
        return {};
    ::unlink(name.constData());
    return iconFailure(path, error);
}

Result<void> writePageFile(const QString& path, const QByteArray& bytes, bool ownerOnly) {
    if (!replaceFile(path, bytes, ownerOnly ? ownerOnlyMode : usualMode))
        return Failure{PrintTexts::pageFailed + path};
    return {};
}

} // namespace

bool PrintView::writePage(PrintDocument document, const PrintFiles& files, bool openAfter,
                          Shell* shell) {
    Workspace& ws = m_view.workspace();
    const int active = m_view.activeSheet();
    // Month details are refused while sheet 0 is active.
    if (document == PrintDocument::MonthDetails && active == 0)
        return false;
    ReportList& list = document == PrintDocument::MonthList ? ws.summary() : ws.details(active);
    if (list.rows() == 0)
        return false;

    // This runs before the marks and the request are built, so they see the view as it is left
    // afterwards.
    if (m_view.selectedSummaryRow() < 0)
        ViewCommands(m_view).followActiveSheet();
    if (const Result<void> icon =
            createIcon(files.icon, files.ownerOnly ? ownerOnlyMode : usualMode);
        !icon) {
        m_dialogs.showError(icon.error());
        return false;
    }

    // The month list prints every column; month details print what the chooser left ticked.
    if (document == PrintDocument::MonthList) {
        // Tag 0 prints each column, whatever marks the list had before.
        for (int c = 0; c < list.columnCount(); ++c)
            list.setTag(c, 0);
    } else {
        applyColumnChoice(m_view.columnChoice(), list);
    }

    PrintRequest request;
    request.document = document;
    request.list = &list;
    request.summaryColumn0Caption = ws.summary().column(0).caption;
    if (document == PrintDocument::MonthDetails) {
        const StatementSheet& sheet = ws.sheet(active);
        request.summaryCaptions = ws.summary().captions();
        // A row of -1 means no summary row matched the sheet's caption; the page then has no
        // summary row and the selection stays unchanged.
        const int row = summaryRowOf(ws.summary(), sheet.caption);
        if (row >= 0) {
            m_view.setSelectedSummaryRow(row);
            request.summaryRow = ws.summary().row(row).texts();
        }
        request.sourceFileName = fileNamePart(sheet.hint);
    }
    request.programFileName = fileNamePart(m_environment.programPath());
    request.iconPath = files.icon;
    request.computerName = m_environment.computerName();
    request.userName = m_environment.userName();
    request.generatedAt = m_clock.now();
    request.madeAt = m_clock.now();
    // Chooses whether left and centre cells are converted to half-width forms.
    request.halfWidth = ws.options().cbZentoHan1;

    const Result<void> written =
        writePageFile(files.page, printPageBytes(request), files.ownerOnly);
    // A failed page write is shown as a message without stopping the open: the shell still gets
    // the path when asked, and the return value reports whether the write succeeded.
    if (!written)
        m_dialogs.showMessage(written.error());
    if (openAfter && shell)
        shell->ShellOpen(files.page);
    return written.ok();
}
