#pragma once

#include <QByteArrayView>

#include <functional>

class Workspace;

// The headless checks' document: every finding over the statements on the workspace's tabs, with
// its kind, reason, amount and lines, then the count.
void writeCheckReport(const Workspace& workspace,
                      const std::function<void(QByteArrayView)>& output);
