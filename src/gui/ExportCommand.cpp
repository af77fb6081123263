#include "gui/ExportCommand.h"

#include "core/reports/ExportDocument.h"
#include "core/reports/ExportTexts.h"
#include "core/sheets/Workspace.h"
#include "core/text/ReplacedFile.h"
#include "platform/Dialogs.h"

#include <QFileInfo>

void writeExport(const std::vector<ExportStatement>& statements, Dialogs& dialogs,
                 const std::function<void(const QString&)>& told) {
    if (statements.empty())
        return;
    const QString first = fileNameWithoutExtension(statements.front().path);
    const QString last = fileNameWithoutExtension(statements.back().path);
    const QString path =
        dialogs.chooseSaveFile(QFileInfo(statements.front().path).path(),
                               statements.size() == 1 ? ExportTexts::oneFileName.arg(first)
                                                      : ExportTexts::manyFileName.arg(first, last),
                               ExportTexts::filters);
    if (path.isEmpty())
        return;
    const QByteArray bytes = exportDocument(exportFormatOf(path), statements, ExportAccounts());
    // What the user spent is theirs alone: the file is readable by its owner only.
    const Result<void> written = replaceFile(path, bytes, 0600);
    if (written)
        told(ExportTexts::written.arg(statements.size()).arg(path));
    else
        dialogs.showError(ExportTexts::notWritten.arg(path, written.error()));
}
