/*
 * Builds the headless search's JSON document as UTF-8 in one buffer and hands it to output each
 * time it reaches pieceSize after a match. The closing count and sums always go out in a final
 * call, even when nothing matched.
 */
#include "core/reports/SearchReport.h"

#include "core/analysis/AnalysisIndex.h"
#include "core/sheets/Workspace.h"
#include "core/text/JsonText.h"

namespace {
constexpr qsizetype pieceSize = 1 << 16;
} // namespace

void writeSearchReport(const QString& query, const Workspace& workspace, const AnalysisIndex& index,
                       const std::function<void(QByteArrayView)>& output) {
    const SearchMatches matches = index.find(query);
    QByteArray out = "{\"query\": ";
    appendJsonString(out, query);
    out += ", \"matches\": [";
    for (size_t i = 0; i < matches.lines.size(); ++i) {
        const LineMatch& match = matches.lines[i];
        const StatementSheet& sheet = workspace.sheet(match.sheet);
        out += i > 0 ? ", {\"path\": " : "{\"path\": ";
        appendJsonString(out, sheet.hint);
        out += ", \"sheet\": ";
        appendJsonString(out, sheet.caption);
        out += ", \"line\": " + QByteArray::number(match.line + 1) + ", \"row\": [";
        const ReportRow& row = sheet.details->row(index.rowOfLine(match.sheet, match.line));
        for (int column = 0; column < row.count(); ++column) {
            if (column > 0)
                out += ", ";
            appendJsonString(out, row.text(column));
        }
        out += "]}";
        // Exchange hands over the filled buffer and leaves out empty, so each piece but the last
        // is at least pieceSize bytes.
        if (out.size() >= pieceSize)
            output(std::exchange(out, {}));
    }
    out += "], \"count\": " + QByteArray::number(qsizetype(matches.lines.size())) +
           ", \"useSum\": " + QByteArray::number(matches.useSum) +
           ", \"paySum\": " + QByteArray::number(matches.paySum) + "}\n";
    output(out);
}
