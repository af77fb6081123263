#pragma once

#include <QString>

// The library's file: $XDG_DATA_HOME/Sorlumen/quillmark/library.sqlite3, with the data home
// ~/.local/share when it is unset or not an absolute path, as the XDG base directories have it.
QString libraryPath(const QString& dataHome, const QString& home);
// The same from the environment.
QString libraryPath();
