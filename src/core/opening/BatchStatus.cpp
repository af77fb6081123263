#include "core/opening/BatchStatus.h"

#include "core/opening/CommandLineFiles.h"
#include "core/sheets/Workspace.h"
#include "core/statement/ReaderTexts.h"

std::optional<QString> batchStatusText(const BatchOutcome& outcome) {
    const qsizetype count = outcome.paths.size();
    if (count == 0)
        return std::nullopt;
    // Files a spreadsheet program saved again read as they came from the card service; the note
    // tells why they were not refused.
    const QString resaved = ReaderTexts::resavedNote.arg(outcome.resavedNames.join(u", "));
    // The message box of a refused file goes; why it was refused stays in view.
    const QString samePayDate =
        ReaderTexts::samePayDateOpen.arg(outcome.samePayDateNames.join(u", "));
    if (count == 1 && !outcome.samePayDateNames.isEmpty())
        return samePayDate;
    if (count == 1)
        return outcome.resavedNames.isEmpty() ? fileNamePart(outcome.lastFile) : resaved;
    // The first name as the source lists its files (the dialog by name), the last as read.
    const QString first =
        outcome.fromDialog ? openingOrder(outcome.paths).first() : outcome.paths.first();
    QStringList notes{ReaderTexts::batchStatus.arg(
        fileNamePart(first), fileNamePart(outcome.lastFile), QString::number(count))};
    if (!outcome.resavedNames.isEmpty())
        notes.append(resaved);
    if (!outcome.samePayDateNames.isEmpty())
        notes.append(samePayDate);
    return notes.join(QStringLiteral("  "));
}
