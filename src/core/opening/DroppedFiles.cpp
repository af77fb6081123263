#include "core/opening/DroppedFiles.h"

#include <QUrl>

DroppedFiles parseUriList(QByteArrayView uriList) {
    DroppedFiles result;
    for (QByteArrayView line :
         QByteArray::fromRawData(uriList.data(), uriList.size()).split('\n')) {
        line = line.trimmed();
        // Lines starting with "#" are comments, not addresses.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QUrl url(QString::fromUtf8(line), QUrl::StrictMode);
        const QString path = url.path(QUrl::FullyDecoded);
        // "file:name" has a relative path: it would name a file of whatever folder is current.
        const bool local = url.isValid() && url.isLocalFile() &&
                           (url.host().isEmpty() || url.host() == QStringLiteral("localhost")) &&
                           path.startsWith(u'/');
        if (local)
            result.localFiles.append(path);
        else
            result.otherAddresses.append(QString::fromUtf8(line));
    }
    return result;
}
