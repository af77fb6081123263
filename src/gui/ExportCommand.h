#pragma once

#include "core/reports/ExportLines.h"

#include <functional>

class Dialogs;
class LibraryKeeper;

// Asks where to write the statements for an accounting program, in the format of the file's
// type, and with which account names, and writes them there whole; told(text) says so, a failure
// shows as an error. The dialog opens where the last export went, with its type and names, as
// the library remembers them. keyOf, when given, works out the statements' keys, while they are
// written.
void writeExport(std::vector<ExportStatement> statements,
                 const std::function<QByteArray(const ExportStatement&)>& keyOf, Dialogs& dialogs,
                 LibraryKeeper& library, const std::function<void(const QString&)>& told);
