#pragma once

#include <QStringList>

#include <optional>

// The files after the options; none when an unknown option stands among them.
std::optional<QStringList> filesFrom(QStringList arguments);

// The files as absolute, clean paths from the current folder.
QStringList absoluteFilePaths(const QStringList& files);
