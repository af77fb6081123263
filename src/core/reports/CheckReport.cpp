/*
 * Runs the checks over the workspace's statements and writes the findings as one JSON object. Each
 * finding holds its kind, reason and amount, and for every line it concerns the sheet's path,
 * caption and line number; the count of findings follows. The text is built in a buffer that is
 * handed to output in pieces.
 */
#include "core/reports/CheckReport.h"

#include "core/checks/CheckBookOf.h"
#include "core/checks/CheckRules.h"
#include "core/sheets/Workspace.h"
#include "core/text/JsonText.h"

void writeCheckReport(const Workspace& workspace,
                      const std::function<void(QByteArrayView)>& output) {
    const CheckBook book = checkBookOf(workspace);
    const std::vector<Finding> findings = runChecks(book);
    QByteArray out = "{\"findings\": [";
    // The separator is chosen by index, so only the first element has no leading comma.
    for (size_t i = 0; i < findings.size(); ++i) {
        const Finding& finding = findings[i];
        out += i > 0 ? ", {\"kind\": \"" : "{\"kind\": \"";
        out += kindName(finding.kind).data();
        out += "\", \"reason\": ";
        appendJsonString(out, reasonOf(finding));
        out += ", \"amount\": " + QByteArray::number(finding.amount) + ", \"lines\": [";
        for (size_t j = 0; j < finding.lines.size(); ++j) {
            const StatementSheet& sheet = workspace.sheet(finding.lines[j].sheet);
            out += j > 0 ? ", {\"path\": " : "{\"path\": ";
            appendJsonString(out, sheet.hint);
            out += ", \"sheet\": ";
            appendJsonString(out, sheet.caption);
            // Lines are held counting from 0, and the report counts them from 1.
            out += ", \"line\": " + QByteArray::number(finding.lines[j].line + 1) + "}";
        }
        out += "]}";
        // Once the buffer reaches 64 KiB it goes to output and starts again empty. The pieces
        // therefore break only between findings, and a long report is never held whole.
        if (out.size() >= (1 << 16))
            output(std::exchange(out, {}));
    }
    out += "], \"count\": " + QByteArray::number(qsizetype(findings.size())) + "}\n";
    output(out);
}
