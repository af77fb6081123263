#include "core/session/TempPageFiles.h"

#include "core/text/AppTexts.h"

#include <QDir>
#include <QTemporaryFile>

TempPageFiles createTempPageFiles(const QString& tempFolder) {
    // Made exclusively with a fresh name, mode 0600, and kept after this object goes.
    QTemporaryFile page(QDir(tempFolder).filePath(AppTexts::tempPagePattern));
    page.setAutoRemove(false);
    if (!page.open())
        return {{}, {}, page.errorString()};
    const QString html = page.fileName();
    return {html, html.chopped(int(qstrlen("html"))) + QStringLiteral("ico"), {}};
}
