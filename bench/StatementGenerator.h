#pragma once

#include <QByteArray>
#include <QString>

// Statement files shaped like the ones the card service sends: summary block, heading and
// detail lines, every field quoted, CR LF, code page 932. The same arguments always give the
// same bytes, so runs can be compared.
namespace StatementGenerator {

constexpr quint64 defaultSeed = 0x5155494c4c4d524bULL;

QString statementText(int recordCount, quint64 seed = defaultSeed);
// The text above in windows-31j; aborts when a character has no encoding there.
QByteArray statementBytes(int recordCount, quint64 seed = defaultSeed);

} // namespace StatementGenerator
