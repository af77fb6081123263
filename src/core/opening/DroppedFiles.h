#pragma once

#include <QByteArrayView>
#include <QStringList>

// The files of a drop, from its text/uri-list: local files by path, in the order dropped; any
// other address (sftp, smb, https ...) set apart so the user can be told.
struct DroppedFiles {
    QStringList localFiles;
    QStringList otherAddresses;
};

DroppedFiles parseUriList(QByteArrayView uriList);
