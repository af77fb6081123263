#pragma once

#include <QString>
#include <QStringView>

// Full-width ASCII, the ideographic space, katakana and the Japanese punctuation with half-width
// forms turned into those forms (a voiced kana becomes two characters); everything else as it
// is. Nothing is trimmed.
QString halfWidthForms(QStringView text);

// The print page's conversion: the forms above, then characters at or below U+0020 trimmed from
// both ends.
QString ToHalfWidth(QStringView text);
