#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QtEndian>

#include <optional>

// Writes Windows shell link (.lnk) files from their published layout, so that tests can make the
// shortcuts a Windows desktop would hand over.
struct ShellLinkBuilder {
    // StringData in UTF-16 when set, else in code page 932.
    bool unicode = true;
    // The item ids of the target, without the list's size; no list when empty.
    QByteArray idList;
    std::optional<QString> name, relativePath, workingDir, arguments, iconLocation;

    bool linkInfo = false;
    bool forceNoLinkInfo = false;
    // LinkInfo strings as stored: the ANSI ones as bytes, the Unicode ones only when set, which
    // also makes the LinkInfo header the longer one.
    std::optional<QByteArray> localBasePath;
    QByteArray commonPathSuffix;
    std::optional<QString> localBasePathUnicode, commonPathSuffixUnicode;

    static QByteArray cp932(const QString& text) {
        QStringEncoder encoder("windows-31j");
        return encoder.encode(text);
    }
    static QByteArray utf16(const QString& text) {
        QByteArray bytes;
        for (QChar c : text)
            appendU16(bytes, c.unicode());
        return bytes;
    }
    static void appendU16(QByteArray& bytes, quint16 value) {
        char le[2];
        qToLittleEndian(value, le);
        bytes.append(le, 2);
    }
    static void appendU32(QByteArray& bytes, quint32 value) {
        char le[4];
        qToLittleEndian(value, le);
        bytes.append(le, 4);
    }
    static void putU32(QByteArray& bytes, qsizetype at, quint32 value) {
        qToLittleEndian(value, bytes.data() + at);
    }

    // Where the LinkInfo structure starts in what build() returns.
    qsizetype linkInfoOffset() const { return 0x4C + (idList.isEmpty() ? 0 : 2 + idList.size()); }

    QByteArray build() const {
        quint32 flags = 0;
        const std::optional<QString>* strings[] = {&name, &relativePath, &workingDir, &arguments,
                                                   &iconLocation};
        for (int i = 0; i < 5; ++i) {
            if (strings[i]->has_value())
                flags |= 0x4u << i;
        }
        if (!idList.isEmpty())
            flags |= 0x1;
        if (linkInfo)
            flags |= 0x2;
        if (unicode)
            flags |= 0x80;
        if (forceNoLinkInfo)
            flags |= 0x100;

        QByteArray bytes;
        appendU32(bytes, 0x4C);
        bytes.append(QByteArray::fromHex("0114020000000000c000000000000046"));
        appendU32(bytes, flags);
        appendU32(bytes, 0x20);    // FileAttributes: archive
        bytes.append(3 * 8, '\0'); // creation, access and write times
        appendU32(bytes, 0);       // FileSize
        appendU32(bytes, 0);       // IconIndex
        appendU32(bytes, 1);       // ShowCommand: normal
        bytes.append(2 + 2 + 4 + 4, '\0');
        if (!idList.isEmpty()) {
            appendU16(bytes, quint16(idList.size()));
            bytes.append(idList);
        }
        if (linkInfo)
            bytes.append(buildLinkInfo());
        for (const std::optional<QString>* text : strings) {
            if (!text->has_value())
                continue;
            const QByteArray stored = unicode ? utf16(**text) : cp932(**text);
            appendU16(bytes, quint16(unicode ? (**text).size() : stored.size()));
            bytes.append(stored);
        }
        appendU32(bytes, 0); // TerminalBlock
        return bytes;
    }

    QByteArray buildLinkInfo() const {
        const bool unicodeOffsets = localBasePathUnicode || commonPathSuffixUnicode;
        const quint32 headerSize = unicodeOffsets ? 0x24 : 0x1C;
        QByteArray info(headerSize, '\0');
        putU32(info, 4, headerSize);
        putU32(info, 8, localBasePath ? 0x1 : 0x0);
        if (localBasePath) {
            putU32(info, 0x0C, quint32(info.size()));
            // VolumeID: fixed drive, a serial number and an empty label right after it.
            appendU32(info, 0x11);
            appendU32(info, 3);
            appendU32(info, 0x1234ABCD);
            appendU32(info, 0x10);
            info.append('\0');
            putU32(info, 0x10, quint32(info.size()));
            info.append(*localBasePath).append('\0');
        }
        putU32(info, 0x18, quint32(info.size()));
        info.append(commonPathSuffix).append('\0');
        if (localBasePathUnicode) {
            putU32(info, 0x1C, quint32(info.size()));
            info.append(utf16(*localBasePathUnicode)).append(2, '\0');
        }
        if (commonPathSuffixUnicode) {
            putU32(info, 0x20, quint32(info.size()));
            info.append(utf16(*commonPathSuffixUnicode)).append(2, '\0');
        }
        putU32(info, 0, quint32(info.size()));
        return info;
    }
};
