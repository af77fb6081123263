#include "core/reports/ExportDocument.h"

#include "core/reports/ExportWriters.h"
#include "core/sheets/Columns.h"
#include "core/sheets/Workspace.h"
#include "core/statement/RecordLayout.h"
#include "core/text/AmountText.h"

#include <QFileInfo>

#include <algorithm>

ExportFormat exportFormatOf(const QString& path) {
    const QString type = QFileInfo(path).suffix().toLower();
    if (type == u"beancount" || type == u"bean")
        return ExportFormat::beancount;
    if (type == u"ofx" || type == u"qfx")
        return ExportFormat::ofx;
    return ExportFormat::hledger;
}

std::vector<ExportStatement> exportStatementsOf(const Workspace& workspace,
                                                const std::vector<int>& sheets,
                                                const std::function<QByteArray(int)>& keyOf) {
    std::vector<ExportStatement> statements;
    for (const int sheet : sheets) {
        const StatementSheet& page = workspace.sheet(sheet);
        if (page.hint.isEmpty() || page.payDate.isEmpty())
            continue;
        const int summaryRow = workspace.summaryRowOfStatement(sheet);
        statements.push_back(
            {page.hint, QDate::fromString(page.payDate.left(10), u"yyyy/MM/dd"),
             AmountToInt(workspace.summary().text(summaryRow, SummaryColumns::total)), keyOf(sheet),
             page.details.get()});
    }
    return statements;
}

StoredExport exportStatementsOf(std::vector<StoredStatement> stored) {
    StoredExport out;
    for (StoredStatement& statement : stored) {
        auto list = std::make_unique<ReportList>(detailReportColumns(), true);
        list->appendRows(std::move(statement.statement.rows));
        out.statements.push_back(
            {statement.path,
             QDate::fromString(
                 statement.statement.summaryRow.value(SummaryColumns::payDate).left(10),
                 u"yyyy/MM/dd"),
             AmountToInt(statement.statement.summaryRow.value(SummaryColumns::total)),
             statement.key, list.get()});
        out.lists.push_back(std::move(list));
    }
    return out;
}

QByteArray exportDocument(ExportFormat format, const std::vector<ExportStatement>& statements,
                          const ExportAccounts& accounts) {
    const std::vector<QString> keys = hexKeys(statements);
    const std::vector<ExportLine> lines = exportLines(statements, keys);
    switch (format) {
    case ExportFormat::hledger:
        return hledgerJournal(lines, accounts);
    case ExportFormat::beancount:
        return beancountLedger(lines, accounts);
    case ExportFormat::ofx:
        break;
    }
    // Owed as of the last payment date; an export of nothing says 1970-01-01, so that the same
    // input always gives the same bytes.
    qint64 balance = 0;
    QDate asOf(1970, 1, 1);
    for (const ExportStatement& statement : statements) {
        balance += statement.total;
        asOf = std::max(asOf, statement.payDate);
    }
    return ofxStatement(lines, accounts, balance,
                        asOf.year() * 10000 + asOf.month() * 100 + asOf.day());
}
