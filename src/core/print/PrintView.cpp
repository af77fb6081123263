#include "core/print/PrintView.h"

#include "core/print/ColumnChoice.h"
#include "core/print/PrintTexts.h"
#include "core/print/ProgramIcon.h"
#include "core/sheets/Columns.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/Workspace.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Shell.h"

#include <QFile>
#include <QFileInfo>

bool PrintView::writePage(PrintDocument document, const QString& pagePath, const QString& iconPath,
                          bool openAfter, Shell* shell) {
    Workspace& ws = m_ws;
    const int active = ws.activeSheet();
    if (document == PrintDocument::MonthDetails && active == 0)
        return false;
    ReportList& list = document == PrintDocument::MonthList ? ws.summary() : ws.details(active);
    if (list.rows() == 0)
        return false;

    if (ws.selectedSummaryRow() < 0)
        ViewCommands(ws).followActiveSheet();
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
        applyColumnChoice(ws.columnChoice(), list);
    }

    PrintRequest request;
    request.document = document;
    request.list = &list;
    request.summaryColumn0Caption = ws.summary().column(0).caption;
    if (document == PrintDocument::MonthDetails) {
        const StatementSheet& sheet = ws.sheet(active);
        request.summaryCaptions = ws.summary().captions();
        const int row = summaryRowOf(ws.summary(), sheet.caption);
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
    request.halfWidth = ws.options().cbZentoHan1;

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
