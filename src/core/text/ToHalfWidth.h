#pragma once

#include <QString>
#include <QStringView>

// Appends text with full-width ASCII, the ideographic space, katakana and the Japanese
// punctuation that have half-width forms turned into those forms (a voiced kana becomes two
// characters); everything else as it is, nothing trimmed.
void appendHalfWidthForms(QString& out, QStringView text);

// The print page's conversion: the forms above, then characters at or below U+0020 trimmed from
// both ends.
QString ToHalfWidth(QStringView text);
