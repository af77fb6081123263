#include "core/print/PrintView.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Shell.h"
#include "core/print/ColumnChoice.h"
#include "core/print/PrintTexts.h"
#include "core/print/ProgramIcon.h"
#include "core/sheets/Workspace.h"
#include "core/sheets/ViewCommands.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The statement's row of the summary list, found by the year and month its sheet is named after.
int summaryRowOf(const Workspace& ws, const QString& caption) {
    const QString key = caption.left(4) + u'/' + caption.mid(4, 2);
    for (int row = 0; row < ws.summary().rows(); ++row) {
        if (ws.summary().text(row, 0).startsWith(key))
            return row;
    }
    return -1;
}

} // namespace

bool PrintView::writePage(PrintDocument document, const QString& pagePath, const QString& iconPath,
                          bool openAfter, Shell* shell) {
    Workspace& ws = m_ws;
    const int active = ws.activeSheet();
    if (document == PrintDocument::MonthDetails && active == 0)
        return false;
    ReportList& list =
        document == PrintDocument::MonthList ? ws.summary() : *ws.sheet(active).details;
    if (list.rows() == 0)
        return false;

    if (ws.selectedSummaryRow() < 0)
        ViewCommands(ws).PageControl1Change();
    if (!QFile::exists(iconPath)) {
        QFile icon(iconPath);
        if (!icon.open(QIODevice::WriteOnly) || icon.write(programIconFile()) < 0) {
            m_dialogs.showError(PrintTexts::iconFailed.arg(iconPath, icon.errorString()));
            return false;
        }
    }

    // The month list prints every column; month details print what the chooser left ticked.
    if (document == PrintDocument::MonthList) {
        for (int c = 0; c < list.columnCount(); ++c)
            list.setTag(c, 0);
    } else {
        applyColumnChoice(ws.columnChoice, list);
    }

    PrintRequest request;
    request.document = document;
    request.list = &list;
    request.summaryColumn0Caption = ws.summary().column(0).caption;
    if (document == PrintDocument::MonthDetails) {
        const StatementSheet& sheet = ws.sheet(active);
        request.summaryCaptions = ws.summary().captions();
        const int row = summaryRowOf(ws, sheet.caption);
        if (row >= 0) {
            ws.setSelectedSummaryRow(row);
            request.summaryRow = ws.summary().row(row).texts();
        }
        request.sourceFileName = fileNamePart(sheet.hint);
    }
    request.programFileName = fileNamePart(m_environment.programPath());
    request.iconPath = iconPath;
    request.computerName = m_environment.computerName();
    request.userName = m_environment.userName();
    request.generatedAt = m_clock.now();
    request.madeAt = m_clock.now();
    request.halfWidth = ws.options.cbZentoHan1;

    QFile page(pagePath);
    const QByteArray bytes = printPageBytes(request);
    const bool written =
        page.open(QIODevice::WriteOnly | QIODevice::Truncate) && page.write(bytes) == bytes.size();
    page.close();
    if (!written)
        m_dialogs.showMessage(PrintTexts::pageFailed + pagePath);
    if (openAfter && shell)
        shell->ShellOpen(pagePath);
    return written;
}
