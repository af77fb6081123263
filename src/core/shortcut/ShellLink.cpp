#include "core/shortcut/ShellLink.h"

#include <QStringDecoder>
#include <QtEndian>

#include <array>
#include <cstring>

namespace {

constexpr quint32 headerSize = 0x4C;
// The class id 00021401-0000-0000-C000-000000000046 as stored: the first three groups little
// endian.
constexpr std::array<unsigned char, 16> linkClassId = {
    0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

enum LinkFlag : quint32 {
    hasLinkTargetIdList = 0x1,
    hasLinkInfo = 0x2,
    hasName = 0x4,
    hasRelativePath = 0x8,
    hasWorkingDir = 0x10,
    hasArguments = 0x20,
    hasIconLocation = 0x40,
    isUnicode = 0x80,
    forceNoLinkInfo = 0x100,
};

constexpr quint32 volumeIdAndLocalBasePath = 0x1;

// LinkInfo's header is 0x1C bytes, or at least 0x24 when it holds the offsets of the Unicode
// strings.
constexpr quint32 linkInfoShortHeader = 0x1C;
constexpr quint32 linkInfoUnicodeHeader = 0x24;

// Reads little-endian values from a view, refusing any read that would leave it.
class Bytes {
public:
    explicit Bytes(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype size() const { return m_bytes.size(); }
    bool holds(qsizetype at, qsizetype count) const {
        return at >= 0 && count >= 0 && at <= m_bytes.size() && count <= m_bytes.size() - at;
    }
    std::optional<quint16> u16(qsizetype at) const {
        if (!holds(at, 2))
            return std::nullopt;
        return qFromLittleEndian<quint16>(m_bytes.data() + at);
    }
    std::optional<quint32> u32(qsizetype at) const {
        if (!holds(at, 4))
            return std::nullopt;
        return qFromLittleEndian<quint32>(m_bytes.data() + at);
    }
    QByteArrayView slice(qsizetype at, qsizetype count) const { return m_bytes.sliced(at, count); }
    // The bytes from at up to a NUL byte; nothing when no NUL follows.
    std::optional<QByteArrayView> ansiString(qsizetype at) const {
        if (!holds(at, 1))
            return std::nullopt;
        const void* end = std::memchr(m_bytes.data() + at, 0, size_t(m_bytes.size() - at));
        if (!end)
            return std::nullopt;
        return slice(at, static_cast<const char*>(end) - (m_bytes.data() + at));
    }
    // The bytes from at up to a NUL code unit; nothing when no NUL follows.
    std::optional<QByteArrayView> utf16String(qsizetype at) const {
        for (qsizetype end = at; holds(end, 2); end += 2) {
            if (m_bytes[end] == 0 && m_bytes[end + 1] == 0)
                return slice(at, end - at);
        }
        return std::nullopt;
    }

private:
    QByteArrayView m_bytes;
};

QString fromUtf16(QByteArrayView bytes) {
    // The bytes need not be aligned for char16_t, so they go through the decoder.
    QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

// Windows writes the ANSI strings in its code page, which for the files this program reads is
// code page 932; a trail byte of 0x5C is part of a character there, not a backslash.
QString fromAnsi(QByteArrayView bytes) {
    thread_local QStringDecoder decoder("windows-31j", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

struct LocalPath {
    QString base;
    QString suffix;
};

// The string at offset, or none when the offset is zero, which is how writers mark a string they
// left out. False when the offset points into the header or no terminator follows it.
bool stringAt(const Bytes& info, quint32 headerLength, quint32 offset, bool unicode,
              std::optional<QString>& text) {
    text.reset();
    if (offset == 0)
        return true;
    if (offset < headerLength)
        return false;
    const auto stored = unicode ? info.utf16String(offset) : info.ansiString(offset);
    if (!stored)
        return false;
    text = unicode ? fromUtf16(*stored) : fromAnsi(*stored);
    return true;
}

// Nothing when the structure is inconsistent; an empty path when it names no local target.
std::optional<LocalPath> readLinkInfo(const Bytes& info) {
    const quint32 headerLength = info.u32(4).value_or(0);
    if ((headerLength != linkInfoShortHeader && headerLength < linkInfoUnicodeHeader) ||
        headerLength > info.size())
        return std::nullopt;
    // The header is all there now, so its fields read without fail.
    const auto field = [&](qsizetype at) { return info.u32(at).value_or(0); };
    const bool localBase = field(8) & volumeIdAndLocalBasePath;
    const bool hasUnicode = headerLength >= linkInfoUnicodeHeader;

    std::optional<QString> base, suffix, unicodeBase, unicodeSuffix;
    if (!stringAt(info, headerLength, field(0x18), false, suffix))
        return std::nullopt;
    if (localBase && !stringAt(info, headerLength, field(0x10), false, base))
        return std::nullopt;
    if (hasUnicode) {
        if (!stringAt(info, headerLength, field(0x20), true, unicodeSuffix))
            return std::nullopt;
        if (localBase && !stringAt(info, headerLength, field(0x1C), true, unicodeBase))
            return std::nullopt;
    }
    if (!localBase)
        return LocalPath{};
    return LocalPath{unicodeBase ? *unicodeBase : base.value_or(QString()),
                     unicodeSuffix ? *unicodeSuffix : suffix.value_or(QString())};
}

} // namespace

bool hasShellLinkSignature(QByteArrayView bytes) {
    const Bytes data(bytes);
    return data.u32(0) == headerSize && data.holds(4, qsizetype(linkClassId.size())) &&
           std::memcmp(bytes.data() + 4, linkClassId.data(), linkClassId.size()) == 0;
}

std::optional<ShellLinkData> parseShellLink(QByteArrayView bytes) {
    if (!hasShellLinkSignature(bytes))
        return std::nullopt;
    const Bytes data(bytes);
    const auto flags = data.u32(0x14);
    if (!flags || !data.holds(0, headerSize))
        return std::nullopt;
    qsizetype at = headerSize;

    if (*flags & hasLinkTargetIdList) {
        const auto idListSize = data.u16(at);
        if (!idListSize || !data.holds(at + 2, *idListSize))
            return std::nullopt;
        at += 2 + *idListSize;
    }

    ShellLinkData link;
    if (*flags & hasLinkInfo) {
        const auto linkInfoSize = data.u32(at);
        if (!linkInfoSize || *linkInfoSize < linkInfoShortHeader || !data.holds(at, *linkInfoSize))
            return std::nullopt;
        const auto local = readLinkInfo(Bytes(data.slice(at, *linkInfoSize)));
        if (!local)
            return std::nullopt;
        if (!(*flags & forceNoLinkInfo)) {
            link.localBasePath = local->base;
            link.commonPathSuffix = local->suffix;
        }
        at += *linkInfoSize;
    }

    const bool unicode = *flags & isUnicode;
    const std::pair<LinkFlag, QString*> strings[] = {
        {hasName, &link.name},
        {hasRelativePath, &link.relativePath},
        {hasWorkingDir, &link.workingDir},
        {hasArguments, &link.arguments},
        {hasIconLocation, &link.iconLocation},
    };
    for (const auto& [flag, text] : strings) {
        if (!(*flags & flag))
            continue;
        const auto count = data.u16(at);
        const qsizetype length = count ? qsizetype(*count) * (unicode ? 2 : 1) : 0;
        if (!count || !data.holds(at + 2, length))
            return std::nullopt;
        const QByteArrayView stored = data.slice(at + 2, length);
        *text = unicode ? fromUtf16(stored) : fromAnsi(stored);
        at += 2 + length;
    }
    // The extra data blocks that may follow name no target this program could open.
    return link;
}
