#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// What a Windows shell link (.lnk) file says about its target, read from the file's published
// binary layout. Strings a file does not hold are empty.
struct ShellLinkData {
    // The strings after the header, in the order the file keeps them.
    QString name;
    QString relativePath;
    QString workingDir;
    QString arguments;
    QString iconLocation;
    // The target on a local volume, as the base path and a suffix to append, each the Unicode
    // form where the file has one. Empty when the link keeps no such path or asks for it to be
    // ignored.
    QString localBasePath;
    QString commonPathSuffix;
};

// A shell link starts with its header size, 0x4C, and the shell link class id; this many bytes
// tell a shell link from any other file.
constexpr qsizetype shellLinkSignatureSize = 20;
bool hasShellLinkSignature(QByteArrayView bytes);

// Nothing when the bytes are no shell link, or a part of it is cut off or points outside itself.
// Reads nothing outside the bytes and runs in time linear in their size.
std::optional<ShellLinkData> parseShellLink(QByteArrayView bytes);
