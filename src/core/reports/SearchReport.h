#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class AnalysisIndex;
class Workspace;

// The headless search's document: the query, each matching line with its statement's path and
// sheet, its place in the statement from 1 and its texts, then the count and both sums.
void writeSearchReport(const QString& query, const Workspace& workspace, const AnalysisIndex& index,
                       const std::function<void(QByteArrayView)>& output);
