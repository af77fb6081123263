#include "core/analysis/SearchExport.h"

#include "core/analysis/AnalysisTexts.h"
#include "core/analysis/SearchResults.h"
#include "platform/Dialogs.h"

#include <QSaveFile>

QString exportSearchResults(const SearchResults& results, Dialogs& dialogs, const QString& folder) {
    const QString path = dialogs.chooseCsvSaveFile(folder, AnalysisTexts::exportFileName);
    if (path.isEmpty())
        return {};
    QSaveFile file(path);
    const QByteArray bytes = results.csvBytes();
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        dialogs.showError(AnalysisTexts::exportFailed.arg(path, file.errorString()));
        return {};
    }
    return path;
}
