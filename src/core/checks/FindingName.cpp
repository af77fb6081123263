/*
 * Names a finding by its kind name, then its lines as statement name, colon and number from 1,
 * sorted as text and space-separated.
 */
#include "core/checks/FindingName.h"

#include <QStringList>

QString findingName(const Finding& finding,
                    const std::function<QString(int sheet)>& statementName) {
    QStringList lines;
    for (const FoundLine& line : finding.lines)
        lines.append(statementName(line.sheet) + u':' + QString::number(line.line + 1));
    lines.sort();
    return kindName(finding.kind) + u' ' + lines.join(u' ');
}
