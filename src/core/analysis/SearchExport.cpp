/*
 * Saves the search list as CSV at a path the user picks, with mode 0600; a cancelled dialog or a
 * failed write returns an empty string, and only the failure shows an error.
 */
#include "core/analysis/SearchExport.h"

#include "core/analysis/AnalysisTexts.h"
#include "core/analysis/SearchResults.h"
#include "core/text/ReplacedFile.h"
#include "services/Dialogs.h"

QString exportSearchResults(const SearchResults& results, Dialogs& dialogs, const QString& folder) {
    const QString path = dialogs.chooseCsvSaveFile(folder, AnalysisTexts::exportFileName);
    if (path.isEmpty())
        return {};
    // Only its owner reads what was spent where.
    if (const Result<void> written = replaceFile(path, results.csvBytes(), 0600); !written) {
        dialogs.showError(AnalysisTexts::exportFailed.arg(path, written.error()));
        return {};
    }
    return path;
}
