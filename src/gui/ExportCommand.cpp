/*
 * Writes a batch of statements into one export file for an accounting program. writeExport first
 * rejects a batch that has a refused line. It then builds the offered file name and account names
 * from what the library remembers, and lets the dialog check each choice through the account and
 * destination checks. It stores the chosen names, folder and type back in the library before
 * writing. The document is fed chunk by chunk into a FileReplacement, and only a successful commit
 * is reported through told; a failed commit shows an error instead.
 */
#include "gui/ExportCommand.h"

#include "core/reports/ExportDestination.h"
#include "core/reports/ExportDocument.h"
#include "core/reports/ExportTexts.h"
#include "core/reports/ExportWriters.h"
#include "core/sheets/Workspace.h"
#include "core/text/ReplacedFile.h"
#include "library/LibraryKeeper.h"
#include "services/Dialogs.h"

#include <QFileInfo>

namespace {

// The account names last written with, and where to and as which type of file, as the library
// remembers them.
const QString cardAccountOption = QStringLiteral("exportCardAccount");
const QString expenseAccountOption = QStringLiteral("exportExpenseAccount");
const QString folderOption = QStringLiteral("exportFolder");
const QString typeOption = QStringLiteral("exportType");

// A remembered value that is empty counts as none, so the fallback is used and an empty stored
// value never overrides it.
QString rememberedOr(const LibraryKeeper& library, const QString& option, const QString& name) {
    const QString remembered = library.remembered(option);
    return remembered.isEmpty() ? name : remembered;
}

// Why the line keeps its statements from being written; path names the statement's file.
QString refusal(const RefusedLine& refused, const QString& path) {
    const QString line = QString::number(refused.line);
    // Only the payment and use-date faults name a line number; a pay-date fault breaks out to the
    // shared return below, which cites the file and the text only.
    switch (refused.fault) {
    case RefusedLine::Fault::payment:
        return ExportTexts::paymentNotAmount.arg(path, line, refused.text);
    case RefusedLine::Fault::useDate:
        return ExportTexts::useDateTooEarly.arg(path, line, refused.text);
    case RefusedLine::Fault::payDate:
        break;
    }
    return ExportTexts::payDateTooEarly.arg(path, refused.text);
}

} // namespace

void writeExport(std::vector<ExportStatement> statements,
                 const std::function<QByteArray(const ExportStatement&)>& keyOf, Dialogs& dialogs,
                 LibraryKeeper& library, const std::function<void(const QString&)>& told) {
    // An empty batch opens no dialog and leaves the library untouched.
    if (statements.empty())
        return;
    // refused->statement indexes statements, so the message names the file the faulty line came
    // from; such a batch never reaches the dialog.
    if (const std::optional<RefusedLine> refused = refusedLine(statements)) {
        dialogs.showError(refusal(*refused, statements[size_t(refused->statement)].path));
        return;
    }
    const QString first = fileNameWithoutExtension(statements.front().path);
    const QString last = fileNameWithoutExtension(statements.back().path);
    const QString type = rememberedOr(library, typeOption, QStringLiteral("journal"));
    const ExportAccounts defaults;
    // One statement gives a name from its own file name and the remembered type; several give a
    // name spanning the first and last statements, so their order decides it.
    const ExportTarget offered{statements.size() == 1
                                   ? ExportTexts::oneFileName.arg(first, type)
                                   : ExportTexts::manyFileName.arg(first, last, type),
                               rememberedOr(library, cardAccountOption, defaults.card),
                               rememberedOr(library, expenseAccountOption, defaults.expense)};
    // Beside the statements, unless the last export went to a folder that is still there.
    const QString lastFolder = library.remembered(folderOption);
    const QString folder = !lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()
                               ? lastFolder
                               : QFileInfo(statements.front().path).path();
    // The paths of the statements being exported, handed to destinationRefusal with each path the
    // user picks.
    QStringList read;
    for (const ExportStatement& statement : statements)
        read.append(statement.path);
    const ExportTarget target = dialogs.chooseExportTarget(
        folder, offered, ExportTexts::filters, [&](const ExportTarget& chosen) {
            // Returns the first non-empty refusal: account names are checked for the chosen file's
            // format, and only when they pass is the destination checked.
            const QString names = accountRefusal(exportFormatOf(chosen.path),
                                                 {chosen.cardAccount, chosen.expenseAccount});
            return names.isEmpty() ? destinationRefusal(chosen.path, read) : names;
        });
    // An empty path ends the command with nothing remembered or written.
    if (target.path.isEmpty())
        return;
    library.remember(cardAccountOption, target.cardAccount);
    library.remember(expenseAccountOption, target.expenseAccount);
    const QFileInfo written(target.path);
    library.remember(folderOption, written.absolutePath());
    // A chosen name without a suffix keeps the type remembered before, so a name like "statements"
    // leaves "journal" or the last stored type in place.
    if (!written.suffix().isEmpty())
        library.remember(typeOption, written.suffix());
    // What the user spent is theirs alone: the file is readable by its owner only.
    FileReplacement file(target.path, 0600);
    // The format again comes from the chosen path's type; each chunk the writer produces is
    // appended to the replacement file, and the append's result goes back to the writer.
    writeExportDocument(exportFormatOf(target.path), statements,
                        {target.cardAccount, target.expenseAccount}, keyOf,
                        [&](QByteArrayView bytes) { return file.append(bytes); });
    // Success is told only after the commit; the message counts statements, not written lines.
    const Result<void> committed = file.commit();
    if (committed)
        told(ExportTexts::written.arg(statements.size()).arg(target.path));
    else
        dialogs.showError(ExportTexts::notWritten.arg(target.path, committed.error()));
}
