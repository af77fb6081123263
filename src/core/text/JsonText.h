#pragma once

#include <QByteArray>
#include <QStringView>

// Appends text as a JSON string in UTF-8: quoted, with quotes, backslashes and control
// characters escaped.
void appendJsonString(QByteArray& out, QStringView text);
