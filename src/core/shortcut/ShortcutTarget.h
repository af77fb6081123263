#pragma once

#include <QString>

// The file a shortcut points to. A symbolic link gives its final target; a desktop entry the file
// of its link or the file its command opens; a Windows shell link (.lnk) its relative path when
// that file exists beside the link, else its local path. A file that is no shortcut, cannot be
// read as one or names no file usable here comes back unchanged.
QString shortcutTarget(const QString& path);
