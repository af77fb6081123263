#include "core/statement/StatementFile.h"

#include "core/statement/ReaderTexts.h"

#include <QFile>

QByteArray readStatementFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw OpenFailure(ReaderTexts::cannotOpen.arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw OpenFailure(ReaderTexts::cannotOpen.arg(path, file.errorString()));
    return bytes;
}
