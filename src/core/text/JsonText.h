#pragma once

#include <QByteArray>
#include <QStringView>

// At most six bytes of JSON for each UTF-16 unit (\u001f).
inline constexpr qsizetype maxJsonBytesPerUnit = 6;

// The text as a JSON string in UTF-8, written at out: quoted, with quotes, backslashes and
// control characters escaped, a lone surrogate as the replacement character. Needs room for
// text.size() * maxJsonBytesPerUnit + 2 bytes; returns the end.
char* writeJsonString(QStringView text, char* out);

// The same, appended.
void appendJsonString(QByteArray& out, QStringView text);
